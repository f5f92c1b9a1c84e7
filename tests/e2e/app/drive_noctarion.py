#!/usr/bin/env python3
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
import random
import re
import shutil
import signal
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
SAVE_FAILED = "An error occurred during saving settings"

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
    """Share of the reference's pixels that differ by more than tolerance in a channel from the screenshot
    region at left, top; pixels inside exclude (a screen rectangle) are not counted."""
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


def near_black(r, g, b):
    return r < 0x30 and g < 0x30 and b < 0x30


# ---- The X server and the programs on it ---------------------------------------------------------------

class XSession:
    """A private Xvfb with trayer, and the processes started on it; closes everything by pid."""

    def __init__(self, arguments, folder):
        self.arguments = arguments
        self.folder = folder
        self.processes = []  # (name, Popen), in start order
        self.display = None
        self.program = None
        self.program_user = None
        self.last_shot = None

    # -- processes --

    def start(self, name, command, **options):
        log_file = open(os.path.join(self.folder, f"{name}.log"), "wb")
        process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log_file, stderr=subprocess.STDOUT,
                                   preexec_fn=die_with_parent, **options)
        log_file.close()
        self.processes.append((name, process))
        return process

    def close(self):
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=5)
        self.processes.clear()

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

    def start_program(self, workdir, user=None):
        """Starts noctarion in workdir, today fixed at FAKE_NOW; as user (uid, gid) when given."""
        home = self.make_home("program-home", user)
        env = self.environment(home)
        # libfaketime as the faketime command sets it up, started at FAKE_NOW and running on; the monotonic
        # clock of the timers stays real. The loader fills in $LIB.
        env["LD_PRELOAD"] = "/usr/$LIB/faketime/libfaketimeMT.so.1"
        env["FAKETIME"] = "@" + FAKE_NOW
        env["DONT_FAKE_MONOTONIC"] = "1"
        command = [self.arguments.program]
        if user:
            command = ["setpriv", f"--reuid={user[0]}", f"--regid={user[1]}", "--clear-groups", "--"] + command
        self.program = self.start("noctarion", command, cwd=workdir, env=env)
        self.program_user = user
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

    def screenshot(self):
        xwd = subprocess.run(["xwd", "-root", "-silent", "-display", self.display], capture_output=True,
                             check=True, timeout=30).stdout
        ppm = subprocess.run(["convert", "xwd:-", "-depth", "8", "ppm:-"], input=xwd, capture_output=True,
                             check=True, timeout=30).stdout
        self.last_shot = Image.from_ppm(ppm)
        return self.last_shot

    def click(self, x, y, button=1):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y))
        self.x("xdotool", "click", str(button))
        self.park_pointer()

    def park_pointer(self):
        """Moves the pointer to the screen's top left corner, outside the window, out of the pictures."""
        self.x("xdotool", "mousemove", "--sync", "0", "0")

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
    left, top = window.at(PICTURE_LEFT, PICTURE_TOP.get(number, 5))
    caption = window.at(*CAPTION_BOX[:2]) + CAPTION_BOX[2:]
    shares = []

    def shown():
        shares.append(differing_share(session.screenshot(), left, top, expected, exclude=caption))
        return shares[-1] < 0.002  # the nearest pictures (new Moon, 2 %) differ in 1.7 % of their pixels

    try:
        wait_until(f"Image{number} (index {index}) in the picture area", shown, timeout=20, interval=0.2)
    except Failure as failure:
        raise Failure(f"{failure}; {100 * min(shares):.1f}% of its pixels differed at best")
    log(f"{day}: the picture area shows Image{number}{' mirrored' if mirrored else ''} (index {index}), "
        f"{100 * shares[-1]:.2f}% of pixels off")


def calendar_cell(day, monday_first):
    """Client-area centre of a day's cell in the month grid (row 0 holds the weekday names)."""
    first_weekday = (calendar.weekday(day.year, day.month, 1) + 1) % 7  # 0 = Sunday
    first_column = (first_weekday + 6) % 7 if monday_first else first_weekday
    cell = day.day - 1 + first_column
    column, row = cell % 7, cell // 7 + 1
    left, top = CALENDAR[0] + column * 38, CALENDAR[1] + row * 18
    return left, top  # top left of the 37 x 17 cell


def check_day_click(session, window, pictures, old_day, new_day, monday_first):
    """Clicks a day of the grid; its cell takes the selection frame and the picture follows the day."""
    old_cell, new_cell = calendar_cell(old_day, monday_first), calendar_cell(new_day, monday_first)
    before = session.screenshot()
    frame_before = before.pixel(*window.at(old_cell[0], old_cell[1] + 8))
    window.click(new_cell[0] + 18, new_cell[1] + 8)
    log(f"clicked {new_day.day} in the grid")
    check_moon_picture(session, window, pictures, new_day)
    after = session.last_shot
    if after.pixel(*window.at(new_cell[0], new_cell[1] + 8)) != frame_before:
        raise Failure(f"the cell of {new_day} has no selection frame")
    if after.pixel(*window.at(old_cell[0], old_cell[1] + 8)) == frame_before:
        raise Failure(f"the cell of {old_day} still has the selection frame")
    log("the selection frame moved to the clicked day")


class MessageBoxes:
    """Reads a message box's text by comparing it with a box of the expected text that the helper shows."""

    def __init__(self, session):
        self.session = session

    def wait_box(self):
        return wait_until("a message box", lambda: self.session.program_running() and self.session.message_boxes())[0]

    def picture_of(self, box):
        _, left, top, width, height = box
        return self.session.screenshot().crop(left, top, width, height)

    def reference(self, text):
        session = self.session
        home = session.make_home("helper-home")
        helper = session.start("helper", [session.arguments.helper, "message-box", text],
                               env=session.environment(home))
        known = {window[0] for window in session.titled_windows()}

        def box():
            if helper.poll() is not None:
                raise Failure("the helper ended before showing its box")
            fresh = [w for w in session.message_boxes() if w[0] not in known]
            return fresh[0] if fresh else None

        window = wait_until("the helper's message box", box)
        time.sleep(0.2)  # the box's first paint follows its mapping
        picture = self.picture_of(window)
        session.press_return_in(window[0])
        helper.wait(timeout=10)
        return picture

    def expect(self, text):
        """Waits for the program's box, checks it shows text, closes it with Return."""
        session = self.session
        session.park_pointer()
        box = self.wait_box()
        shown = wait_until("the message box's first paint", lambda: self._painted(box), timeout=10)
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

    def _painted(self, box):
        # A mapped box may still be blank for a moment; it is painted when it holds more than one colour.
        picture = self.picture_of(box)
        return picture if len(set(picture.data[i:i + 3] for i in range(0, len(picture.data), 3 * 7))) > 2 else None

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


def settings_bytes(lines):
    return b"".join(line.encode("latin-1") + b"\r\n" for line in lines)


def check_file(path, expected_lines):
    with open(path, "rb") as file:
        saved = file.read()
    expected = settings_bytes(expected_lines)
    if saved != expected:
        raise Failure(f"{os.path.basename(path)} holds {saved!r}, expected {expected!r}")
    log(f"the saved file holds the twelve lines {' '.join(expected_lines)}")


def stop_program(session):
    """Ends the program where the window offers no Exit yet."""
    session.program.terminate()
    session.wait_program_exit()


# ---- The cases -----------------------------------------------------------------------------------------

def prepare(session, lines=None, content=None):
    workdir = os.path.join(session.folder, "work")
    os.makedirs(workdir)
    if lines is not None or content is not None:
        with open(os.path.join(workdir, "ncpref.ini"), "wb") as file:
            file.write(settings_bytes(lines) if content is None else content)
    return workdir


def case_session(session, pictures):
    """A prepared file: the window's title and size, the Moon of the day, a click on another day."""
    workdir = prepare(session, PREPARED_LINES)
    session.start_program(workdir)
    window = Window(session)
    check_title_and_size(session, window)
    check_moon_picture(session, window, pictures, TODAY)
    check_day_click(session, window, pictures, TODAY, TODAY.replace(day=28), monday_first=True)
    MessageBoxes(session).expect_none()
    stop_program(session)


def case_no_file(session, pictures):
    """No settings file: the load message comes first, then the window on the defaults."""
    workdir = prepare(session)
    session.start_program(workdir)
    MessageBoxes(session).expect(LOAD_FAILED)
    window = Window(session)
    check_title_and_size(session, window)
    check_moon_picture(session, window, pictures, TODAY)
    MessageBoxes(session).expect_none()
    stop_program(session)


def case_empty_file(session, pictures):
    """An empty settings file loads without a message; the window starts on the defaults."""
    workdir = prepare(session, content=b"")
    session.start_program(workdir)
    window = Window(session)
    MessageBoxes(session).expect_none(2)
    check_moon_picture(session, window, pictures, TODAY)
    stop_program(session)


def case_random_bytes(session, pictures):
    """A settings file of random bytes: start-up completes, the window shows the day."""
    content = random.Random(8).randbytes(4096)
    workdir = prepare(session, content=content)
    session.start_program(workdir)
    window = Window(session)
    MessageBoxes(session).expect_none(2)
    check_moon_picture(session, window, pictures, TODAY)
    stop_program(session)


CASES = {
    "Session": case_session,
    "NoFile": case_no_file,
    "EmptyFile": case_empty_file,
    "RandomBytes": case_random_bytes,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True, help="the noctarion executable")
    parser.add_argument("--helper", required=True, help="the noctarion_e2e_helper executable")
    parser.add_argument("--almanac", required=True, help="the noctarion-almanac executable")
    parser.add_argument("--resources", required=True, help="the resources folder of the source tree")
    parser.add_argument("--artifacts", help="folder for the screenshots and logs of a failed case")
    parser.add_argument("case", choices=sorted(CASES))
    arguments = parser.parse_args()

    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (make deps installs them)")
        return 77

    # ctest's timeout and ^C end the run through the clean-up below.
    def interrupted(number, frame):
        raise Failure(f"interrupted by signal {number}")
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGINT, interrupted)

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
        signal.signal(signal.SIGTERM, signal.SIG_DFL)
        signal.signal(signal.SIGINT, signal.SIG_DFL)
        session.close()
        subprocess.run(["chmod", "-R", "u+w", folder], check=False)
        shutil.rmtree(folder, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
