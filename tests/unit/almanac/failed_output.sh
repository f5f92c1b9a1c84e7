#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every output of the almanac, the help text included, reports a failed write on standard error and exits 1:
# to a full device and to a closed standard output.
almanac="$1"
status=0
check() {  # check DESCRIPTION EXIT-CODE STDERR-FILE
    if [ "$2" -ne 1 ] || ! grep -q "the output could not be written" "$3"; then
        echo "FAIL: $1: exit $2, stderr: $(cat "$3")"
        status=1
    fi
}
err=$(mktemp)
trap 'rm -f "$err"' EXIT
while read -r args; do
    # shellcheck disable=SC2086
    "$almanac" $args >/dev/full 2>"$err"; check "$args >/dev/full" $? "$err"
    # shellcheck disable=SC2086
    "$almanac" $args >&- 2>"$err"; check "$args >&-" $? "$err"
done <<'CASES'
--help
2000-01-01 --phase-only --lat 0 --lon 0 --zone 0
2000-01 --lat 51.5 --lon 0 --zone 0 --format json
1700-01-01..2500-12-31 --phase-only --format csv --lat 0 --lon 0 --zone 0
2020-06 --format text --lat 0 --lon 0 --zone 0
CASES
exit $status
