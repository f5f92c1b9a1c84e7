#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every line of the almanac's JSON output checked against almanac_rows.schema.json with python3-jsonschema:
day rows of the universal-time and the local day, with and without astronomy, model and true phases, a polar
place without twilight, and months with eclipses of the Moon and of the Sun (seen and not seen).

Usage: check_schema.py ALMANAC"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

import jsonschema

ALMANAC = os.path.abspath(sys.argv[1])
SCHEMA = json.load(open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "almanac_rows.schema.json")))
# An empty working folder (no ncpref.ini), removed when the run ends.
NO_PREFS_FOLDER = tempfile.TemporaryDirectory(prefix="almanac-schema-")
NO_PREFS = NO_PREFS_FOLDER.name

CASES = [
    ["2021-05", "--lat", "33.9S", "--lon", "151.2E", "--zone", "10"],  # total eclipse of the Moon, seen
    ["2021-06", "--lat", "51.5", "--lon", "-0.1", "--zone", "1", "--phases", "true"],  # annular, partial here
    ["2021-06", "--lat", "51.5", "--lon", "-0.1", "--zone", "1", "--day", "local"],
    ["2024-04", "--lat", "-33.9", "--lon", "151.2", "--zone", "10"],  # total eclipse of the Sun, not here
    ["2020-06", "--lat", "80", "--lon", "0", "--zone", "0"],  # no twilight at all
    ["2020-12", "--lat", "-70", "--lon", "0", "--zone", "0", "--phases", "true"],
    ["2000-01", "--phase-only", "--phases", "true"],
    ["1700-01-01..1700-03-31", "--lat", "0", "--lon", "0", "--zone", "-12"],
    ["2021-03-27..2021-03-29", "--lat", "51.5", "--lon", "-0.1", "--zone", "Europe/London", "--day", "local",
     "--with", "path", "--step", "7"],  # a local day of 23 hours, sampled to its end
    ["2020-06-20..2020-06-22", "--lat", "80", "--lon", "0", "--zone", "0", "--with", "path"],  # no sunset
]


class Schema(unittest.TestCase):
    def test_every_line_fits_the_schema(self):
        validator = jsonschema.Draft202012Validator(SCHEMA)
        kinds = set()
        for args in CASES:
            with self.subTest(args=args):
                out = subprocess.run([ALMANAC, *args, "--format", "json"], cwd=NO_PREFS, capture_output=True,
                                     check=True).stdout.decode()
                for line in out.splitlines():
                    row = json.loads(line)
                    errors = sorted(validator.iter_errors(row), key=str)
                    self.assertFalse(errors, f"{line[:120]}: {errors[:1]}")
                    for eclipse in row.get("eclipses", []):
                        kinds.add((eclipse["kind"], eclipse["seen"]))
        self.assertEqual(kinds, {("lunar", True), ("lunar", False), ("solar", True), ("solar", False)})

    def test_a_row_out_of_shape_is_refused(self):
        validator = jsonschema.Draft202012Validator(SCHEMA)
        month = {"month": "2021-06", "new_moon": "10", "first_quarter": "17", "full_moon": "24",
                 "last_quarter": "2", "fish_days": [5], "phases": [{"kind": "full_moon", "at": "2021-06-24 18:40Z"}]}
        self.assertTrue(list(validator.iter_errors(month)))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
