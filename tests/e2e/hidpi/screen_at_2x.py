#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window on screens of twice the pixels per point (QT_SCALE_FACTOR=2, or a desktop at 200 %: Xft.dpi 192),
each under a private Xvfb, on the day of a full Moon. Where the window fits the screen less its panels at 2x it
is drawn at 2x, from the pictures made at twice the size (not the 1x pictures doubled); where it does not, at
the largest of 1.5x and 1.25x that fits, the 2x pictures scaled down and sharp, and it lies wholly on the
screen. The four-hourly restart's new copy meets the environment the first was given, and decides the same.
Exit 0: passed; 1: failed; 77: a tool is missing."""

import argparse
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_display import end, start_xvfb  # noqa: E402

CLIENT = (799, 479)
FAKE_NOW = "2020-07-05 12:00:00"
FAKETIME = {"LD_PRELOAD": "/usr/$LIB/faketime/libfaketimeMT.so.1", "FAKETIME": f"@{FAKE_NOW}",
            "DONT_FAKE_MONOTONIC": "1", "TZ": "UTC"}
# Every clock a thousand times fast, the monotonic one too: the restart comes 14.4 s after start-up.
FAST_CLOCK = {"LD_PRELOAD": FAKETIME["LD_PRELOAD"], "FAKETIME": f"@{FAKE_NOW} x1000", "TZ": "UTC"}
SETTINGS = ["59", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"]
# Regions of the client area in points: the Moon picture, the world map.
REGIONS = {"Moon picture": (5, 5, 300, 300), "world map": (311, 235, 360, 180)}


@dataclass
class Case:
    name: str
    screen: tuple
    environment: dict     # the scale the desktop asks for through the toolkit's variable
    xft_dpi: int          # or the desktop's Xft.dpi resource (0: none)
    work_area: tuple      # the area the panels leave (x, y, width, height), or None: the whole screen
    scale: float          # the scale the window is drawn at
    pictures: bool = False  # the pictures are held against the window at 1x
    restart: bool = False   # the restart's new copy is checked


CASES = [
    Case("1920 x 1080 less a panel, QT_SCALE_FACTOR=2", (1920, 1080), {"QT_SCALE_FACTOR": "2"}, 0,
         (0, 27, 1920, 1053), 2.0, pictures=True),
    Case("1366 x 768, QT_SCALE_FACTOR=2", (1366, 768), {"QT_SCALE_FACTOR": "2"}, 0, None, 1.5, pictures=True,
         restart=True),
    Case("1366 x 768, Xft.dpi 192", (1366, 768), {}, 192, None, 1.5),
    Case("1280 x 1024, QT_SCALE_FACTOR=2", (1280, 1024), {"QT_SCALE_FACTOR": "2"}, 0, None, 1.5),
    Case("1280 x 1024 less a panel of 324 rows, Xft.dpi 192", (1280, 1024), {}, 192, (0, 324, 1280, 700), 1.25),
]


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


class Picture:
    """An 8-bit grey picture, read through ImageMagick, optionally cropped and resized first."""

    def __init__(self, path, crop=None, resize=None):
        command = ["convert", path]
        if crop:
            x, y, w, h = crop
            command += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        if resize:
            command += ["-resize", f"{resize[0]}x{resize[1]}!"]
        blob = subprocess.run(command + ["-colorspace", "Gray", "-depth", "8", "gray:-"], check=True,
                              capture_output=True, timeout=30).stdout
        self.width, self.height = resize or ((crop[2], crop[3]) if crop else self.size_of(path))
        self.data = blob

    @staticmethod
    def size_of(path):
        out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True).stdout
        return tuple(int(v) for v in out.split())

    def at(self, x, y):
        return self.data[y * self.width + x]


def mean_difference(one, other):
    return sum(abs(a - b) for a, b in zip(one.data, other.data)) / len(one.data)


def detailed_block_share(large):
    """Share of the 2 x 2 blocks whose four pixels are not all alike (a doubled 1x picture has none)."""
    detailed = blocks = 0
    for y in range(0, large.height - 1, 2):
        for x in range(0, large.width - 1, 2):
            values = (large.at(x, y), large.at(x + 1, y), large.at(x, y + 1), large.at(x + 1, y + 1))
            blocks += 1
            if max(values) - min(values) > 8:
                detailed += 1
    return detailed / blocks


def sharpness(picture):
    """Mean grey step between horizontally neighbouring pixels."""
    data, width = picture.data, picture.width
    steps = sum(abs(data[i + 1] - data[i]) for i in range(len(data) - 1) if (i + 1) % width)
    return steps / (picture.height * (width - 1))


def device(value, scale):
    return int(math.floor(value * scale + 0.5))


def x_tool(display, *command, check=False):
    result = subprocess.run(list(command), env={"PATH": os.environ.get("PATH", ""), "DISPLAY": display},
                            capture_output=True, timeout=30)
    if check and result.returncode != 0:
        raise Failure(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout.decode(errors="replace")


def main_windows(display, size):
    """The shown windows titled Noctarion of the given size: (id, x, y) each."""
    found = []
    for line in x_tool(display, "xdotool", "search", "--onlyvisible", "--name", "Noctarion").split():
        values = {}
        for row in x_tool(display, "xwininfo", "-id", line).splitlines():
            if ":" in row:
                key, _, value = row.strip().partition(":")
                values[key] = value.strip()
        if (values.get("Width"), values.get("Height")) == (str(size[0]), str(size[1])):
            found.append((int(line), int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])))
    return found


def window_pid(display, window):
    out = x_tool(display, "xprop", "-id", str(window), "_NET_WM_PID")
    return int(out.rsplit("=", 1)[1]) if "=" in out else None


class Display:
    """A private Xvfb of one screen, with the desktop's Xft.dpi and panels set on its root window."""

    def __init__(self, case, workdir):
        self.log = open(os.path.join(workdir, "xvfb.log"), "ab")
        self.xvfb, self.name = start_xvfb(case.screen, self.log, ["-noreset"])
        if case.xft_dpi:
            subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {case.xft_dpi}\n".encode(), check=True,
                           env={"PATH": os.environ.get("PATH", ""), "DISPLAY": self.name}, timeout=30)
        if case.work_area:
            x_tool(self.name, "xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
                   ", ".join(str(v) for v in case.work_area), check=True)

    def close(self):
        end(self.xvfb)
        self.log.close()


def start(program, display, workdir, environment, clock, name):
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": workdir, "DISPLAY": display,
           "XDG_RUNTIME_DIR": workdir, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "xcb",
           **clock, **environment}
    log = open(os.path.join(workdir, f"{name}.log"), "wb")
    return subprocess.Popen([program], cwd=workdir, env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT), log


def wait_for_window(display, size, what, timeout=20, not_of=None):
    """A window of the size, made by any process but `not_of` (window ids are used again)."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        windows = [w for w in main_windows(display, size) if not_of is None or window_pid(display, w[0]) != not_of]
        if windows:
            return windows[0]
        time.sleep(0.2)
    raise Failure(f"no window of {size[0]} x {size[1]} {what}")


def shoot(program, display, workdir, environment, scale, name):
    """Starts the program, waits for its window of the size at `scale` and until the picture has stopped
    stepping; the shot and the window's position."""
    process, log = start(program, display, workdir, environment, FAKETIME, name)
    try:
        size = (device(CLIENT[0], scale), device(CLIENT[1], scale))
        window = wait_for_window(display, size, f"at {scale}x ({name})")
        # The picture steps from the new Moon to the full Moon in 1.5 s: shots until two in a row show the
        # same Moon picture.
        path = os.path.join(workdir, f"{name}.png")
        x, y, w, h = REGIONS["Moon picture"]
        moon = (device(x, scale), device(y, scale), device(w, scale), device(h, scale))
        previous = None
        deadline = time.monotonic() + 30
        while True:
            time.sleep(0.5)
            xwd = subprocess.run(["xwd", "-id", str(window[0]), "-silent", "-display", display], check=True,
                                 capture_output=True, timeout=30).stdout
            subprocess.run(["convert", "xwd:-", path], input=xwd, check=True, timeout=30)
            shown = Picture(path, moon).data
            if shown == previous:
                return path, window[1], window[2]
            if time.monotonic() > deadline:
                raise Failure(f"the Moon picture at {scale}x did not come to rest")
            previous = shown
    finally:
        end(process)
        log.close()


def check_pictures(single, scaled, scale):
    """The pictures of the window at `scale` show what they show at 1x, drawn from the 2x pictures."""
    for region, (x, y, w, h) in REGIONS.items():
        small = Picture(single, (x, y, w, h))
        crop = (device(x, scale), device(y, scale), device(w, scale), device(h, scale))
        reduced = Picture(scaled, crop, resize=(w, h))
        difference = mean_difference(reduced, small)
        check(difference < 12, f"the {region} at {scale}x shows what it shows at 1x (mean difference "
                               f"{difference:.1f})")
        large = Picture(scaled, crop)
        if scale == 2:
            share = detailed_block_share(large)
            check(share > 0.05, f"the {region} at 2x has detail within its 2 x 2 blocks ({share:.0%} of them)")
        else:
            # Drawn from the 2x picture it is sharper than the 1x picture enlarged would be.
            enlarged = Picture(single, (x, y, w, h), resize=(crop[2], crop[3]))
            ratio = sharpness(large) / sharpness(enlarged)
            check(ratio > 1.1, f"the {region} at {scale}x is sharper than the 1x picture enlarged "
                               f"({ratio:.2f} x its steps)")


def check_restart(program, display, workdir, case, area):
    """The restart's new copy is started with the variable as the first copy was given it, and again draws
    the window at the scale that fits."""
    size = (device(CLIENT[0], case.scale), device(CLIENT[1], case.scale))
    process, log = start(program, display, workdir, case.environment, FAST_CLOCK, "restart")
    try:
        wait_for_window(display, size, "before the restart")
        status = process.wait(timeout=90)
        check(status == 0, f"the four-hour timer ended the first copy with status {status}")
        window = wait_for_window(display, size, "from the restarted copy", timeout=30, not_of=process.pid)
        pid = window_pid(display, window[0])
        if pid is None:
            raise Failure("the restarted copy's window names no process")
        try:
            with open(f"/proc/{pid}/environ", "rb") as file:
                environment = dict(entry.split(b"=", 1) for entry in file.read().split(b"\0") if b"=" in entry)
        finally:
            os.kill(pid, 15)
        given = {k.encode(): v.encode() for k, v in case.environment.items()}
        scale_variables = {k: v for k, v in environment.items() if k.startswith(b"QT_") and b"SCALE" in k}
        check(scale_variables == given, f"the restarted copy was given {scale_variables}, as the first was")
        check_inside(window, size, area, "the restarted copy's window")
    finally:
        if process.poll() is None:
            end(process)
        log.close()


def check_inside(window, size, area, what):
    _, x, y = window
    ax, ay, aw, ah = area
    check(ax <= x and ay <= y and x + size[0] <= ax + aw and y + size[1] <= ay + ah,
          f"{what} ({size[0]} x {size[1]} at {x},{y}) lies within the area {aw} x {ah} at {ax},{ay}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", help="folder for the shots of a failed run")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd", "xwininfo", "xprop", "xrdb", "convert", "identify"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return 77
    program = os.path.abspath(arguments.program)
    workdir = tempfile.mkdtemp(prefix="noctarion-2x-")
    os.chmod(workdir, 0o700)
    with open(os.path.join(workdir, "ncpref.ini"), "w", newline="") as settings:
        settings.write("".join(line + "\r\n" for line in SETTINGS))
    failed = False
    single = None
    try:
        for case in CASES:
            print(f"-- {case.name}")
            display = Display(case, workdir)
            try:
                area = case.work_area or (0, 0, *case.screen)
                name = f"case-{CASES.index(case)}"
                if case.pictures and not single:
                    single, _, _ = shoot(program, display.name, workdir, {}, 1, "at-1x")
                scaled, x, y = shoot(program, display.name, workdir, case.environment, case.scale, name)
                size = (device(CLIENT[0], case.scale), device(CLIENT[1], case.scale))
                check_inside((0, x, y), size, area, f"at {case.scale}x the window")
                if case.pictures:
                    check_pictures(single, scaled, case.scale)
                if case.restart:
                    check_restart(program, display.name, workdir, case, area)
            finally:
                display.close()
        return 0
    except Failure as failure:
        failed = True
        print(f"FAILED: {failure}")
        return 1
    finally:
        if failed and arguments.artifacts:
            os.makedirs(arguments.artifacts, exist_ok=True)
            for name in os.listdir(workdir):
                shutil.copy(os.path.join(workdir, name), arguments.artifacts)
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
