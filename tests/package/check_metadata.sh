#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What desktops and software centres read, through their own validators: the menu entry with
# desktop-file-validate (no error, warning or hint), the AppStream metadata with appstreamcli validate
# --strict, the manual pages with man --warnings (groff must not complain). Exits 77 (skipped) where the
# validator of the case is missing.
# Arguments: entry|metainfo|manual, then the files.
set -u -o pipefail
what=$1
shift

need() {
    if ! command -v "$1" >/dev/null 2>&1; then
        echo "skipped: $1 is not installed (make deps installs it)"
        exit 77
    fi
}

status=0
for file in "$@"; do
    case $what in
    entry)
        need desktop-file-validate
        output=$(desktop-file-validate "$file" 2>&1) || status=1
        ;;
    metainfo)
        need appstreamcli
        output=$(appstreamcli validate --strict --no-net --no-color "$file" 2>&1) || status=1
        ;;
    manual)
        need man
        output=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null) || status=1
        ;;
    *)
        echo "unknown case $what"
        exit 2
        ;;
    esac
    echo "$file:"
    [ -n "$output" ] && echo "$output"
    # desktop-file-validate and man say nothing of a file without faults.
    if [ "$what" != metainfo ] && [ -n "$output" ]; then
        status=1
    fi
done
[ "$status" -eq 0 ] || echo "FAILED"
exit "$status"
