#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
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


def walk(node, depth=0):
    """Every node below node through the first levels, passing over the rows of lists and tables."""
    for child in children(node):
        yield child
        if depth < 3 and child.getRoleName() not in ("list", "table"):
            yield from walk(child, depth + 1)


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


class FocusEvents:
    """The objects that take the focus, in order, as a screen reader hears of them."""

    def __init__(self):
        import pyatspi
        self.seen = []
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:focused")

    def _heard(self, event):
        if event.detail1 == 1:
            self.seen.append((event.source.getRoleName(), event.source.name, event.source.description))

    def pump(self, seconds=0.3):
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def after(self, action, quiet=0.4, longest=5.0):
        """The focus events that follow an action: until none has come for `quiet` seconds after the first
        (or after `longest` seconds without any, on a busy machine)."""
        self.pump(0.1)
        self.seen.clear()
        action()
        deadline = time.monotonic() + longest
        count, settled = 0, time.monotonic()
        while time.monotonic() < deadline:
            self.pump(0.05)
            if len(self.seen) != count:
                count, settled = len(self.seen), time.monotonic()
            elif count and time.monotonic() - settled >= quiet:
                break
        return list(self.seen)


def key(window_id, *keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=10)
    if keys:
        subprocess.run(["xdotool", "key", "--delay", "50", *keys], check=True, timeout=10)


def spoken(role, name, description):
    return ", ".join(part for part in (name, role, description) if part)


def read_table(grid):
    """The grid as a table: rows and columns, weekday headers, the selected day as the selected cell."""
    import pyatspi
    table = grid.queryTable()
    check((table.nRows, table.nColumns) == (6, 7), "the grid is a table of six weeks of seven days")
    headers = [table.getColumnHeader(column).name for column in range(7)]
    check(headers == ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"],
          "the weekdays are its column headers: " + ", ".join(headers))
    check(table.getAccessibleAt(0, 0).name == "", "the cell before the 1st is blank")
    check(table.getAccessibleAt(0, 1).name == "1", "1 June 2020 is a Monday in the first week")
    day21 = table.getAccessibleAt(3, 0)
    check(day21.name == "21" and day21.getState().contains(pyatspi.STATE_SELECTED),
          "the selected day is the selected cell, 21 in the fourth week's Sunday column")
    index = day21.getIndexInParent()
    check((table.getRowAtIndex(index), table.getColumnAtIndex(index)) == (3, 0), "the 21st knows its row and column")


def read_links(window, opened):
    """The three links: links with an action that opens them."""
    for name, target in (("www.example.org", "https://www.example.org"),
                         ("noctarion@example.org", "mailto:noctarion@example.org"), ("USGS", "https://astrogeology.usgs.gov")):
        link = find(window, "link", name)
        check(link is not None, f"{name!r} is a link")
        actions = link.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        check(names and names[0] == "Press", f"{name!r} has its opening action first: {names}")
        actions.doAction(0)
        wait_until(f"{target} opened", lambda: os.path.exists(opened) and target in open(opened).read().split())


def read_keyboard(window):
    """A round of Tab as a screen reader hears it, then the grid's own keys."""
    window_id = subprocess.run(["xdotool", "search", "--name", "^Noctarion 3.4$"], capture_output=True, text=True,
                               timeout=10).stdout.split()[0]
    events = FocusEvents()
    events.pump(1.0)  # the program hears of the listener
    key(window_id)
    round_trip = []
    for _ in range(24):
        heard = events.after(lambda: key(window_id, "Tab"))
        round_trip.append(heard)
        if any(event[:2] == ("list", "Time zone") for event in heard) and len(round_trip) > 1:
            break
    print("A round of Tab, as heard:")
    for heard in round_trip:
        print("   " + " | ".join(spoken(*event) for event in heard))
    into_grid = next((heard for heard in round_trip if heard and heard[0][:2] == ("table", "Day")), None)
    check(into_grid is not None and [event[:2] for event in into_grid] == [("table", "Day"), ("table cell", "21")],
          "Tab into the grid: the table, then the selected day")

    into_years = next((heard for heard in round_trip if any(event[:2] == ("list", "Year") for event in heard)), None)
    check(into_years is not None and [event[:2] for event in into_years] == [("list", "Year"), ("list item", "2020")],
          "Tab into the year list: the list, then its selected row: " + str(into_years))
    for _ in range(len(round_trip)):
        if any(event[:2] == ("list", "Year") for event in events.after(lambda: key(window_id, "Tab"))):
            break
    heard = events.after(lambda: key(window_id, "Down"))
    check([event[:2] for event in heard] == [("list item", "2021")], "Down in the year list: one focus event: "
          + str(heard))
    heard = events.after(lambda: key(window_id, "Up"))
    check([event[:2] for event in heard] == [("list item", "2020")], "Up: back on 2020: " + str(heard))
    for _ in range(len(round_trip)):
        if any(event[:2] == ("table", "Day") for event in events.after(lambda: key(window_id, "Tab"))):
            break
    heard = events.after(lambda: key(window_id, "Next"))
    check(len(heard) == 1 and heard[0][1] == "21" and "July 2020" in heard[0][2],
          "Page Down: one focus event, the 21st of the new month: " + str(heard))
    heard = events.after(lambda: key(window_id, "Prior"))
    check(len(heard) == 1 and "June 2020" in heard[0][2], "Page Up: back in June: " + str(heard))
    heard = events.after(lambda: key(window_id, "Right"))
    check([event[1] for event in heard] == ["22"], "Right: one focus event, the 22nd")

    heard = events.after(lambda: key(window_id, "shift+F10"))
    check(heard and heard[-1][0] == "menu item" and heard[-1][1] == "Today",
          "Shift+F10: the grid's menu on its first item: " + str(heard))
    heard = events.after(lambda: key(window_id, "Escape"))
    check(heard and heard[-1][1] == "22", "Escape: back on the grid's day: " + str(heard))

    # After a message box the window has the focus again, without a window manager to give it back.
    app = window.parent
    key(window_id, "ctrl+s")
    box = wait_until("the box \"Settings saved\"", lambda: next(
        (c for c in children(app) if c and c.getRoleName() in ("dialog", "alert") and
         find(c, "label", "Settings saved")), None))
    subprocess.run(["xdotool", "key", "Return"], check=True, timeout=10)
    wait_until("the box to close", lambda: box not in children(app))
    subprocess.run(["xdotool", "key", "F1"], check=True, timeout=10)
    help_panel = find(window, "panel", "Help")
    wait_until("F1 to show the help after the box", lambda: "showing" in states(help_panel), timeout=5)
    check(True, "after the message box F1 shows the help")
    key(window_id, "F1")


def read_window(program, workdir):
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus before the program looks for it
    # The desktop's opener is a stand-in that writes down what it was asked to open.
    opened = os.path.join(workdir, "opened.txt")
    tools = os.path.join(workdir, "bin")
    os.makedirs(tools)
    with open(os.path.join(tools, "xdg-open"), "w") as opener:
        opener.write(f'#!/bin/sh\necho "$1" >> "{opened}"\n')
    os.chmod(os.path.join(tools, "xdg-open"), 0o755)
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LANG="C.UTF-8", LC_ALL="C.UTF-8", PATH=tools + os.pathsep + os.environ.get("PATH", ""),
                       **FAKETIME)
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
        for role, name in (("push button", "Hide"), ("push button", "Show noctarion"), ("push button", "Buttonsnurra"),
                           ("push button", "Save"), ("push button", ""), ("check box", "Start Program Minimized")):
            check(find(window, role, name) is None, f"the never shown {role} {name!r} is not on the bus")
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

        # Every picture a screen reader meets says what it is; the decoration is not on the bus.
        nodes = list(walk(window))
        unnamed = [n.getRoleName() for n in nodes if n.getRoleName() in ("image", "push button") and not n.name]
        check(not unnamed, f"every picture on the bus has a name ({len(unnamed)} without)")
        months = find(window, "list", "Month")
        check([months.getChildAtIndex(i).name for i in (0, 5, 11)] == ["January", "June", "December"],
              "the month rows are read by their names")
        repeats = [n.name for n in nodes if n.getRoleName() == "label" and "example.org" in n.name]
        check(not repeats, f"no label repeats the links of the bottom line: {repeats}")

        read_table(grid)
        read_links(window, opened)
        read_keyboard(window)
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
