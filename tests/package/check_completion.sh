#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The almanac's bash completion, loaded into bash as bash-completion loads it: what it offers after each
# option, and nothing after "--". Argument: the completion file.
set -u -o pipefail
# shellcheck source=/dev/null
source "$1"

# The words offered for the command line "$@", the last word being the one completed.
offered() {
    COMP_WORDS=(noctarion-almanac "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _noctarion_almanac
    printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
}

status=0
expect() {
    local wanted=$1
    shift
    local got
    got=$(offered "$@")
    if [[ " $got" != *" $wanted "* ]]; then
        echo "FAILED: after '$*' expected '$wanted' among: $got"
        status=1
    fi
}
expect_none() {
    local got
    got=$(offered "$@")
    if [ -n "${got// /}" ]; then
        echo "FAILED: after '$*' expected nothing, got: $got"
        status=1
    fi
}

expect "csv" --format ""
expect "pdf" --format p
expect "letter" --paper ""
expect "local" --day l
expect "path" --with p
expect "--step" --st
expect "--phase-only" --ph
expect "--version" --v
expect "local" --zone lo
[ -r /usr/share/zoneinfo/tzdata.zi ] && expect "Europe/London" --zone Europe/Lon
expect_none 2020-01 -- --f
expect_none --lat ""
[ "$status" -eq 0 ] && echo "completion: options, formats, papers, day rules and zone names"
exit "$status"
