# SPDX-License-Identifier: GPL-3.0-or-later
"""Every named zone held against Python's zoneinfo, an independent reading of the same tz database.

Every zone and link the system's tz database holds, each in a seeded sample of years: 1700 (before the
first listed change, local mean time), one year of 1701-1969 and one of 1970-2037, the year of the file's
last listed change and the next (where the rule at the file's end takes over: 2037 in a fat file, earlier in
a slim one, 2087 for Morocco), two of 2038-2500 and one of the leap years 2040, 2044, 2068, 2072 (whose
calendars recur only every 28 years). For each: the offset at 12:00 UT of every day, just before and at
every clock change and at instants spread over the year, and the UT bounds of the local days around every
change and of a few days spread over the year (a day begins at the first instant its local date is shown).
Usage: against_zoneinfo.py ZONE_PROBE
"""
import datetime as dt
import random
import struct
import subprocess
import sys
import zoneinfo
from zoneinfo import ZoneInfo

FOLDER = "/usr/share/zoneinfo/"
LEAP_YEARS = [2040, 2044, 2068, 2072]
UTC = dt.timezone.utc
EPOCH = dt.datetime(1970, 1, 1, tzinfo=UTC)


def offset(zone, seconds):
    return int(dt.datetime.fromtimestamp(seconds, zone).utcoffset().total_seconds())


def local_date(zone, seconds):
    return dt.datetime.fromtimestamp(seconds, zone).date()


def year_start(year):
    return int((dt.datetime(year, 1, 1, tzinfo=UTC) - EPOCH).total_seconds())


def last_listed_year(name):
    """The year of the last clock change the zone's file lists (its 64-bit data), or None."""
    with open(FOLDER + name, "rb") as file:
        data = file.read()

    def block(at, time_size):
        utc, std, leaps, times, types, chars = struct.unpack(">6l", data[at + 20:at + 44])
        return times, times * (time_size + 1) + types * 6 + chars + leaps * (time_size + 4) + std + utc

    second = 44 + block(0, 4)[1]
    times = block(second, 8)[0]
    if not times:
        return None
    (last,) = struct.unpack(">q", data[second + 44 + 8 * (times - 1):second + 44 + 8 * times])
    return (EPOCH + dt.timedelta(seconds=last)).year


def changes(zone, year):
    """UT seconds of the clock changes of a year, found six hours at a time and then to the second."""
    start = year_start(year)
    found = []
    before = offset(zone, start)
    for step in range(366 * 4):
        a, b = start + step * 21600, start + (step + 1) * 21600
        after = offset(zone, b)
        if before != after:
            while b - a > 1:
                m = (a + b) // 2
                if offset(zone, m) == before:
                    a = m
                else:
                    b = m
            found.append(b)
        before = after
    return found


_changes = {}


def changes_near(zone, t):
    year = (EPOCH + dt.timedelta(seconds=t)).year
    key = (zone.key, year)
    if key not in _changes:
        _changes[key] = changes(zone, year)
    return _changes[key]


def day_start(zone, day):
    """The first instant at which the local date becomes `day` (days after 1970-01-01)."""
    date = EPOCH.date() + dt.timedelta(days=day)
    naive = day * 86400
    candidates = set()
    for around in range(-2, 3):
        t = naive + around * 86400
        candidates.add(naive - offset(zone, t))
        candidates.update(c for c in changes_near(zone, t))
    valid = [u for u in candidates
             if local_date(zone, u) >= date and local_date(zone, u - 1) < date]
    return min(valid)


def sample_years(rng, name, index):
    years = {1700, rng.randrange(1701, 1970), rng.randrange(1970, 2038), rng.randrange(2038, 2501),
             rng.randrange(2038, 2501), LEAP_YEARS[index % len(LEAP_YEARS)]}
    last = last_listed_year(name)
    if last is not None:
        years.update(y for y in (last, last + 1) if 1700 <= y <= 2500)
    return sorted(years)


def main():
    probe = sys.argv[1]
    rng = random.Random(29)
    # "localtime" in the folder is the system's own link, "Factory" the database's mark of a zone not set:
    # neither is a zone to choose
    names = sorted(zoneinfo.available_timezones() - {"localtime", "Factory"})
    questions, expected = [], []

    def ask(question, answer):
        questions.append(question)
        expected.append(answer)

    for index, name in enumerate(names):
        zone = ZoneInfo(name)
        for year in sample_years(rng, name, index):
            start = year_start(year)
            days = (year_start(year + 1) - start) // 86400
            noon = start + 43200
            ask(f"offsets {name} {noon} 86400 {days}",
                " ".join(str(offset(zone, noon + i * 86400)) for i in range(days)))
            instants = [start + rng.randrange(days * 86400) for _ in range(6)]
            local_days = {start // 86400 + rng.randrange(days) for _ in range(2)}
            for change in changes_near(zone, start):
                instants += [change - 1, change]
                local_day = (change + offset(zone, change)) // 86400
                local_days.update((local_day - 1, local_day, local_day + 1))
            for day in sorted(local_days):
                ask(f"day {name} {day}", f"{day_start(zone, day)} {day_start(zone, day + 1)}")
            for t in instants:
                ask(f"offset {name} {t}", str(offset(zone, t)))
    answers = subprocess.run([probe], input="\n".join(questions) + "\n", capture_output=True, text=True,
                             check=True).stdout.splitlines()
    wrong = [(q, e, a) for q, e, a in zip(questions, expected, answers) if e != a]
    for q, e, a in wrong[:20]:
        if q.startswith("offsets"):
            first = next(i for i, (x, y) in enumerate(zip(e.split(), a.split())) if x != y)
            q, e, a = f"{q} (day {first} of the year)", e.split()[first], a.split()[first]
        print(f"{q}: zoneinfo {e}, ours {a}")
    zones = sorted({q.split()[1] for q, _, _ in wrong})
    print(f"{len(names)} zones, {len(questions)} questions, {len(wrong)} answered otherwise than zoneinfo"
          + (f" (in {len(zones)} zones: {' '.join(zones[:12])})" if zones else ""))
    sys.exit(1 if wrong or len(answers) != len(questions) else 0)


main()
