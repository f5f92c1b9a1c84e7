#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's command line as a user meets it, on the real program without any display it could reach:
# each case's arguments and environment, the exit status, and the first line it prints (standard output
# and error together), and a line it must hold. No case may open a window or abort. Argument: the program.
set -u -o pipefail
program=$1
status=0

# arguments | environment (besides no display) | status | first line | another line, if any
cases=(
    "--help||0|Usage: noctarion [--desktop]|Noctarion home page: <https://www.example.org>"
    "-h||0|Usage: noctarion [--desktop]|"
    "--he||0|Usage: noctarion [--desktop]|"
    "--help --bogus||0|Usage: noctarion [--desktop]|"
    "--version --and-more||0|noctarion (Noctarion) |"
    "--vers||0|noctarion (Noctarion) |"
    "--bogus||2|noctarion: unrecognized option '--bogus'|Try 'noctarion --help' for more information."
    "--bogus --help||2|noctarion: unrecognized option '--bogus'|"
    "--help=x||2|noctarion: option '--help' doesn't allow an argument|Try 'noctarion --help' for more information."
    "--desktop=yes||2|noctarion: option '--desktop' doesn't allow an argument|"
    "-x||2|noctarion: invalid option -- 'x'|Try 'noctarion --help' for more information."
    "today||2|noctarion: extra operand 'today'|"
    "-- --help||2|noctarion: extra operand '--help'|"
    "--desktop -platform offscreen||2|noctarion: invalid option -- 'p'|"
    "||1|noctarion: cannot open the window: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)|"
    "--desktop|XDG_CONFIG_HOME=@/config|1|noctarion: cannot open the window: no display|"
    "|DISPLAY=:65000|1|noctarion: cannot open the window: the display does not answer (DISPLAY=:65000)|"
    "|QT_QPA_PLATFORM=none-such|1|noctarion: cannot open the window: the window system 'none-such'|"
)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for entry in "${cases[@]}"; do
    IFS='|' read -r arguments environment expected first other <<<"$entry"
    read -r -a words <<<"$arguments"
    read -r -a settings <<<"${environment//@/$work}"
    output=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u NOCTARION_SETTINGS \
        XDG_RUNTIME_DIR="$work" "${settings[@]}" "$program" "${words[@]}" 2>&1)
    got=$?
    # Qt's own warnings about the display come before our line.
    mine=$(grep -v '^qt\.' <<<"$output" | head -1)
    if [ "$got" -ne "$expected" ] || [[ "$mine" != "$first"* ]] || { [ -n "$other" ] && ! grep -qF "$other" <<<"$output"; }; then
        echo "FAILED: noctarion $arguments ($environment): status $got (expected $expected), printed:"
        head -5 <<<"$output"
        status=1
    fi
done
# --desktop made the settings folder, readable by its owner alone, before the display was looked for.
[ "$(stat -c %a "$work/config/noctarion" 2>/dev/null)" = 700 ] ||
    { echo "FAILED: --desktop made no settings folder 0700 in XDG_CONFIG_HOME"; status=1; }
[ "$status" -eq 0 ] && echo "${#cases[@]} command lines: each status and message as expected"
exit "$status"
