#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The almanac's calendar and printed month read back with real readers: the .ics with python3-icalendar,
the PDF with poppler (pdfinfo, pdftotext). Also --output through a temporary file, the PDF refused on a
terminal, and the PDF writer loaded only from beside the executable.

Usage: read_back.py ALMANAC BUILD_DIR"""
import datetime
import json
import os
import pty
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import icalendar

ALMANAC = os.path.abspath(sys.argv[1])
BUILD = os.path.abspath(sys.argv[2])
LONDON = ["--lat", "51.5", "--lon", "-0.1", "--zone", "1"]
NO_PREFS = tempfile.mkdtemp(prefix="almanac-read-back-")  # a working folder without ncpref.ini


def run(*args, **kwargs):
    return subprocess.run([ALMANAC, *args], cwd=NO_PREFS, capture_output=True, **kwargs)


def json_rows(*args):
    result = run(*args, "--format", "json", check=True)
    return [json.loads(line) for line in result.stdout.decode().splitlines()]


def utc_of_iso(text):
    """An instant of the JSON rows ("2021-06-24T18:40:49Z") as an aware UTC datetime."""
    return datetime.datetime.strptime(text, "%Y-%m-%dT%H:%M:%SZ").replace(tzinfo=datetime.timezone.utc)


LUNAR_TITLES = {"penumbral": "Penumbral eclipse of the Moon", "partial": "Partial eclipse of the Moon",
                "total": "Total eclipse of the Moon"}
SOLAR_TITLES = {"partial": "Partial eclipse of the Sun", "annular": "Annular eclipse of the Sun",
                "total": "Total eclipse of the Sun", "hybrid": "Hybrid eclipse of the Sun"}


def sky_events(row, summaries):
    """The timed events of a JSON month row's sky: phase instants, perigees and apogees, eclipses."""
    events = set()
    for phase in row.get("phases", []):
        summary = summaries[phase["kind"]] + " (exact time)" + (", supermoon" if phase.get("supermoon") else "")
        events.add((summary, utc_of_iso(phase["at"])))
    for apsis in row.get("apsides", []):
        events.add((f'{apsis["kind"].capitalize()}, {apsis["distance_km"]} km', utc_of_iso(apsis["at"])))
    for eclipse in row.get("eclipses", []):
        if eclipse["kind"] == "lunar":
            title = LUNAR_TITLES[eclipse["type"]] + ("" if eclipse["seen"] else " (not seen here)")
            events.add((title, utc_of_iso(eclipse["penumbral_begin"])))
        elif eclipse["seen"]:
            local = eclipse["local"]
            title = (f'{SOLAR_TITLES[eclipse["type"]]}, {local["type"]} here, '
                     f'{round(local["obscuration"] * 100)}% covered')
            events.add((title, utc_of_iso(local["begin"])))
        else:
            events.add((SOLAR_TITLES[eclipse["type"]] + " (not seen here)", utc_of_iso(eclipse["at"])))
    return events


def utc_of_serial(serial, zone):
    """A local SerialDateTime as an aware UTC datetime, rounded to the second."""
    epoch = datetime.datetime(1899, 12, 30, tzinfo=datetime.timezone.utc)
    return epoch + datetime.timedelta(seconds=round((serial - zone / 24) * 86400))


class Calendar(unittest.TestCase):
    def export(self, *args):
        result = run(*args, "--format", "ics", check=True)
        return result.stdout

    def test_every_event_comes_back_with_its_date_or_instant(self):
        cases = [  # (arguments, zone)
            (["2021-06", *LONDON], 1),
            (["2020-06", "--lat", "80", "--lon", "0", "--zone", "0"], 0),  # midnight sun: no sunrise, no sunset
            (["2023-08", "--lat", "-33.9", "--lon", "151.2", "--zone", "10"], 10),  # full moon on the 1st and 31st
            (["2021-06-30..2021-08-01", *LONDON], 1),  # one whole month inside the range
            (["2021-06", "--lat", "-33.9", "--lon", "151.2", "--zone", "10", "--day", "local"], 10),  # local days
            (["2021-05", "--lat", "-33.9", "--lon", "151.2", "--zone", "10", "--with", "solunar"], 10),  # eclipse
        ]
        summaries = {"new_moon": "New moon", "first_quarter": "First quarter", "full_moon": "Full moon",
                     "last_quarter": "Last quarter"}
        timed = {"moon_rise": "Moonrise", "moon_set": "Moonset", "sun_rise": "Sunrise", "sun_set": "Sunset"}
        for args, zone in cases:
            with self.subTest(args=args):
                text = self.export(*args)
                self.assertTrue(text.endswith(b"\r\n"))
                for line in text.split(b"\r\n"):
                    self.assertNotIn(b"\n", line)
                    self.assertLessEqual(len(line), 75, line)
                calendar = icalendar.Calendar.from_ical(text)
                self.assertEqual(calendar["VERSION"], "2.0")
                self.assertTrue(calendar["PRODID"])
                events = calendar.walk("VEVENT")
                uids = [str(event["UID"]) for event in events]
                self.assertEqual(len(uids), len(set(uids)))
                got = set()
                solunar = {"major": 0, "minor": 0}  # the solunar periods, counted
                for event in events:
                    self.assertIn("DTSTAMP", event)
                    start = event.decoded("DTSTART")
                    if isinstance(start, datetime.datetime):
                        self.assertEqual(start.utcoffset(), datetime.timedelta(0))
                    summary = str(event["SUMMARY"])
                    if summary.endswith("solunar period"):
                        solunar[summary.split()[0].lower()] += 1
                        self.assertEqual(event.decoded("DTEND") - start,
                                         datetime.timedelta(hours=2 if summary.startswith("Major") else 1))
                    else:
                        got.add((summary, start))

                # What the JSON rows list, the calendar holds, and nothing else.
                expected = set()
                periods = {"major": 0, "minor": 0}
                for row in json_rows(*args):
                    if "month" in row:
                        year, month = map(int, row["month"].split("-"))
                        for key, summary in summaries.items():
                            for day in filter(None, row[key].split(", ")):
                                expected.add((summary, datetime.date(year, month, int(day))))
                        for day in row["fish_days"]:
                            expected.add(("Good fish day", datetime.date(year, month, day)))
                        expected |= sky_events(row, summaries)
                    else:
                        # every rise and set of the day, two of a kind included
                        for event in row["events"]:
                            if event["kind"] in timed:
                                expected.add((timed[event["kind"]], utc_of_serial(event["serial"], zone)))
                        for key, summary in timed.items():
                            if row[key] != "-":
                                expected.add((summary, utc_of_serial(row[key + "_serial"], zone)))
                        for kind in ("major", "minor"):
                            periods[kind] += len(row["solunar"][kind]) if "--with" in args else 0
                self.assertEqual(got, expected)
                self.assertEqual(solunar, periods)
                if args[0] == "2021-05":
                    self.assertIn(("Total eclipse of the Moon", utc_of_iso("2021-05-26T08:47:38Z")), got)
                if args[0] == "2020-06":
                    self.assertFalse([s for s, _ in got if s in ("Sunrise", "Sunset")])
                if args[0] == "2023-08":
                    self.assertEqual(len([s for s, _ in got if s == "Full moon"]), 2)

    def test_each_timed_event_on_the_day_it_happens_once(self):
        # A year in London, zone +1: every rise and set lies within the universal-time day its UID names
        # (by default the days are universal time), and no kind comes twice at one instant.
        events = icalendar.Calendar.from_ical(self.export("2021-01-01..2021-12-31", *LONDON)).walk("VEVENT")
        seen = set()
        for event in events:
            start = event.decoded("DTSTART")
            if not isinstance(start, datetime.datetime):
                continue
            summary = str(event["SUMMARY"])
            self.assertEqual(start.strftime("%Y%m%d"), str(event["UID"])[:8], (summary, start))
            self.assertNotIn((summary, start), seen)
            seen.add((summary, start))
        self.assertGreater(len(seen), 1400)

    def test_uids_stay_the_same_on_every_export(self):
        def uids(text):
            return [str(e["UID"]) for e in icalendar.Calendar.from_ical(text).walk("VEVENT")]
        june = uids(self.export("2021-06", *LONDON))
        self.assertEqual(june, uids(self.export("2021-06", *LONDON)))
        # The same day and kind at another place is another event.
        self.assertFalse(set(june) & set(uids(self.export("2021-06", "--lat", "40", "--lon", "-0.1", "--zone", "1"))))

    def test_phase_only_has_only_all_day_events(self):
        events = icalendar.Calendar.from_ical(self.export("2021-06", "--phase-only", *LONDON)).walk("VEVENT")
        self.assertTrue(events)
        for event in events:
            self.assertIsInstance(event.decoded("DTSTART"), datetime.date)
            self.assertNotIsInstance(event.decoded("DTSTART"), datetime.datetime)


def pdf_text(path, page):
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-layout", path, "-"],
                          capture_output=True, check=True, text=True).stdout


def pdf_info(path):
    out = subprocess.run(["pdfinfo", path], capture_output=True, check=True, text=True).stdout
    return dict(line.split(":", 1) for line in out.splitlines() if ":" in line)


class PrintedMonth(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="almanac-pdf-")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_one_page_a_month_with_its_days_phases_and_times(self):
        path = os.path.join(self.folder, "quarter.pdf")
        run("2021-01-01..2021-03-31", *LONDON, "--format", "pdf", "--output", path, check=True)
        info = pdf_info(path)
        self.assertEqual(info["Pages"].strip(), "3")
        self.assertIn("A4", info["Page size"])
        months = [row for row in json_rows("2021-01-01..2021-03-31", *LONDON)]
        for page, (title, days) in enumerate([("January 2021", 31), ("February 2021", 28), ("March 2021", 31)], 1):
            text = pdf_text(path, page)
            self.assertIn(title, text)
            words = text.split()
            for day in range(1, days + 1):
                self.assertIn(str(day), words, (title, day))
            for label in ("New moon", "First quarter", "Full moon", "Last quarter"):
                self.assertIn(label, text)
        rise = next(r["moon_rise"] for r in months if r.get("date") == "2021-02-14")
        self.assertIn("Moonrise " + rise, pdf_text(path, 2))
        # The day boxes hold the phase instants and the twilight, to the minute on the zone's clock.
        january = next(r for r in months if r.get("month") == "2021-01")
        full = next(p for p in january["phases"] if p["kind"] == "full_moon")
        local = utc_of_iso(full["at"]) + datetime.timedelta(hours=1, seconds=30)
        self.assertIn("Full moon " + local.strftime("%H:%M"), pdf_text(path, 1))
        self.assertIn("Twilight ", pdf_text(path, 1))
        self.assertIn("51.500", pdf_text(path, 1))  # the place in the footer

    def test_letter_paper_and_phase_only(self):
        path = os.path.join(self.folder, "letter.pdf")
        run("2021-06", "--paper", "letter", "--phase-only", *LONDON, "--format", "pdf", "--output", path, check=True)
        info = pdf_info(path)
        self.assertIn("612 x 792", info["Page size"])
        text = pdf_text(path, 1)
        self.assertIn("June 2021", text)
        self.assertNotIn("Moonrise", text)

    def test_the_weeks_start_on_the_saved_day(self):
        lines = ["59", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"]
        for saved, first in (("0", "Sunday"), ("1", "Monday")):
            with self.subTest(saved=saved):
                lines[9] = saved
                with open(os.path.join(self.folder, "ncpref.ini"), "w", newline="") as prefs:
                    prefs.write("\r\n".join(lines) + "\r\n")
                path = os.path.join(self.folder, "week.pdf")
                subprocess.run([ALMANAC, "2021-06", *LONDON, "--format", "pdf", "--output", path], cwd=self.folder,
                               check=True)
                self.assertEqual(pdf_text(path, 1).split()[2], first)

    def test_south_of_the_equator_the_pictures_are_mirrored(self):
        def first_picture(latitude):
            path = os.path.join(self.folder, latitude + ".pdf")
            run("2021-06", "--lat", latitude, "--lon", "0", "--zone", "0", "--phase-only", "--format", "pdf",
                "--output", path, check=True)
            subprocess.run(["pdfimages", "-f", "1", "-l", "1", "-png", path, path], check=True)
            return path + "-000.png"
        north, south = first_picture("40"), first_picture("-40")
        flopped = os.path.join(self.folder, "flopped.png")
        subprocess.run(["convert", south, "-flop", flopped], check=True)

        def difference(a, b):  # normalized root mean square error, 0..1
            out = subprocess.run(["compare", "-metric", "RMSE", a, b, "null:"], capture_output=True, text=True)
            return float(out.stderr.split("(")[1].split(")")[0])
        self.assertLess(difference(north, flopped), 0.01)
        self.assertGreater(difference(north, south), 0.1)

    def test_a_terminal_gets_no_pdf_and_a_pipe_does(self):
        leader, follower = pty.openpty()
        result = subprocess.run([ALMANAC, "2021-06", *LONDON, "--format", "pdf"], cwd=NO_PREFS, stdout=follower,
                                stderr=subprocess.PIPE)
        os.close(follower)
        os.close(leader)
        self.assertEqual(result.returncode, 2)
        self.assertIn(b"--output", result.stderr)
        piped = run("2021-06", *LONDON, "--format", "pdf", check=True)
        self.assertTrue(piped.stdout.startswith(b"%PDF-"))

    def test_a_span_without_a_whole_month_is_refused(self):
        result = run("2021-06-02..2021-07-30", *LONDON, "--format", "pdf")
        self.assertEqual(result.returncode, 2)
        self.assertEqual(len(result.stderr.splitlines()), 1)

    def test_the_writer_is_loaded_only_from_beside_the_executable(self):
        # A copy of the executable alone, run from a folder that holds a file of the writer's name.
        alone = os.path.join(self.folder, "bin")
        os.mkdir(alone)
        shutil.copy(ALMANAC, alone)
        with open(os.path.join(self.folder, "noctarion-almanac-pdf.so"), "wb") as planted:
            planted.write(b"not a library")
        result = subprocess.run([os.path.join(alone, "noctarion-almanac"), "2021-06", *LONDON, "--format", "pdf",
                                 "--output", "out.pdf"], cwd=self.folder, capture_output=True,
                                env={**os.environ, "LD_LIBRARY_PATH": self.folder})
        self.assertEqual(result.returncode, 1)
        self.assertIn(os.path.join(alone, "noctarion-almanac-pdf.so").encode(), result.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "out.pdf")))

    def test_installed_beside_the_executable(self):
        prefix = os.path.join(self.folder, "prefix")
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, check=True)
        path = os.path.join(self.folder, "installed.pdf")
        subprocess.run([os.path.join(prefix, "bin", "noctarion-almanac"), "2021-06", *LONDON, "--format", "pdf",
                        "--output", path], cwd=NO_PREFS, capture_output=True, check=True)
        self.assertEqual(pdf_info(path)["Pages"].strip(), "1")


class OutputFile(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="almanac-output-")

    def tearDown(self):
        shutil.rmtree(self.folder)

    def test_every_format_writes_what_standard_output_gets(self):
        for form in ("text", "csv", "json", "ics"):
            with self.subTest(form=form):
                path = os.path.join(self.folder, "june." + form)
                run("2021-06", *LONDON, "--format", form, "--output", path, check=True)
                with open(path, "rb") as written:
                    content = written.read()
                stdout = run("2021-06", *LONDON, "--format", form, check=True).stdout
                def without_stamps(text):
                    return b"".join(l for l in text.splitlines(True) if not l.startswith(b"DTSTAMP:"))
                self.assertEqual(without_stamps(content), without_stamps(stdout))
                self.assertFalse([name for name in os.listdir(self.folder) if ".tmp-" in name])

    def test_a_failed_write_keeps_the_old_file_and_leaves_no_temporary(self):
        path = os.path.join(self.folder, "range.csv")
        with open(path, "w") as old:
            old.write("the old file\n")

        def small_files():
            resource.setrlimit(resource.RLIMIT_FSIZE, (4096, 4096))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        result = subprocess.run([ALMANAC, "2000-01-01..2000-12-31", *LONDON, "--format", "csv", "--output", path],
                                cwd=NO_PREFS, capture_output=True, preexec_fn=small_files)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
        with open(path) as kept:
            self.assertEqual(kept.read(), "the old file\n")
        self.assertEqual(os.listdir(self.folder), ["range.csv"])

    def test_a_link_is_followed_to_its_target_and_kept_in_every_format(self):
        for form in ("text", "csv", "json", "ics", "pdf"):
            for kind, links in (("to a file not yet made", [("out", "target")]),
                                ("to an old file", [("out", "target")]),
                                ("through a second link", [("out", "second"), ("second", "target")])):
                with self.subTest(form=form, kind=kind):
                    for name in os.listdir(self.folder):
                        os.remove(os.path.join(self.folder, name))
                    for link, target in links:
                        os.symlink(target, os.path.join(self.folder, link))
                    target = os.path.join(self.folder, "target")
                    if kind == "to an old file":
                        with open(target, "w") as old:
                            old.write("old\n")
                    run("2021-06", *LONDON, "--format", form, "--output", os.path.join(self.folder, "out"),
                        check=True)
                    for link, target_name in links:
                        self.assertEqual(os.readlink(os.path.join(self.folder, link)), target_name)
                    with open(target, "rb") as written:
                        head = written.read(16)
                    self.assertEqual(head[:5], {"text": b"Moon ", "csv": b"date,", "json": b'{"dat',
                                                "ics": b"BEGIN", "pdf": b"%PDF-"}[form])
                    self.assertEqual(sorted(os.listdir(self.folder)), sorted([l for l, _ in links] + ["target"]))

    def test_a_link_that_leads_to_no_file_is_refused(self):
        for kind, target, reason in (("into a missing folder", "missing/out.csv",
                                      b"it is a link to %b/missing/out.csv, in a folder that does not exist"),
                                     ("to itself", "out", b"its links form a loop")):
            with self.subTest(kind=kind):
                out = os.path.join(self.folder, "out")
                os.symlink(target, out)
                result = run("2021-06", *LONDON, "--format", "csv", "--output", out)
                self.assertEqual(result.returncode, 1)
                expected = b"noctarion-almanac: cannot write %b: " % out.encode() + \
                    (reason % self.folder.encode() if b"%b" in reason else reason) + b"\n"
                self.assertEqual(result.stderr, expected)
                self.assertEqual(os.readlink(out), target)
                self.assertEqual(os.listdir(self.folder), ["out"])
                os.remove(out)

    def test_the_next_run_removes_what_a_killed_run_left(self):
        path = os.path.join(self.folder, "years.json")
        killed = subprocess.Popen([ALMANAC, "1700-01-01..2500-12-31", *LONDON, "--format", "json", "--output", path],
                                  cwd=NO_PREFS, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 10
        while not os.listdir(self.folder) and time.monotonic() < deadline:
            time.sleep(0.01)
        killed.kill()
        killed.wait()
        left = os.listdir(self.folder)
        self.assertEqual(len(left), 1)
        self.assertTrue(left[0].startswith("years.json.tmp-"), left)
        run("2021-06", *LONDON, "--format", "json", "--output", path, check=True)
        self.assertEqual(os.listdir(self.folder), ["years.json"])

    def test_a_folder_is_refused(self):
        result = run("2021-06", *LONDON, "--output", self.folder)
        self.assertEqual(result.returncode, 1)
        self.assertIn(b"folder", result.stderr)

    def test_no_qt_for_the_text_formats(self):
        linked = subprocess.run(["ldd", ALMANAC], capture_output=True, text=True, check=True).stdout
        self.assertNotIn("Qt", linked)


if __name__ == "__main__":
    try:
        unittest.main(argv=sys.argv[:1], verbosity=2)
    finally:
        shutil.rmtree(NO_PREFS)
