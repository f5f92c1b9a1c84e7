# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end scripts share: a private Xvfb that reports its own display, and ending a process."""

import os
import subprocess


def start_xvfb(screen, log, options=()):
    """Starts Xvfb with one screen of (width, height) on a free display, with further options (-noreset keeps
    what was set on the root window once its last client has gone); returns the process and ":N"."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{screen[0]}x{screen[1]}x24",
                             "-nolisten", "tcp", *options], pass_fds=[write_end], stdout=log, stderr=log,
                            stdin=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            os.close(read_end)
            xvfb.kill()
            xvfb.wait()
            raise RuntimeError("Xvfb did not report its display")
        number += chunk
    os.close(read_end)
    return xvfb, ":" + number.decode().strip()


def end(process, timeout=10):
    """Asks a process to end, and kills it if it has not ended after timeout seconds."""
    process.terminate()
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
