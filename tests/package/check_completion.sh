#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The almanac's bash completion, loaded into bash as bash-completion loads it, against the command's own
# --help: every option its list names is offered, and after each option every value its entry lists; zone
# names after --zone, file names and "-" after --output, and nothing after "--".
# Arguments: the completion file, the almanac.
set -u -o pipefail
# bash-completion sources the file inside a function.
load() {
    # shellcheck source=/dev/null
    source "$1"
}
load "$1"
almanac=$2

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

# The entries of --help's option list: "  --format text|csv|json|ics|pdf", "  -h, --help   print ...".
options=0
values=0
while IFS= read -r term; do
    read -r -a words <<<"${term//,/}"
    form=
    for word in "${words[@]}"; do
        if [[ $word == -* ]]; then
            expect "$word" "$word"
            expect "$word" "${word:0:3}"
            options=$((options + 1))
        else
            form=$word
        fi
    done
    IFS='|' read -r -a listed <<<"$form"
    for value in "${listed[@]}"; do
        [[ $value == *[[:upper:]]* ]] && continue # a placeholder
        expect "$value" "${words[0]}" ""
        expect "$value" "${words[0]}" "${value:0:1}"
        values=$((values + 1))
    done
done < <("$almanac" --help | awk '/^Options:/ { on = 1; next } on && /^$/ { exit } on && /^  -/ {
    sub(/^  /, ""); sub(/  .*/, ""); print }')
if [ "$options" -lt 15 ] || [ "$values" -lt 12 ]; then
    echo "FAILED: --help lists $options options and $values values; its list was not read"
    status=1
fi

[ -r /usr/share/zoneinfo/tzdata.zi ] && expect "Europe/London" --zone Europe/Lon
expect "-" --output ""
expect_none 2020-01 -- --f
expect_none --lat ""
expect_none --place Lon
[ "$status" -eq 0 ] && echo "completion: the $options options and $values values --help lists, zones, files"
exit "$status"
