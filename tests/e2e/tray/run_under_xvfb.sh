#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under a private X server (Xvfb) with a tray host (trayer), bounded in time, and
# ends both afterwards. Exits 77 (skipped) when the X tools are not installed.
set -u -o pipefail
program=$1
shift

for tool in Xvfb trayer xwininfo xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (make deps installs it)"
        exit 77
    fi
done

workdir=$(mktemp -d)
x_pid=""
tray_pid=""
cleanup() {
    for pid in $tray_pid $x_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display number itself and writes it to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
x_pid=$!
for _ in $(seq 100); do
    [ -s "$workdir/display" ] && break
    sleep 0.1
done
if [ ! -s "$workdir/display" ]; then
    echo "Xvfb did not start:"
    cat "$workdir/xvfb.log"
    exit 1
fi
export DISPLAY=":$(head -n 1 "$workdir/display")"

trayer --edge bottom --align right --widthtype request --height 24 >"$workdir/trayer.log" 2>&1 &
tray_pid=$!

mkdir -m 700 "$workdir/runtime"
# No session bus: the icon goes to the X tray host, not to a desktop's notifier service.
env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$workdir/runtime" QT_QPA_PLATFORM=xcb \
    timeout --kill-after=5 60 "$program" "$@" 2>&1 | tee "$workdir/output"
status=$?
if [ "$status" -eq 0 ] && grep -q '^\[  SKIPPED \]' "$workdir/output"; then
    exit 77
fi
exit "$status"
