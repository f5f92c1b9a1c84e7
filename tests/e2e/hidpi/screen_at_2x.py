#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window on a screen of twice the pixels per point, held against the same window at 1x: the program runs
under a private 1280 x 1024 Xvfb once as it is and once with QT_SCALE_FACTOR=2, on the day of a full Moon.
At 2x the window must open with its top left corner on the screen (it does not fit: 1598 x 958 pixels less
the screen's 1024 rows), show the same pictures as at 1x, and draw them from the pictures made at twice the
size, not from the 1x pictures doubled pixel by pixel. Exit 0: passed; 1: failed; 77: a tool is missing."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from private_display import end, start_xvfb  # noqa: E402

SCREEN = (1280, 1024)
CLIENT = (799, 479)
FAKETIME = {"LD_PRELOAD": "/usr/$LIB/faketime/libfaketimeMT.so.1", "FAKETIME": "@2020-07-05 12:00:00",
            "DONT_FAKE_MONOTONIC": "1", "TZ": "UTC"}
SETTINGS = ["59", "199", "0", "12", "0", "0", "0", "00", "00", "0", "0", "0"]
# Regions of the client area in points: the Moon picture, the world map.
REGIONS = {"Moon picture": (5, 5, 300, 300), "world map": (311, 235, 360, 180)}


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


class Picture:
    """An 8-bit grey picture, read through ImageMagick."""

    def __init__(self, path, crop=None):
        command = ["convert", path]
        if crop:
            x, y, w, h = crop
            command += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        blob = subprocess.run(command + ["-colorspace", "Gray", "-depth", "8", "gray:-"], check=True,
                              capture_output=True, timeout=30).stdout
        self.width, self.height = (crop[2], crop[3]) if crop else self.size_of(path)
        self.data = blob

    @staticmethod
    def size_of(path):
        out = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True).stdout
        return tuple(int(v) for v in out.split())

    def at(self, x, y):
        return self.data[y * self.width + x]


def mean_difference_halved(large, small):
    """Mean grey difference between the small picture and the large one averaged over 2 x 2 blocks."""
    total = 0
    for y in range(small.height):
        for x in range(small.width):
            block = (large.at(2 * x, 2 * y) + large.at(2 * x + 1, 2 * y) + large.at(2 * x, 2 * y + 1)
                     + large.at(2 * x + 1, 2 * y + 1)) / 4
            total += abs(block - small.at(x, y))
    return total / (small.width * small.height)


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




def x_tool(display, *command):
    return subprocess.run(list(command), env={"PATH": os.environ.get("PATH", ""), "DISPLAY": display},
                          capture_output=True, timeout=30).stdout.decode(errors="replace")


def main_window(display, size):
    for line in x_tool(display, "xdotool", "search", "--onlyvisible", "--name", "Noctarion").split():
        info = x_tool(display, "xwininfo", "-id", line)
        values = {}
        for row in info.splitlines():
            if ":" in row:
                key, _, value = row.strip().partition(":")
                values[key] = value.strip()
        if (values.get("Width"), values.get("Height")) == (str(size[0]), str(size[1])):
            return int(line), int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    return None


def shoot(program, display, workdir, scale, name):
    """Starts the program at a scale, waits until the picture has stopped stepping, saves a shot."""
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": workdir, "DISPLAY": display,
           "XDG_RUNTIME_DIR": workdir, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "QT_QPA_PLATFORM": "xcb",
           **FAKETIME}
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    log = open(os.path.join(workdir, f"{name}.log"), "wb")
    process = subprocess.Popen([program], cwd=workdir, env=env, stdin=subprocess.DEVNULL, stdout=log,
                               stderr=subprocess.STDOUT)
    try:
        size = (CLIENT[0] * scale, CLIENT[1] * scale)
        deadline = time.monotonic() + 20
        window = None
        while not window and time.monotonic() < deadline:
            time.sleep(0.2)
            window = main_window(display, size)
        if not window:
            raise Failure(f"no main window of {size[0]} x {size[1]} at scale {scale}")
        # The picture steps from the new Moon to the full Moon in 1.5 s: shots until two in a row show the
        # same Moon picture.
        path = os.path.join(workdir, f"{name}.png")
        x, y, w, h = REGIONS["Moon picture"]
        moon = (x * scale, y * scale, w * scale, h * scale)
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
                raise Failure(f"the Moon picture at scale {scale} did not come to rest")
            previous = shown
    finally:
        end(process)
        log.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--artifacts", help="folder for the shots of a failed run")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "xdotool", "xwd", "xwininfo", "convert", "identify"):
        if not shutil.which(tool):
            print(f"skipped: {tool} is not installed")
            return 77
    workdir = tempfile.mkdtemp(prefix="noctarion-2x-")
    with open(os.path.join(workdir, "ncpref.ini"), "w", newline="") as settings:
        settings.write("".join(line + "\r\n" for line in SETTINGS))
    xvfb_log = open(os.path.join(workdir, "xvfb.log"), "wb")
    xvfb, display = start_xvfb(SCREEN, xvfb_log)
    failed = False
    try:
        single, x1, y1 = shoot(os.path.abspath(arguments.program), display, workdir, 1, "at-1x")
        double, x2, y2 = shoot(os.path.abspath(arguments.program), display, workdir, 2, "at-2x")
        check(x1 >= 0 and y1 >= 0, f"at 1x the window opens at {x1},{y1}, on the screen")
        check(0 <= x2 < SCREEN[0] and 0 <= y2 < SCREEN[1], f"at 2x its top left corner {x2},{y2} is on the screen")
        # The shot at 2x holds what lies on the screen: the window runs past its right edge.
        shown_width, shown_height = Picture.size_of(double)
        for region, (x, y, w, h) in REGIONS.items():
            w = min(w, shown_width // 2 - x)
            h = min(h, shown_height // 2 - y)
            small = Picture(single, (x, y, w, h))
            large = Picture(double, (2 * x, 2 * y, 2 * w, 2 * h))
            difference = mean_difference_halved(large, small)
            check(difference < 12, f"the {region} at 2x shows what it shows at 1x (mean difference {difference:.1f})")
            share = detailed_block_share(large)
            check(share > 0.05, f"the {region} at 2x has detail within its 2 x 2 blocks ({share:.0%} of them)")
        return 0
    except Failure as failure:
        failed = True
        print(f"FAILED: {failure}")
        return 1
    finally:
        end(xvfb)
        xvfb_log.close()
        if failed and arguments.artifacts:
            os.makedirs(arguments.artifacts, exist_ok=True)
            for name in os.listdir(workdir):
                shutil.copy(os.path.join(workdir, name), arguments.artifacts)
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
