#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The comparison with zoneinfo (against_zoneinfo.py) over slim zone files: zic writes the system's tz
# database anew with "-b slim", which lists each zone's changes only up to its last change of rule and
# leaves the rest to the rule at the file's end, and a private mount puts that tree in the place of
# /usr/share/zoneinfo for the probe and Python alike. Skipped (77) where no private mount can be made.
# Usage: slim_files.sh ZONE_PROBE
set -eu
probe=$1
here=$(cd "$(dirname "$0")" && pwd)
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
command -v zic >/dev/null && [ -f /usr/share/zoneinfo/tzdata.zi ] || { echo "no zic or tzdata.zi: skipped"; exit 77; }
zic -b slim -d "$tree" /usr/share/zoneinfo/tzdata.zi
cp /usr/share/zoneinfo/tzdata.zi /usr/share/zoneinfo/*.tab "$tree"/
unshare -m --propagation private true 2>/dev/null || { echo "no private mount here: skipped"; exit 77; }
exec unshare -m --propagation private sh -c '
    mount --bind "$1" /usr/share/zoneinfo || exit 77
    exec /usr/bin/python3 "$2/against_zoneinfo.py" "$3"' sh "$tree" "$here" "$probe"
