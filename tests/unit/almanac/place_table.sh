#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The almanac as installed finds its table of places in ../share/noctarion/ beside its bin/; a missing,
# truncated or foreign table gives its reason and exit code 2, and --lat/--lon runs need no table.
# Arguments: the almanac, the places.bin the build made.
almanac="$1"
table="$2"
status=0
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
mkdir -p "$prefix/bin" "$prefix/share/noctarion"
cp "$almanac" "$prefix/bin/noctarion-almanac"
run() {  # run DESCRIPTION EXIT-CODE TEXT-EXPECTED ARGS...
    description=$1 code=$2 expected=$3
    shift 3
    output=$(cd "$prefix" && "$prefix/bin/noctarion-almanac" 2021-06-21 "$@" 2>&1)
    actual=$?
    if [ "$actual" -ne "$code" ] || ! printf '%s' "$output" | grep -qF -- "$expected"; then
        echo "FAIL: $description: exit $actual, output: $output"
        status=1
    fi
}
cp "$table" "$prefix/share/noctarion/places.bin"
run "installed" 0 "39.802°N  89.644°W  zone America/Chicago" --place "Springfield, IL, US"
rm "$prefix/share/noctarion/places.bin"
run "missing" 2 "cannot be read: No such file or directory" --place Tromso
run "missing, --lat and --lon" 0 "69.650°N  18.960°E" --lat 69.65 --lon 18.96 --zone 1
head -c 100000 "$table" >"$prefix/share/noctarion/places.bin"
run "truncated" 2 "is truncated (100000 of" --place Tromso
head -c 4096 /dev/zero | tr "\\0" "z" >"$prefix/share/noctarion/places.bin"
run "not a table" 2 "is not a table of places" --place Tromso
exit $status
