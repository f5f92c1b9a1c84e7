#!/usr/bin/python3
"""The window as a screen reader finds it: the program runs under a private Xvfb inside its own D-Bus session
(dbus-run-session), with Qt's accessibility bridge always on, and this script reads its tree over AT-SPI with
pyatspi. Exit 0: every check passed; 1: a check failed; 77: a tool is missing (the test is skipped)."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_display import end, start_xvfb  # noqa: E402

FAKE_NOW = "2020-06-21 12:00:00"  # a new Moon; June 2020 has its full moon on the 5th
FAKETIME = {"LD_PRELOAD": "/usr/$LIB/faketime/libfaketimeMT.so.1", "FAKETIME": "@" + FAKE_NOW,
            "DONT_FAKE_MONOTONIC": "1", "TZ": "UTC"}
DEFAULT_LINES = ["59", "199", "0", "12", "0", "1", "0", "00", "00", "0", "0", "0"]  # fish days shown


class Failure(Exception):
    pass


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(77)


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


def wait_until(what, predicate, timeout=30, interval=0.2):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise Failure(f"timed out waiting for {what}")




# ---- The tree, in a screen reader's terms ---------------------------------------------------------------

def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, role, name=None, depth=0):
    """The first node of a role (and name) below node, looking through the first levels only."""
    for child in children(node):
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        if depth < 3 and child.childCount < 100:
            found = find(child, role, name, depth + 1)
            if found:
                return found
    return None


def states(node):
    import pyatspi
    state_set = node.getState()
    return {name for name, state in (("selected", pyatspi.STATE_SELECTED), ("showing", pyatspi.STATE_SHOWING))
            if state_set.contains(state)}


def labelled_by(node):
    import pyatspi
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def read_window(program, workdir):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus before the program looks for it
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LANG="C.UTF-8", LC_ALL="C.UTF-8", **FAKETIME)
    log = open(os.path.join(workdir, "noctarion.log"), "wb")
    process = subprocess.Popen([program], cwd=workdir, env=environment, stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        app = wait_until("the program on the accessibility bus",
                         lambda: next((a for a in children(desktop) if a and a.name == "Noctarion"), None))
        window = wait_until("its window", lambda: find(app, "frame", "Noctarion 3.4"))
        # The first refresh has run once the grid's day cells carry their marks.
        grid = wait_until("the month grid", lambda: find(window, "table", "Day"))
        wait_until("the day marks", lambda: any("good fish day" in c.description for c in children(grid)))

        for name in ("Time zone", "Year", "Month", "Latitude degrees", "Latitude hundredths",
                     "Longitude degrees", "Longitude hundredths"):
            check(find(window, "list", name) is not None, f"a list named {name!r}")
        years = find(window, "list", "Year")
        check(years.childCount == 801, "the year list has 801 rows")
        row = years.getChildAtIndex(2020 - 1700)
        check(row.getRoleName() == "list item" and row.name == "2020", "row 320 of the years is 2020")
        check("selected" in states(row), "2020 is selected")
        check("selected" not in states(years.getChildAtIndex(0)), "1700 is not selected")
        check(labelled_by(years) == ["Year:"], "the year list is labelled by \"Year:\"")

        cells = {c.name: c for c in children(grid) if c.getRoleName() == "table cell"}
        check(len(cells) == 30, "the grid shows the 30 days of June")
        check("selected" in states(cells["21"]), "the 21st is the selected day")
        check("today" in cells["21"].description, "the 21st is described as today")
        check(any("full moon" in c.description for c in cells.values()), "a day is noted as full moon")
        check(any("new moon" in c.description for c in cells.values()), "a day is noted as new moon")
        check(sum("good fish day" in c.description for c in cells.values()) > 0, "good fish days are described")

        for name in ("Exit", "Save settings", "Change start of week", "Help"):
            button = find(window, "push button", name)
            check(button is not None, f"a push button named {name!r}")
        help_button = find(window, "push button", "Help")
        actions = help_button.queryAction()
        check(actions.nActions >= 1 and actions.getName(0) == "Press", "the help button can be pressed")

        moon = next((c for c in children(window) if c.getRoleName() == "image" and c.name.startswith("The Moon")),
                    None)
        check(moon is not None and "2020" in moon.name and "%" in moon.name, "the Moon picture names its day: "
              + (moon.name if moon else "none"))
        world = find(window, "image", "World map")
        check(world is not None and world.description.startswith("Chosen place: "),
              "the map describes the chosen place: " + (world.description if world else "none"))

        rise = next((c for c in children(window) if c.getRoleName() == "label" and labelled_by(c) == ["Moon Rise:"]),
                    None)
        check(rise is not None and ":" in rise.name, "the moonrise time is labelled by \"Moon Rise:\"")
        check(find(window, "check box", "Show Good Fish Days") is not None, "the fish-day box is named")
    finally:
        end(process)
        log.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--inner", action="store_true", help="already inside the private D-Bus session")
    arguments = parser.parse_args()

    if not arguments.inner:
        for tool in ("Xvfb", "dbus-run-session"):
            if not shutil.which(tool):
                skip(f"{tool} is not installed")
        if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
            skip("at-spi2-core is not installed")
        probe = subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], capture_output=True)
        if probe.returncode != 0:
            skip("python3-pyatspi is not installed")
        command = ["dbus-run-session", "--", "/usr/bin/python3", os.path.abspath(__file__), "--inner",
                   "--program", os.path.abspath(arguments.program)]
        clean = {name: value for name, value in os.environ.items() if not name.startswith(("DBUS_", "DISPLAY"))}
        sys.exit(subprocess.run(command, env=clean, timeout=120).returncode)

    workdir = tempfile.mkdtemp(prefix="noctarion-atspi-")
    with open(os.path.join(workdir, "ncpref.ini"), "w", newline="") as settings:
        settings.write("".join(line + "\r\n" for line in DEFAULT_LINES))
    xvfb_log = open(os.path.join(workdir, "xvfb.log"), "wb")
    xvfb, display = start_xvfb((1280, 1024), xvfb_log)
    os.environ["DISPLAY"] = display
    try:
        read_window(arguments.program, workdir)
        print("all checks passed")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        end(xvfb)
        xvfb_log.close()
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
