#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real noctarion program under a private X server, as a user would.

Each case starts its own Xvfb (a free display chosen by the server), the tray host trayer and the program
in a fresh working directory holding a prepared "ncpref.ini", with the date fixed by libfaketime. Pointer
and keys are real X events from xdotool. What a user can see is checked: the window's title and size,
screenshots compared region by region with the program's own pictures, the message boxes (their pictures
are compared with boxes of the expected text drawn by the helper), the bytes of the saved file and the
program's exit. Every wait polls against a deadline; every process started here is ended by its pid.

Exit status: 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import argparse
import calendar
import ctypes
import datetime
import os
import pwd
import random
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

TITLE = "Noctarion 3.4"
TITLE_PATTERN = "^" + re.escape(TITLE) + "$"
CLIENT_SIZE = (799, 479)
SCREEN = (1024, 768)
TODAY = datetime.date(2020, 6, 21)
FAKE_NOW = "2020-06-21 12:00:00"

# Settings lines (0-based): latitude row, longitude row, zone whole hours, zone row, summer time, fish days,
# half hour, latitude hundredths, longitude hundredths, week start, start minimized, display format.
DEFAULT_LINES = ["59", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"]
# What the program holds after starting from the defaults: the location step writes the four coordinate
# rows as plain numbers.
DEFAULT_LINES_AFTER_START = ["59", "199", "0", "12", "0", "0", "0", "0", "0", "0", "0", "0"]
# A prepared file: 51.50°N 0.10°W, zone 0 with summer time (UTC+1), weeks starting on Monday.
PREPARED_LINES = ["38", "180", "1", "12", "1", "0", "0", "50", "10", "1", "0", "0"]

LOAD_FAILED = "An error occurred while loading preferences"
SAVED = "Settings saved"
SAVE_FAILED = "An error occurred during saving settings\ncannot write {}: Permission denied"  # and why

# Client-area places of the window's controls.
PICTURE_PANEL = (0, 0, 310, 310)
PICTURE_LEFT = 5
PICTURE_TOP = {25: 8, 28: 2}          # every other moon picture at 5,5
CAPTION_BOX = (0, 288, 72, 22)        # "+/- 1 day" over the picture's bottom left corner
HELP_PANEL = (2, 3, 307, 305)
CALENDAR = (406, 104, 265, 129)       # 7 x 7 cells, grid lines of 1 pixel
MAP = (311, 235, 360, 180)
SAVE_BUTTON = (688, 72, 105, 20)
HELP_BUTTON = (688, 129, 105, 20)
SUMMER_TIME_BOX = (516, 8, 100, 14)
# The moon picture each PictureIndex 1..31 shows (ImageN); 12, 13 and 14 serve two indexes each.
PICTURE_OF_INDEX = [None, 24, 25, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 12, 13, 13, 14, 14, 15,
                    16, 17, 18, 19, 27, 20, 21, 22, 23, 26, 28]

# libfaketime as the faketime command sets it up, started at FAKE_NOW and running on; the monotonic clock
# of the timers stays real. The loader fills in $LIB.
FAKETIME_ENVIRONMENT = {"LD_PRELOAD": "/usr/$LIB/faketime/libfaketimeMT.so.1", "FAKETIME": "@" + FAKE_NOW,
                        "DONT_FAKE_MONOTONIC": "1", "TZ": "UTC"}

TOOLS = ["Xvfb", "trayer", "xdotool", "xwd", "xwininfo", "xprop", "convert", "faketime"]


class Failure(Exception):
    """A check failed."""


class Skip(Exception):
    """The case cannot run on this machine."""


def log(message):
    print(f"[{time.monotonic() - START:7.2f}s] {message}", flush=True)


START = time.monotonic()


def wait_until(what, predicate, timeout=20.0, interval=0.1):
    """Polls predicate until it returns a true value, which is returned; fails after timeout seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def die_with_parent():
    """In a child before exec: the kernel ends it should the driver itself be killed."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


# ---- Pictures ------------------------------------------------------------------------------------------

class Image:
    """An 8-bit RGB picture."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_ppm(blob):
        # P6 header: magic, width, height, maximum value, each followed by white space.
        fields = []
        position = 0
        while len(fields) < 4:
            while blob[position:position + 1].isspace():
                position += 1
            if blob[position:position + 1] == b"#":
                position = blob.index(b"\n", position)
                continue
            end = position
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"unexpected picture format {fields[0]!r} {fields[3]!r}")
        width, height = int(fields[1]), int(fields[2])
        data = blob[position + 1:position + 1 + 3 * width * height]
        return Image(width, height, data)

    @staticmethod
    def load(path, mirrored=False):
        blob = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True,
                              timeout=30).stdout
        image = Image.from_ppm(blob)
        return image.mirrored() if mirrored else image

    def mirrored(self):
        rows = []
        for y in range(self.height):
            row = self.row(y, 0, self.width)
            pixels = [row[3 * x:3 * x + 3] for x in range(self.width)]
            rows.append(b"".join(reversed(pixels)))
        return Image(self.width, self.height, b"".join(rows))

    def row(self, y, left, width):
        start = 3 * (y * self.width + left)
        return self.data[start:start + 3 * width]

    def pixel(self, x, y):
        start = 3 * (y * self.width + x)
        return tuple(self.data[start:start + 3])

    def crop(self, left, top, width, height):
        return Image(width, height, b"".join(self.row(top + y, left, width) for y in range(height)))

    def save_png(self, path):
        ppm = f"P6\n{self.width} {self.height}\n255\n".encode() + self.data
        subprocess.run(["convert", "ppm:-", path], input=ppm, check=True, timeout=30)


def differing_share(shot, left, top, reference, exclude=None, tolerance=24):
    """Share of the reference's pixels that differ by more than tolerance in a channel from the shot's
    region at left, top; pixels inside exclude (a rectangle of the shot) are not counted."""
    differing = counted = 0
    for y in range(reference.height):
        mine, theirs = shot.row(top + y, left, reference.width), reference.row(y, 0, reference.width)
        columns = range(reference.width)
        if exclude:
            ex, ey, ew, eh = exclude
            if ey <= top + y < ey + eh:
                columns = [x for x in columns if not ex <= left + x < ex + ew]
        counted += len(columns)
        if mine == theirs and not exclude:
            continue
        for x in columns:
            i = 3 * x
            if (abs(mine[i] - theirs[i]) > tolerance or abs(mine[i + 1] - theirs[i + 1]) > tolerance
                    or abs(mine[i + 2] - theirs[i + 2]) > tolerance):
                differing += 1
    return differing / max(counted, 1)


def count_pixels(shot, rect, test):
    left, top, width, height = rect
    count = 0
    for y in range(top, top + height):
        row = shot.row(y, left, width)
        for x in range(width):
            if test(row[3 * x], row[3 * x + 1], row[3 * x + 2]):
                count += 1
    return count


def near_white(r, g, b):
    return r >= 0xF0 and g >= 0xF0 and b >= 0xF0


def bright(r, g, b):
    return min(r, g, b) >= 0x90


def near_black(r, g, b):
    return r < 0x30 and g < 0x30 and b < 0x30


# ---- The X server and the programs on it ---------------------------------------------------------------

class XSession:
    """A private Xvfb with trayer, and the processes started on it; closes everything by pid."""

    def __init__(self, arguments, folder):
        self.arguments = arguments
        self.folder = folder
        self.processes = []  # (name, Popen), in start order
        self.shared_clocks = []  # pids whose libfaketime clocks the session removes when it closes
        self.foreign_pids = []  # processes the program started itself (its restart)
        self.display = None
        self.program = None
        self.last_shot = None

    # -- processes --

    def start(self, name, command, **options):
        log_file = open(os.path.join(self.folder, f"{name}.log"), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log_file, stderr=subprocess.STDOUT,
                                   preexec_fn=die_with_parent, **options)
        log_file.close()
        self.processes.append((name, process))
        return process

    def program_pids(self):
        """Every running copy of the program working in this session's folder (its own restarts too)."""
        program = os.path.realpath(self.arguments.program)
        found = []
        for name in os.listdir("/proc"):
            if not name.isdigit():
                continue
            try:
                if (os.readlink(f"/proc/{name}/exe") == program
                        and os.path.realpath(os.readlink(f"/proc/{name}/cwd")).startswith(os.path.realpath(self.folder) + os.sep)):
                    found.append(int(name))
            except OSError:
                pass  # gone, a zombie, or another user's
        return sorted(found)

    def close(self):
        # The program's restarts are no children of the driver: they are found by executable and folder.
        for _ in range(3):
            for pid in set(self.foreign_pids) | set(self.program_pids()):
                if self.program and pid == self.program.pid:
                    continue
                try:
                    if os.readlink(f"/proc/{pid}/exe") == os.path.realpath(self.arguments.program):
                        os.kill(pid, signal.SIGKILL)
                except OSError:
                    pass  # already gone
            time.sleep(0.1)
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=5)
        self.processes.clear()
        for pid in self.shared_clocks:
            for name in (f"/dev/shm/faketime_shm_{pid}", f"/dev/shm/sem.faketime_sem_{pid}"):
                try:
                    os.unlink(name)
                except OSError:
                    pass  # never made, or removed by its process
        self.shared_clocks.clear()

    def close_display(self):
        """Ends the tray host and the X server (the program and its helpers stay)."""
        for name, process in self.processes:
            if name in ("trayer", "xvfb") and process.poll() is None:
                process.terminate()
                process.wait(timeout=10)

    def environment(self, home):
        """A clean environment: no desktop session bus, a fixed locale and zone."""
        return {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "DISPLAY": self.display,
            "XDG_RUNTIME_DIR": home,
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "TZ": "UTC",
            "QT_QPA_PLATFORM": "xcb",
        }

    def open_display(self):
        read_end, write_end = os.pipe()
        xvfb = self.start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                   f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"], pass_fds=[write_end])
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise Failure("Xvfb did not start; see xvfb.log")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not report its display; see xvfb.log")
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        log(f"Xvfb on {self.display}")
        home = self.make_home("x-home")
        self.start("trayer", ["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                              "--height", "24"], env=self.environment(home))
        ready = subprocess.run([self.arguments.helper, "tray-ready", "20"], env=self.environment(home),
                               capture_output=True, timeout=40)
        if ready.returncode != 0:
            raise Failure("the tray host did not start: " + ready.stdout.decode(errors="replace"))

    def make_home(self, name, owner=None):
        home = os.path.join(self.folder, name)
        os.makedirs(home, mode=0o700, exist_ok=True)
        if owner:
            os.chown(home, owner[0], owner[1])
        return home

    def start_program(self, workdir, user=None, faketime=FAKETIME_ENVIRONMENT, program=None):
        """Starts noctarion (or the copy `program`) in workdir, today fixed at FAKE_NOW; as user (uid, gid)
        when given."""
        home = self.make_home("program-home", user)
        env = self.environment(home)
        command = [program or self.arguments.program]
        if user:
            # libfaketime shares its clock through a semaphore of the process it is first loaded into, so it
            # is loaded only once the user has changed.
            command = (["setpriv", f"--reuid={user[0]}", f"--regid={user[1]}", "--clear-groups", "--", "env"]
                       + [f"{name}={value}" for name, value in faketime.items()] + command)
        else:
            env.update(faketime)
            # libfaketime keeps its clock in the shared memory of the process it is first loaded into and
            # removes it when that process ends; a restarted copy, started by the first just before it ends,
            # could then find none and end at once. A shell that execs the program is that first process,
            # under the program's own pid: an exec ends nothing, so the clock outlives every copy (and is
            # removed when the session closes).
            command = ["/bin/sh", "-c", 'exec "$0" "$@"'] + command
        self.program = self.start("noctarion", command, cwd=workdir, env=env)
        if not user:
            self.shared_clocks.append(self.program.pid)
        log("noctarion started" + (f" as uid {user[0]}" if user else ""))

    def wait_program_exit(self, timeout=15):
        try:
            return self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")

    def program_running(self):
        if self.program.poll() is not None:
            raise Failure(f"the program ended unexpectedly with status {self.program.returncode}")
        return True

    # -- X tools --

    def x(self, *command, check=True, timeout=15):
        result = subprocess.run(list(command), env={"PATH": os.environ.get("PATH", ""), "DISPLAY": self.display},
                                capture_output=True, timeout=timeout)
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout.decode(errors="replace")

    def titled_windows(self):
        """Visible windows named as the program names its windows, as (id, x, y, width, height)."""
        out = self.x("xdotool", "search", "--onlyvisible", "--name", TITLE_PATTERN, check=False)
        windows = []
        for line in out.split():
            geometry = self.geometry(int(line))
            if geometry:
                windows.append((int(line),) + geometry)
        return windows

    def geometry(self, window):
        out = self.x("xwininfo", "-id", str(window), check=False)
        values = dict(re.findall(r"^\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height|Map State):"
                                 r"\s*(\S+)", out, re.M))
        if values.get("Map State") != "IsViewable":
            return None
        return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
                int(values["Width"]), int(values["Height"]))

    def main_window(self):
        for window in self.titled_windows():
            if window[3:] == CLIENT_SIZE:
                return window
        return None

    def message_boxes(self):
        return [window for window in self.titled_windows() if window[3:] != CLIENT_SIZE]

    def screenshot(self, window):
        """What a window shows, in its own coordinates (a capture of the screen's root window does not
        always hold a message box's pixels on Xvfb; the window's own capture does)."""
        xwd = subprocess.run(["xwd", "-id", str(window), "-silent", "-display", self.display],
                             capture_output=True, check=True, timeout=30).stdout
        ppm = subprocess.run(["convert", "xwd:-", "-depth", "8", "ppm:-"], input=xwd, capture_output=True,
                             check=True, timeout=30).stdout
        self.last_shot = Image.from_ppm(ppm)
        return self.last_shot

    def move_pointer(self, x, y):
        """Moves the pointer and waits until the server has it there."""
        self.x("xdotool", "mousemove", str(x), str(y))

        def arrived():
            place = dict(re.findall(r"(\w+):(\d+)", self.x("xdotool", "getmouselocation")))
            return (int(place["x"]), int(place["y"])) == (x, y)

        wait_until(f"the pointer at {x},{y}", arrived, timeout=10, interval=0.02)

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.x("xdotool", "click", str(button))
        self.park_pointer()

    def park_pointer(self):
        """Moves the pointer to the screen's top left corner, outside the window, out of the pictures."""
        self.move_pointer(0, 0)

    def press_return_in(self, window):
        self.x("xdotool", "windowfocus", str(window), check=False)
        self.x("xdotool", "key", "Return")


# ---- The checks, in a user's words ---------------------------------------------------------------------

class Window:
    """The program's main window on the session's screen."""

    def __init__(self, session):
        self.session = session
        window = wait_until("the main window", lambda: session.program_running() and session.main_window())
        self.id, self.left, self.top = window[0], window[1], window[2]
        log(f"main window 0x{self.id:x} at {self.left},{self.top}")

    def at(self, x, y):
        return self.left + x, self.top + y

    def click(self, x, y, button=1):
        self.session.click(*self.at(x, y), button=button)

    def shot(self):
        return self.session.screenshot(self.id)

    def click_centre(self, rect):
        left, top, width, height = rect
        self.click(left + width // 2, top + height // 2)


def check_title_and_size(session, window):
    name = session.x("xdotool", "getwindowname", str(window.id)).strip()
    if name != TITLE:
        raise Failure(f"window title {name!r}, expected {TITLE!r}")
    geometry = session.geometry(window.id)
    if geometry[2:] != CLIENT_SIZE:
        raise Failure(f"client size {geometry[2]}x{geometry[3]}, expected {CLIENT_SIZE[0]}x{CLIENT_SIZE[1]}")
    hints = session.x("xprop", "-id", str(window.id), "WM_NORMAL_HINTS")
    for kind in ("minimum", "maximum"):
        if f"program specified {kind} size: {CLIENT_SIZE[0]} by {CLIENT_SIZE[1]}" not in hints:
            raise Failure(f"the window does not fix its {kind} size at 799x479:\n{hints}")
    log(f"title {name!r}, client size 799x479, not resizable")


def picture_index_of(arguments, day):
    """The PictureIndex the program's phase model gives for a day, as the almanac command prints it."""
    out = subprocess.run([arguments.almanac, day.isoformat(), "--phase-only", "--format", "csv"], check=True,
                         capture_output=True, timeout=30).stdout.decode()
    header, row = out.strip().splitlines()[:2]
    return int(dict(zip(header.split(","), row.split(",")))["picture_index"])


class MoonPictures:
    def __init__(self, resources):
        self.resources = resources
        self.cache = {}

    def picture(self, number, mirrored):
        key = (number, mirrored)
        if key not in self.cache:
            self.cache[key] = Image.load(os.path.join(self.resources, "moon", f"Image{number}.png"), mirrored)
        return self.cache[key]


def check_moon_picture(session, window, pictures, day, mirrored=False):
    """Waits until the picture area shows the day's moon picture (the view from the south when mirrored)."""
    index = picture_index_of(session.arguments, day)
    number = PICTURE_OF_INDEX[index]
    expected = pictures.picture(number, mirrored)
    left, top = PICTURE_LEFT, PICTURE_TOP.get(number, 5)
    shares = []

    def shown():
        shares.append(differing_share(window.shot(), left, top, expected, exclude=CAPTION_BOX))
        return shares[-1] < 0.002  # the nearest pictures (new Moon, 2 %) differ in 1.7 % of their pixels

    try:
        wait_until(f"Image{number} (index {index}) in the picture area", shown, timeout=20, interval=0.2)
    except Failure as failure:
        raise Failure(f"{failure}; {100 * min(shares):.1f}% of its pixels differed at best")
    log(f"{day}: the picture area shows Image{number}{' mirrored' if mirrored else ''} (index {index}), "
        f"{100 * shares[-1]:.2f}% of pixels off")


def calendar_cell(day, monday_first):
    """Client-area top left of a day's 37 x 17 cell in the month grid (row 0 holds the weekday names)."""
    first_weekday = (calendar.weekday(day.year, day.month, 1) + 1) % 7  # 0 = Sunday
    first_column = (first_weekday + 6) % 7 if monday_first else first_weekday
    cell = day.day - 1 + first_column
    column, row = cell % 7, cell // 7 + 1
    left, top = CALENDAR[0] + column * 38, CALENDAR[1] + row * 18
    return left, top


def check_day_click(session, window, pictures, old_day, new_day, monday_first):
    """Clicks a day of the grid; its cell takes the selection frame and the picture follows the day."""
    old_cell, new_cell = calendar_cell(old_day, monday_first), calendar_cell(new_day, monday_first)
    frame_before = window.shot().pixel(old_cell[0], old_cell[1] + 8)
    window.click(new_cell[0] + 18, new_cell[1] + 8)
    log(f"clicked {new_day.day} in the grid")
    check_moon_picture(session, window, pictures, new_day)
    after = session.last_shot
    if after.pixel(new_cell[0], new_cell[1] + 8) != frame_before:
        raise Failure(f"the cell of {new_day} has no selection frame")
    if after.pixel(old_cell[0], old_cell[1] + 8) == frame_before:
        raise Failure(f"the cell of {old_day} still has the selection frame")
    log("the selection frame moved to the clicked day")


class MessageBoxes:
    """Reads a message box's text by comparing it with a box of the expected text that the helper shows."""

    def __init__(self, session):
        self.session = session

    def wait_box(self):
        session = self.session
        return wait_until("a message box", lambda: session.program_running() and session.message_boxes())[0]

    def picture_of(self, box):
        return self.session.screenshot(box[0])

    def reference(self, text):
        session = self.session
        home = session.make_home("helper-home")
        known = {window[0] for window in session.titled_windows()}
        helper = session.start("helper", [session.arguments.helper, "message-box", text],
                               env=session.environment(home))

        def box():
            if helper.poll() is not None:
                raise Failure("the helper ended before showing its box")
            # The helper's own box: a program restarting meanwhile may show a new box of its own.
            fresh = [w for w in session.message_boxes()
                     if w[0] not in known and window_pid(session, w[0]) == helper.pid]
            return fresh[0] if fresh else None

        window = wait_until("the helper's message box", box)
        picture = self.painted(window)
        session.press_return_in(window[0])
        helper.wait(timeout=10)
        return picture

    def expect(self, text):
        """Waits for the program's box, checks it shows text, closes it with Return."""
        session = self.session
        session.park_pointer()
        box = self.wait_box()
        shown = self.painted(box)
        session.press_return_in(box[0])
        wait_until("the message box to close", lambda: box[0] not in [w[0] for w in session.message_boxes()])
        log(f"a message box {box[3]}x{box[4]} closed with Return")
        reference = self.reference(text)
        if (shown.width, shown.height) != (reference.width, reference.height):
            raise Failure(f"the message box is {shown.width}x{shown.height}; a box saying {text!r} is "
                          f"{reference.width}x{reference.height}")
        share = differing_share(shown, 0, 0, reference, tolerance=8)
        if share > 0.0002:  # one letter in place of another changes about 0.3 % of a box
            raise Failure(f"the message box does not say {text!r} ({100 * share:.2f}% of its pixels differ)")
        log(f"the message box said {text!r}")

    def painted(self, box):
        """The box's picture once painted: a mapped box may be blank for a moment; it is taken when it holds
        more than two colours and two captures in a row agree."""
        captures = [None]

        def settled():
            picture = self.picture_of(box)
            previous, captures[0] = captures[0], picture
            colours = len(set(picture.data[i:i + 3] for i in range(0, len(picture.data), 3 * 7)))
            return picture if colours > 2 and previous is not None and previous.data == picture.data else None

        return wait_until("the message box's paint", settled, timeout=10, interval=0.05)

    def expect_none(self, seconds=0):
        """No message box is shown now, nor during the next seconds."""
        deadline = time.monotonic() + seconds
        while True:
            boxes = self.session.message_boxes()
            if boxes:
                raise Failure(f"an unexpected message box is shown ({boxes[0][3]}x{boxes[0][4]})")
            if time.monotonic() >= deadline:
                return
            time.sleep(0.2)


def check_marker(session, window, x, y, old=None):
    """Waits until the blinking position marker shows at map pixel x, y (a white ring around a black centre,
    its top left 2 pixels above and left of the pixel); the marker is then nowhere near old (x, y)."""
    def marker_at(shot, px, py):
        left, top = MAP[0] + px - 2, MAP[1] + py - 2
        for dy in range(4):
            for dx in range(4):
                if dx in (0, 3) and dy in (0, 3):
                    continue  # the corners are transparent
                colour = shot.pixel(left + dx, top + dy)
                if not (near_black(*colour) if dx in (1, 2) and dy in (1, 2) else near_white(*colour)):
                    return False
        return True

    def shown():
        shot = window.shot()
        return marker_at(shot, x, y) and not (old and marker_at(shot, *old))

    wait_until(f"the marker at map pixel {x},{y}", shown, timeout=10, interval=0.05)
    log(f"the marker shows at map pixel {x},{y}")


def click_map(session, window, x, y, old):
    window.click(MAP[0] + x, MAP[1] + y)
    log(f"clicked the map at pixel {x},{y}")
    check_marker(session, window, x, y, old)


# The two position captions: "Decimal Degrees" from 314,432 and "Degrees, Minutes" ending at 671.
DECIMAL_CAPTION = (314, 430, 110, 16)
MINUTES_CAPTION = (560, 430, 112, 16)


def check_format_switch(session, window):
    """Chooses "Degrees, Minutes": its caption turns white and "Decimal Degrees" silver."""
    def white_in(shot, rect):
        return count_pixels(shot, rect, near_white)

    before = window.shot()
    decimal, minutes = white_in(before, DECIMAL_CAPTION), white_in(before, MINUTES_CAPTION)
    window.click(176 + 16, 415 + 45)  # the second item of "Show Lat. / Long."
    log('chose "Degrees, Minutes"')

    def switched():
        shot = window.shot()
        return (white_in(shot, MINUTES_CAPTION) >= minutes + 20 and white_in(shot, DECIMAL_CAPTION) + 20 <= decimal)

    wait_until('"Degrees, Minutes" bright and "Decimal Degrees" dimmed', switched, timeout=10)
    log('"Degrees, Minutes" is bright, "Decimal Degrees" silver')


# The help panel's seventeen lines (tops inside the panel; 13 pixels high) and the empty band below the last,
# "Shows a Fish Calendar...".
HELP_LINE_TOPS = [8, 32, 56, 72, 88, 104, 120, 136, 152, 168, 184, 200, 216, 232, 248, 264, 280]
HELP_EMPTY_BAND = (296, 303)


def help_panel_shown(shot):
    left, top, width, _ = HELP_PANEL
    for line_top in HELP_LINE_TOPS:
        # A line of text lights a hundred pixels and more, even the shortest.
        if count_pixels(shot, (left + 8, top + line_top, width - 16, 13), bright) < 100:
            return False
    first, last = HELP_EMPTY_BAND
    band = (left, top + first, width, last - first)
    return count_pixels(shot, band, near_black) == width * (last - first)


def check_help(session, window, pictures, day, mirrored):
    """HELP shows the help panel over the picture; HELP again hides it and the picture is seen again."""
    window.click_centre(HELP_BUTTON)
    wait_until("the help panel", lambda: help_panel_shown(window.shot()), timeout=10)
    log("HELP shows the help panel: seventeen lines of white text on black over the picture")
    window.click_centre(HELP_BUTTON)
    wait_until("the help panel to go", lambda: not help_panel_shown(window.shot()), timeout=10)
    check_moon_picture(session, window, pictures, day, mirrored)
    log("HELP again hides it")


def save(session, window, message):
    window.click_centre(SAVE_BUTTON)
    log("clicked SAVE SETTINGS")
    MessageBoxes(session).expect(message)


def tray_icon(session):
    """The program's icon docked in the tray host: its screen rectangle, or None."""
    # A window that goes away while the tree is listed makes xwininfo fail ("Bad Window"): list again.
    for attempt in range(5):
        try:
            tree = session.x("xwininfo", "-root", "-tree")
            break
        except Failure:
            if attempt == 4:
                raise
            time.sleep(0.1)
    panel_indent = None
    for line in tree.splitlines():
        stripped = line.lstrip()
        indent = len(line) - len(stripped)
        if not stripped.startswith("0x"):
            continue
        if panel_indent is not None and indent <= panel_indent:
            panel_indent = None
        if '("panel" "trayer")' in line:
            panel_indent = indent
        elif panel_indent is not None and '("noctarion"' in line:
            geometry = session.geometry(int(stripped.split()[0], 16))
            if geometry and geometry[2] > 1 and geometry[3] > 1:
                return geometry
    return None


def popup_menus(session):
    """The program's visible windows that bypass the window manager and are not its icon: its menus."""
    out = session.x("xdotool", "search", "--onlyvisible", "--classname", "^noctarion$", check=False)
    menus = []
    for line in out.split():
        window = int(line)
        attributes = session.x("xwininfo", "-id", str(window), check=False)
        if "Override Redirect State: yes" in attributes:
            geometry = session.geometry(window)
            if geometry and geometry[2] > 24 and geometry[3] > 24:
                menus.append((window,) + geometry)
    return menus


def exit_from_tray(session):
    """Opens the tray icon's menu with the left button, chooses its last item, Exit; the program ends with
    status 0."""
    icon = wait_until("the program's icon in the tray", lambda: tray_icon(session), timeout=20)
    session.click(icon[0] + icon[2] // 2, icon[1] + icon[3] // 2)
    menu = wait_until("the tray menu", lambda: popup_menus(session), timeout=10)[0]
    _, left, top, width, height = menu
    log(f"the tray menu opened, {width}x{height}")
    session.click(left + width // 2, top + height - 12)  # the last item, "Exit"
    status = session.wait_program_exit(timeout=15)
    if status != 0:
        raise Failure(f"the program ended with status {status} after Exit")
    # Exit starts no new instance: nothing of the program's shows on this display any more.
    deadline = time.monotonic() + 2
    while time.monotonic() < deadline:
        if session.titled_windows():
            raise Failure("a window of the program appeared after Exit")
        time.sleep(0.2)
    log("Exit from the tray menu: the program ended with status 0 and started nothing")


def settings_bytes(lines):
    return b"".join(line.encode("latin-1") + b"\r\n" for line in lines)


def check_file(path, expected_lines):
    with open(path, "rb") as file:
        saved = file.read()
    expected = settings_bytes(expected_lines)
    if saved != expected:
        raise Failure(f"{os.path.basename(path)} holds {saved!r}, expected {expected!r}")
    log(f"the saved file holds the twelve lines {' '.join(expected_lines)}")


# ---- The cases -----------------------------------------------------------------------------------------

def prepare(session, lines=None, content=None):
    workdir = os.path.join(session.folder, "work")
    os.makedirs(workdir)
    if lines is not None or content is not None:
        with open(os.path.join(workdir, "ncpref.ini"), "wb") as file:
            file.write(settings_bytes(lines) if content is None else content)
    return workdir


def case_session(session, pictures):
    """A prepared file; the day, the place, the format and summer time chosen, saved; help; Exit."""
    workdir = prepare(session, PREPARED_LINES)
    session.start_program(workdir)
    window = Window(session)
    check_title_and_size(session, window)
    check_moon_picture(session, window, pictures, TODAY)
    day = TODAY.replace(day=28)
    check_day_click(session, window, pictures, TODAY, day, monday_first=True)
    # The stored place, 51°N 0°W, is map pixel 180,39. Sydney, 33°S 151°E, is pixel 331,123: rows 123 and
    # 332; across the equator the pictures turn to the southern view.
    check_marker(session, window, 180, 39)
    click_map(session, window, 331, 123, old=(180, 39))
    check_moon_picture(session, window, pictures, day, mirrored=True)
    check_format_switch(session, window)
    window.click(SUMMER_TIME_BOX[0] + 6, SUMMER_TIME_BOX[1] + 7)
    log("unticked Summer Time")
    save(session, window, SAVED)
    check_file(os.path.join(workdir, "ncpref.ini"),
               ["123", "332", "0", "12", "0", "0", "0", "50", "10", "1", "0", "1"])
    check_help(session, window, pictures, day, mirrored=True)
    MessageBoxes(session).expect_none()
    exit_from_tray(session)


def case_no_file(session, pictures):
    """No settings file: the load message comes first, then the window on the defaults; saving writes them."""
    workdir = prepare(session)
    session.start_program(workdir)
    MessageBoxes(session).expect(LOAD_FAILED)
    window = Window(session)
    check_title_and_size(session, window)
    check_moon_picture(session, window, pictures, TODAY)
    save(session, window, SAVED)
    check_file(os.path.join(workdir, "ncpref.ini"), DEFAULT_LINES_AFTER_START)
    exit_from_tray(session)


def case_empty_file(session, pictures):
    """An empty settings file loads without a message; the window starts on the defaults, saves twelve lines."""
    workdir = prepare(session, content=b"")
    session.start_program(workdir)
    window = Window(session)
    MessageBoxes(session).expect_none(2)
    check_moon_picture(session, window, pictures, TODAY)
    save(session, window, SAVED)
    check_file(os.path.join(workdir, "ncpref.ini"), DEFAULT_LINES_AFTER_START)
    exit_from_tray(session)


def split_lines(content):
    """The lines of a settings text: CR LF, a lone LF and a lone CR each end one; the last may have no end."""
    lines = re.split(rb"\r\n|\n|\r", content)
    if lines and lines[-1] == b"":
        lines.pop()
    return lines


# Lines read as whole numbers, and the values each may take once start-up has restored them.
INTEGER_LINES = {0: range(0, 180), 1: range(0, 362), 2: None, 3: range(0, 25), 4: None, 7: range(0, 100),
                 8: range(0, 100)}


def check_random_file_saved(path, content):
    """What the program saved after starting from random bytes: CR LF lines, at least twelve, every line
    past the twelfth and every line compared as text kept as loaded, every number line valid."""
    with open(path, "rb") as file:
        saved = file.read()
    loaded = split_lines(content)
    if not saved.endswith(b"\r\n"):
        raise Failure("the saved file does not end with CR LF")
    lines = saved[:-2].split(b"\r\n")
    if any(b"\r" in line or b"\n" in line for line in lines):
        raise Failure("the saved file holds a line end other than CR LF")
    if len(lines) != max(12, len(loaded)):
        raise Failure(f"the saved file has {len(lines)} lines; {len(loaded)} were loaded")
    for number, line in enumerate(lines):
        if number in INTEGER_LINES:
            valid = INTEGER_LINES[number]
            if not re.fullmatch(rb"[+-]?[0-9]+", line) or (valid and int(line) not in valid):
                raise Failure(f"line {number} was saved as {line!r}, which is no valid value")
        else:
            expected = loaded[number] if number < len(loaded) else DEFAULT_LINES[number].encode()
            if line != expected:
                raise Failure(f"line {number} was saved as {line!r}; it was loaded as {expected!r}")
    log(f"the saved file: {len(lines)} CR LF lines, the number lines valid, every other line as loaded")


def case_random_bytes(session, pictures):
    """A settings file of random bytes: start-up completes, the window shows the day, saving loses nothing."""
    content = random.Random(8).randbytes(4096)
    workdir = prepare(session, content=content)
    session.start_program(workdir)
    window = Window(session)
    MessageBoxes(session).expect_none(2)
    check_moon_picture(session, window, pictures, TODAY)
    save(session, window, SAVED)
    check_random_file_saved(os.path.join(workdir, "ncpref.ini"), content)
    exit_from_tray(session)


def unprivileged_user():
    """As root a read-only folder is still writable: the program then runs as nobody. None otherwise."""
    if os.geteuid() != 0:
        return None
    if shutil.which("setpriv") is None:
        raise Skip("setpriv is not installed, and root may write anywhere")
    nobody = pwd.getpwnam("nobody")
    return nobody.pw_uid, nobody.pw_gid


def program_for(session, user):
    """The executable that user can run: the build's own, or, for another user, a copy in the session's
    world-readable folder (the checkout may lie in a folder only its owner can enter, such as a 0700 home or
    /root). Skips where even that copy cannot be reached."""
    if not user:
        return session.arguments.program
    folder = os.path.join(session.folder, "bin")
    os.makedirs(folder, mode=0o755, exist_ok=True)
    copy = os.path.join(folder, os.path.basename(session.arguments.program))
    shutil.copy(session.arguments.program, copy)
    os.chmod(copy, 0o755)
    check = ["setpriv", f"--reuid={user[0]}", f"--regid={user[1]}", "--clear-groups", "--", "test", "-x", copy]
    if subprocess.run(check, timeout=30).returncode != 0:
        raise Skip(f"uid {user[0]} cannot reach {folder}: the temporary folder lies in a folder closed to it")
    return copy


def confirm_unwritable(workdir, user):
    """Makes sure that the program can neither create a file in workdir nor write its settings file."""
    script = 'if (: > "$1") 2>/dev/null; then exit 1; fi; if (: >> "$2") 2>/dev/null; then exit 1; fi; exit 0'
    command = ["sh", "-c", script, "sh", os.path.join(workdir, "probe"), os.path.join(workdir, "ncpref.ini")]
    if user:
        command = ["setpriv", f"--reuid={user[0]}", f"--regid={user[1]}", "--clear-groups", "--"] + command
    if subprocess.run(command, timeout=30).returncode != 0:
        raise Failure("could not make the working directory read-only for the program")


def case_read_only_directory(session, pictures):
    """In a folder the program cannot write: the save is reported as failed and the old file is unchanged."""
    workdir = prepare(session, PREPARED_LINES)
    path = os.path.join(workdir, "ncpref.ini")
    with open(path, "rb") as file:
        original = file.read()
    os.chmod(path, 0o444)
    os.chmod(workdir, 0o555)
    user = unprivileged_user()
    confirm_unwritable(workdir, user)
    program = program_for(session, user)
    listing = sorted(os.listdir(workdir))
    session.start_program(workdir, user, program=program)
    window = Window(session)
    check_moon_picture(session, window, pictures, TODAY)
    save(session, window, SAVE_FAILED.format(path))
    with open(path, "rb") as file:
        if file.read() != original:
            raise Failure("the settings file changed although the save failed")
    if sorted(os.listdir(workdir)) != listing:
        raise Failure(f"the folder holds {sorted(os.listdir(workdir))} after the failed save, before {listing}")
    log("the old file is unchanged and nothing was left beside it")
    exit_from_tray(session)


def window_pid(session, window):
    """The process that made a window, as the window names it; None when it names none (or is gone)."""
    found = re.search(r"= (\d+)", session.x("xprop", "-id", str(window), "_NET_WM_PID", check=False))
    return int(found.group(1)) if found else None


def case_four_hour_restart(session, pictures):
    """The clock runs a thousand times fast, so the four-hour restart comes after 14.4 s: the program ends
    and starts its own executable anew, by its absolute path, without arguments, in the same working
    directory; a "Noctarion3.exe" lying in that directory is not run."""
    workdir = prepare(session, PREPARED_LINES)
    decoy_ran = os.path.join(session.folder, "decoy-ran")
    # A decoy under the older executable's name that only leaves a mark: the program must never run it.
    decoy = os.path.join(workdir, "Noctarion3.exe")
    with open(decoy, "w") as file:
        file.write(f"#!/bin/sh\ntouch '{decoy_ran}'\n")
    os.chmod(decoy, 0o755)
    fast = {"LD_PRELOAD": FAKETIME_ENVIRONMENT["LD_PRELOAD"], "FAKETIME": f"@{FAKE_NOW} x1000", "TZ": "UTC"}
    session.start_program(workdir, faketime=fast)
    Window(session)
    first_pid = session.program.pid
    status = session.wait_program_exit(timeout=90)
    if status != 0:
        raise Failure(f"the program ended with status {status} for its restart")
    log("the four-hour timer ended the program with status 0")

    def new_window():
        # The new instance may get the window ids of the old one: it is told by its process.
        windows = [w for w in session.titled_windows()
                   if w[3:] == CLIENT_SIZE and window_pid(session, w[0]) not in (None, first_pid)]
        return windows[0] if windows else None

    window = wait_until("the window of the new instance", new_window, timeout=30)
    pid = window_pid(session, window[0])
    session.foreign_pids.append(pid)
    executable = os.readlink(f"/proc/{pid}/exe")
    with open(f"/proc/{pid}/cmdline", "rb") as file:
        command_line = file.read().split(b"\0")[:-1]
    directory = os.readlink(f"/proc/{pid}/cwd")
    if executable != os.path.realpath(session.arguments.program):
        raise Failure(f"the new instance runs {executable}, not {os.path.realpath(session.arguments.program)}")
    if len(command_line) != 1 or not os.path.isabs(command_line[0].decode()):
        raise Failure(f"the new instance was started as {command_line}, not by an absolute path alone")
    if os.path.realpath(directory) != os.path.realpath(workdir):
        raise Failure(f"the new instance works in {directory}, not in {workdir}")
    if os.path.exists(decoy_ran):
        raise Failure("the restart ran the Noctarion3.exe of the working directory")
    log(f"the new instance (pid {pid}) runs {command_line[0].decode()} without arguments in the same folder; "
        "the Noctarion3.exe beside it was not run")
    os.kill(pid, signal.SIGTERM)  # before its own fast clock restarts it again


# The clock, and with it every timer of the program, running 3,600 times fast: the four-hour restart is due
# 4 s after start-up has finished. Started from now, so that each new instance's clock runs on from its own
# start; the monotonic clock is faked too (no DONT_FAKE_MONOTONIC), so that Qt's timers run fast as well.
HOUR_A_SECOND = {"LD_PRELOAD": FAKETIME_ENVIRONMENT["LD_PRELOAD"], "FAKETIME": "+0 x3600", "TZ": "UTC"}
RESTART_PERIOD = 4.0  # real seconds


def parent_of(pid):
    try:
        with open(f"/proc/{pid}/stat") as file:
            return int(file.read().rsplit(")", 1)[1].split()[1])
    except (OSError, ValueError, IndexError):
        return None


def watch_copies(session, seconds, what):
    """Samples the running copies of the program every 0.1 s for a while. Fails when more than one runs
    for longer than the instant of a hand-over (1.5 s); returns the pids of the copies that ran, in the
    order seen. A pid seen in fewer than three samples is no copy: the restart's start passes through a
    short-lived fork of the program that only starts the new instance."""
    samples = {}
    two_since = None
    deadline = time.monotonic() + seconds
    most = 0
    while time.monotonic() < deadline:
        pids = session.program_pids()
        session.foreign_pids.extend(pid for pid in pids if pid not in session.foreign_pids)
        for pid in pids:
            if pid not in samples:
                log(f"copy {pid} runs (parent {parent_of(pid)})")
            samples[pid] = samples.get(pid, 0) + 1
        most = max(most, len(pids))
        if len(pids) > 2:
            raise Failure(f"{len(pids)} copies of the program run at once ({what})")
        if len(pids) == 2:
            two_since = two_since or time.monotonic()
            if time.monotonic() - two_since > 1.5:
                raise Failure(f"two copies of the program have run for over 1.5 s ({what}): {pids}")
        else:
            two_since = None
        time.sleep(0.1)
    copies = [pid for pid, count in samples.items() if count >= 3]
    log(f"{seconds:.0f} s ({seconds / RESTART_PERIOD:.1f} restart periods) {what}: at most {most} at once, "
        f"{len(copies)} copies in all")
    return copies


def case_restart_under_start_up_box(session, pictures):
    """No settings file, so start-up shows the load message; left unanswered over two restart periods, the
    box stays and one process runs: the restart is armed only once start-up has finished (armed at once, it
    would start a second copy after one period, and the hand-over could not end the first). Answered, the
    window comes, its restart follows 4 s later, and the new instances go on with the settings as they
    stood: the file was missing then and is missing still, so none shows the load message again, and one
    copy runs at a time."""
    workdir = prepare(session)
    session.start_program(workdir, faketime=HOUR_A_SECOND)
    boxes = MessageBoxes(session)
    box = boxes.wait_box()
    seen = watch_copies(session, 2 * RESTART_PERIOD, "with the start-up box unanswered")
    if seen != [session.program.pid]:
        raise Failure(f"copies {seen} ran while the start-up box waited; only {session.program.pid} should")
    if box[0] not in [w[0] for w in session.message_boxes()]:
        raise Failure("the start-up box went away unanswered")
    first_pid = session.program.pid
    boxes.expect(LOAD_FAILED)
    # The window comes and, 4 s after, its restart: on a loaded machine that may be over before a check
    # of the window could run, so the end of the process tells.
    status = session.wait_program_exit(timeout=3 * RESTART_PERIOD + 10)
    if status != 0:
        raise Failure(f"the program ended with status {status} for its restart")
    log("answered: start-up finished, and its restart ended the program with status 0")
    seen = watch_copies(session, 2 * RESTART_PERIOD, "after the restart")
    if not seen or first_pid in seen:
        raise Failure(f"after the restart {seen} ran; new instances should")
    MessageBoxes(session).expect_none(RESTART_PERIOD)
    log(f"{len(seen)} new instances, one at a time, none with a load message")


FISH_DAYS_BOX = (520, 88, 150, 14)


def case_restart_keeps_unsaved_settings(session, pictures):
    """No settings file: the first start tells of it. "Show Good Fish Days" is ticked and not saved; the
    four-hour restart (a thousand times fast, 14.4 s) hands the settings to the new instance, which shows
    no load message, keeps no descriptor of the hand-over open and saves the ticked box."""
    workdir = prepare(session)
    fast = {"LD_PRELOAD": FAKETIME_ENVIRONMENT["LD_PRELOAD"], "FAKETIME": f"@{FAKE_NOW} x1000", "TZ": "UTC"}
    session.start_program(workdir, faketime=fast)
    MessageBoxes(session).expect(LOAD_FAILED)
    window = Window(session)
    first_pid = session.program.pid
    window.click(FISH_DAYS_BOX[0] + 7, FISH_DAYS_BOX[1] + 7)
    log("ticked Show Good Fish Days, not saved")
    status = session.wait_program_exit(timeout=60)
    if status != 0:
        raise Failure(f"the program ended with status {status} for its restart")

    def new_window():
        windows = [w for w in session.titled_windows()
                   if w[3:] == CLIENT_SIZE and window_pid(session, w[0]) not in (None, first_pid)]
        return windows[0] if windows else None

    found = wait_until("the window of the new instance", new_window, timeout=30)
    pid = window_pid(session, found[0])
    session.foreign_pids.append(pid)
    MessageBoxes(session).expect_none(2)
    log("the new instance shows no load message")
    for fd in os.listdir(f"/proc/{pid}/fd"):
        try:
            target = os.readlink(f"/proc/{pid}/fd/{fd}")
        except OSError:
            continue
        if "noctarion-restart" in target:
            raise Failure(f"the new instance keeps the hand-over open as descriptor {fd}")
    session.x("xdotool", "windowfocus", str(found[0]), check=False)
    session.x("xdotool", "key", "ctrl+s")
    # The box that tells of the save is the new instance's (the driver's program is the first instance).
    box = wait_until("the new instance's message box", lambda: session.message_boxes(), timeout=20)[0]
    session.press_return_in(box[0])
    with open(os.path.join(workdir, "ncpref.ini"), "rb") as file:
        lines = file.read().split(b"\r\n")
    if len(lines) < 13 or lines[5] != b"1":
        raise Failure(f"the new instance saved {lines}: the unsaved fish days were lost")
    log("the new instance saved the fish days ticked before the restart")
    os.kill(pid, signal.SIGTERM)  # before its own fast clock restarts it again


def case_restarts_with_a_valid_file(session, pictures):
    """A valid settings file: over six restart periods the program restarts itself again and again, and
    apart from the instant of each hand-over one copy runs; one copy with its window remains."""
    workdir = prepare(session, PREPARED_LINES)
    session.start_program(workdir, faketime=HOUR_A_SECOND)
    Window(session)
    seen = watch_copies(session, 6 * RESTART_PERIOD, "with a valid file")
    # Each period begins when the new instance has started up: a slow machine fits fewer into the span.
    if len(seen) < 3:
        raise Failure(f"only {len(seen)} instances in six restart periods: the restart did not keep happening")
    try:
        remaining = wait_until("one copy of the program", lambda: len(session.program_pids()) == 1 and
                               session.program_pids(), timeout=5)
    except Failure:
        for pid in session.program_pids():
            with open(f"/proc/{pid}/stat") as file:
                log(f"copy {pid}: {file.read().strip()}")
        raise
    wait_until("the remaining copy's window", lambda: [w for w in session.titled_windows()
                                                       if window_pid(session, w[0]) == remaining[0]])
    log(f"{len(seen) - 1} restarts; pid {remaining[0]} remains, with its window")


# The signals that end the program as Exit does, each with or without a box open (a nested event loop).
END_SIGNAL_CASES = [(signal.SIGTERM, False), (signal.SIGINT, False), (signal.SIGHUP, False), (signal.SIGTERM, True)]


def case_end_signals(session, pictures):
    """SIGTERM, SIGINT and SIGHUP end the program with status 0 as Exit does: its tray icon goes, nothing is
    left in its folder, no window stays; also while its start-up message box waits for an answer."""
    for number, under_box in END_SIGNAL_CASES:
        name = signal.Signals(number).name
        workdir = prepare(session, None if under_box else PREPARED_LINES)
        listing = sorted(os.listdir(workdir))
        session.start_program(workdir)
        if under_box:
            MessageBoxes(session).wait_box()
        else:
            Window(session)
            wait_until("the program's icon in the tray", lambda: tray_icon(session), timeout=20)
        session.program.send_signal(number)
        status = session.wait_program_exit(timeout=10)
        if status != 0:
            raise Failure(f"{name}: the program ended with status {status}")
        if tray_icon(session) or session.titled_windows():
            raise Failure(f"{name}: the tray icon or a window stayed after the program ended")
        if sorted(os.listdir(workdir)) != listing:
            raise Failure(f"{name}: the folder holds {sorted(os.listdir(workdir))}, before {listing}")
        log(f"{name}{' under the start-up box' if under_box else ''}: status 0, tray icon gone, folder as it was")
        shutil.rmtree(workdir)


def case_display_goes_away(session, pictures):
    """The X server ends under the running program, as at the end of a desktop session: the program ends
    by itself, with an exit status and not by a signal (a crash)."""
    workdir = prepare(session, PREPARED_LINES)
    session.start_program(workdir)
    window = Window(session)
    check_moon_picture(session, window, pictures, TODAY)
    session.close_display()
    status = session.wait_program_exit(timeout=15)
    if status < 0:
        raise Failure(f"the program was ended by signal {-status} when its display went away")
    log(f"the display went away: the program ended with status {status}")


def case_second_start(session, pictures):
    """Hidden in the tray, the window is shown again by a second start from another folder, which ends at
    once with status 0: one copy runs, with its window on show. A second start while it is on show ends
    alike and leaves one window."""
    lines = list(PREPARED_LINES)
    lines[10] = "1"  # start minimized: only the tray icon after the first second
    workdir = prepare(session, lines)
    session.start_program(workdir)
    wait_until("the program's icon in the tray", lambda: tray_icon(session), timeout=20)

    # On show for its first second, then hidden: its window exists and is not mapped, for a while (a window
    # just made is unmapped for an instant before it is first shown).
    unmapped_since = []

    def hidden_to_tray():
        session.program_running()
        ids = session.x("xdotool", "search", "--name", TITLE_PATTERN, check=False).split()
        if not ids or any(session.geometry(int(window)) for window in ids):
            unmapped_since.clear()
            return False
        unmapped_since.append(time.monotonic())
        return unmapped_since[-1] - unmapped_since[0] >= 1.5
    wait_until("the window hidden to the tray", hidden_to_tray, timeout=30)
    elsewhere = os.path.join(session.folder, "elsewhere")
    os.makedirs(elsewhere)
    for shown in (False, True):
        started = time.monotonic()
        second = subprocess.run([session.arguments.program], cwd=elsewhere, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=30,
                                env=dict(session.environment(session.make_home("program-home")),
                                         **FAKETIME_ENVIRONMENT))
        if second.returncode != 0:
            raise Failure(f"the second start ended with status {second.returncode}: {second.stderr.decode()}")
        window = wait_until("the running window on show", lambda: session.program_running() and session.main_window(),
                            timeout=20)
        if window_pid(session, window[0]) != session.program.pid:
            raise Failure("the window on show is not the running copy's")
        if session.program_pids() != [session.program.pid] or len(session.titled_windows()) != 1:
            raise Failure(f"copies {session.program_pids()} and windows {session.titled_windows()} after the start")
        if os.listdir(elsewhere):
            raise Failure(f"the second start left {os.listdir(elsewhere)} in its folder")
        log(f"second start with the window {'on show' if shown else 'in the tray'}: status 0 after "
            f"{time.monotonic() - started:.1f} s, the running window on show, one copy")


def case_menu_start(session, pictures):
    """Started as the menu entry starts it (--desktop), or with NOCTARION_SETTINGS=desktop, the program
    works in $XDG_CONFIG_HOME/noctarion, made 0700 where missing, and keeps its settings there. Without
    XDG_CONFIG_HOME the folder is ~/.config/noctarion."""
    workdir = prepare(session, PREPARED_LINES)
    for variable, by_argument in (("XDG_CONFIG_HOME", True), (None, False)):
        home = session.make_home("program-home")
        config = os.path.join(session.folder, "config") if variable else os.path.join(home, ".config")
        folder = os.path.join(config, "noctarion")
        shutil.rmtree(config, ignore_errors=True)
        env = dict(session.environment(home), **FAKETIME_ENVIRONMENT)
        if not by_argument:
            env["NOCTARION_SETTINGS"] = "desktop"
        if variable:
            env[variable] = config
        command = [session.arguments.program] + (["--desktop"] if by_argument else [])
        session.program = session.start("noctarion", command, cwd=workdir, env=env)
        MessageBoxes(session).wait_box()  # no settings file there yet: the load message
        pid = session.program.pid
        if os.path.realpath(os.readlink(f"/proc/{pid}/cwd")) != os.path.realpath(folder):
            raise Failure(f"the program works in {os.readlink(f'/proc/{pid}/cwd')}, not in {folder}")
        mode = stat.S_IMODE(os.stat(folder).st_mode)
        if mode != 0o700:
            raise Failure(f"{folder} was made with mode {mode:o}, not 700")
        session.program.send_signal(signal.SIGTERM)
        session.wait_program_exit(timeout=10)
        if os.path.exists(os.path.join(home, "ncpref.ini")) or sorted(os.listdir(workdir)) != ["ncpref.ini"]:
            raise Failure("a settings file was written outside the settings folder")
        log(f"{'--desktop' if by_argument else 'NOCTARION_SETTINGS=desktop'}, "
            f"{'XDG_CONFIG_HOME set' if variable else 'no XDG_CONFIG_HOME'}: works in {folder}, made 0700")


# The cases by name; CMake reads the names from these lines, one test for each.
CASES = {
    "Session": case_session,
    "NoFile": case_no_file,
    "EmptyFile": case_empty_file,
    "RandomBytes": case_random_bytes,
    "ReadOnlyDirectory": case_read_only_directory,
    "FourHourRestart": case_four_hour_restart,
    "RestartUnderStartupBox": case_restart_under_start_up_box,
    "RestartsWithValidFile": case_restarts_with_a_valid_file,
    "RestartKeepsUnsavedSettings": case_restart_keeps_unsaved_settings,
    "EndSignals": case_end_signals,
    "DisplayGoesAway": case_display_goes_away,
    "SecondStart": case_second_start,
    "MenuStart": case_menu_start,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the noctarion executable")
    parser.add_argument("--helper", required=True, help="the noctarion_e2e_helper executable")
    parser.add_argument("--almanac", required=True, help="the noctarion-almanac executable")
    parser.add_argument("--resources", required=True, help="the resources folder of the source tree")
    parser.add_argument("--artifacts", help="folder for the screenshots and logs of a failed case")
    parser.add_argument("--budget", type=int, default=120, help="seconds the case may take at most")
    parser.add_argument("case", choices=sorted(CASES))
    arguments = parser.parse_args()

    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (make deps installs them)")
        return 77

    faked = subprocess.run(["date", "+%F"], env=dict(os.environ, **FAKETIME_ENVIRONMENT), capture_output=True,
                           timeout=30)
    if faked.stdout.decode().strip() != TODAY.isoformat():
        print(f"libfaketime does not fix the date: {faked.stderr.decode(errors='replace').strip()}")
        return 1

    # The budget, ctest's timeout and ^C end the run through the clean-up below.
    def interrupted(number, frame):
        if number == signal.SIGALRM:
            raise Failure(f"the case took longer than its budget of {arguments.budget} s")
        raise Failure(f"interrupted by signal {number}")
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGALRM):
        signal.signal(number, interrupted)
    signal.alarm(arguments.budget)

    folder = tempfile.mkdtemp(prefix=f"noctarion-e2e-{arguments.case}-")
    os.chmod(folder, 0o755)  # a program run as another user must reach its working directory
    session = XSession(arguments, folder)
    status = 1
    try:
        session.open_display()
        CASES[arguments.case](session, MoonPictures(arguments.resources))
        log(f"{arguments.case}: passed")
        status = 0
    except Skip as skip:
        print(f"skipped: {skip}")
        status = 77
    except (Failure, subprocess.SubprocessError, OSError) as failure:
        log(f"{arguments.case}: FAILED: {failure}")
        if arguments.artifacts:
            keep = os.path.join(arguments.artifacts, arguments.case)
            shutil.rmtree(keep, ignore_errors=True)
            os.makedirs(keep)
            if session.last_shot:
                try:
                    session.last_shot.save_png(os.path.join(keep, "last-screenshot.png"))
                except (subprocess.SubprocessError, OSError):
                    pass
            for name in os.listdir(folder):
                if name.endswith(".log"):
                    shutil.copy(os.path.join(folder, name), keep)
            log(f"screenshot and logs kept in {keep}")
    finally:
        signal.alarm(0)
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        session.close()
        subprocess.run(["chmod", "-R", "u+w", folder], check=False)
        shutil.rmtree(folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
