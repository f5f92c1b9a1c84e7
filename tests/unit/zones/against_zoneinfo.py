# SPDX-License-Identifier: GPL-3.0-or-later
"""Named zones held against Python's zoneinfo, an independent reading of the same tz database.

For each zone and year: the offset just before and at every clock change and at instants spread over the
year, and the UT bounds of the local days around every change (a day begins at the first instant its local
date is shown). Years past 2037 test the current rule going on; years before 1970 the database's record.
Usage: against_zoneinfo.py ZONE_PROBE
"""
import datetime as dt
import random
import subprocess
import sys
from zoneinfo import ZoneInfo

ZONES = [
    "Europe/London", "Europe/Dublin",  # Dublin: winter time is the negative summer time of the database
    "America/St_Johns", "Asia/Kathmandu", "Asia/Kolkata", "Australia/Adelaide", "Australia/Lord_Howe",
    "Pacific/Chatham", "Pacific/Kiritimati", "America/New_York", "America/Santiago", "America/Havana",
    "Asia/Beirut", "Europe/Oslo", "America/Argentina/Ushuaia", "Arctic/Longyearbyen",
]
YEARS = [1890, 1916, 1947, 1968, 1975, 1996, 2021, 2026, 2037, 2038, 2050, 2100, 2247, 2500]
UTC = dt.timezone.utc
EPOCH = dt.datetime(1970, 1, 1, tzinfo=UTC)


def offset(zone, seconds):
    return int((EPOCH + dt.timedelta(seconds=seconds)).astimezone(zone).utcoffset().total_seconds())


def local_date(zone, seconds):
    return (EPOCH + dt.timedelta(seconds=seconds)).astimezone(zone).date()


def changes(zone, year):
    """UT seconds of the clock changes of a year, found six hours at a time and then to the second."""
    start = int((dt.datetime(year, 1, 1, tzinfo=UTC) - EPOCH).total_seconds())
    found = []
    for step in range(366 * 4):
        a, b = start + step * 21600, start + (step + 1) * 21600
        if offset(zone, a) != offset(zone, b):
            while b - a > 1:
                m = (a + b) // 2
                if offset(zone, m) == offset(zone, a):
                    a = m
                else:
                    b = m
            found.append(b)
    return found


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


_changes = {}


def changes_near(zone, t):
    year = (EPOCH + dt.timedelta(seconds=t)).year
    key = (zone.key, year)
    if key not in _changes:
        _changes[key] = changes(zone, year)
    return _changes[key]


def main():
    probe = sys.argv[1]
    rng = random.Random(19)
    questions, expected = [], []
    for name in ZONES:
        zone = ZoneInfo(name)
        for year in YEARS:
            start = int((dt.datetime(year, 1, 1, tzinfo=UTC) - EPOCH).total_seconds())
            instants = [start + rng.randrange(365 * 86400) for _ in range(12)]
            for change in changes_near(zone, start):
                instants += [change - 1, change]
                local_day = (change + offset(zone, change)) // 86400
                for day in (local_day - 1, local_day, local_day + 1):
                    questions.append(f"day {name} {day}")
                    expected.append(f"{day_start(zone, day)} {day_start(zone, day + 1)}")
            for t in instants:
                questions.append(f"offset {name} {t}")
                expected.append(str(offset(zone, t)))
    answers = subprocess.run([probe], input="\n".join(questions) + "\n", capture_output=True, text=True,
                             check=True).stdout.splitlines()
    wrong = [(q, e, a) for q, e, a in zip(questions, expected, answers) if e != a]
    for q, e, a in wrong[:20]:
        print(f"{q}: zoneinfo {e}, ours {a}")
    print(f"{len(questions)} questions, {len(wrong)} answered otherwise than zoneinfo")
    sys.exit(1 if wrong or len(answers) != len(questions) else 0)


main()
