#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the .deb on a clean Debian 12 and removes it again: in a chroot made with
#   debootstrap --variant=minbase bookworm DIR
# `apt-get install ./noctarion_….deb` (fetching its dependencies), both programs run from it (the window
# offscreen for a few seconds, the almanac as text in a named zone and as PDF), then `apt-get remove`
# leaves none of the package's files or folders behind. Needs root and the network to Debian's archive; skipped (77) unless
# NOCTARION_TEST_CHROOT names the chroot. Arguments: the .deb, or the folder that holds it.
set -u -o pipefail
deb=$1
[ -d "$deb" ] && deb=$(ls "$deb"/noctarion_*.deb 2>/dev/null | head -1)
root=${NOCTARION_TEST_CHROOT:-}
if [ -z "$root" ]; then
    echo "skipped: NOCTARION_TEST_CHROOT names no debootstrap chroot"
    exit 77
fi
if [ ! -x "$root/usr/bin/apt-get" ] || [ "$(id -u)" != 0 ] || [ ! -f "$deb" ]; then
    echo "skipped: $root is no Debian chroot, not running as root, or no .deb at $1"
    exit 77
fi

fail() {
    echo "FAILED: $*"
    exit 1
}
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}

# A running system has /proc (the almanac finds its PDF writer through /proc/self/exe).
mounted=""
if ! mountpoint -q "$root/proc"; then
    mount -t proc proc "$root/proc" || fail "cannot mount /proc in $root"
    mounted=1
fi
trap '[ -n "$mounted" ] && umount "$root/proc"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
mkdir -p "$root/tmp/package"
cp "$deb" "$root/tmp/package/"
name=$(basename "$deb")
in_root dpkg-query -W noctarion >/dev/null 2>&1 && in_root apt-get remove -y noctarion >/dev/null

in_root apt-get update -qq || fail "apt-get update"
DEBIAN_FRONTEND=noninteractive in_root apt-get install -y -q "/tmp/package/$name" || fail "apt-get install"
in_root dpkg -L noctarion | sort >"$root/tmp/package/files"
echo "installed: $(wc -l <"$root/tmp/package/files") paths"

in_root noctarion --version | head -1 || fail "noctarion --version"
in_root noctarion-almanac --version | head -1 || fail "noctarion-almanac --version"
in_root man -w noctarion noctarion-almanac >/dev/null 2>&1 || echo "(man-db not in the chroot: pages not looked up)"
in_root sh -c 'cd /tmp/package && noctarion-almanac 2021-06 --lat 51.5N --lon 0.1W --zone Europe/London | head -3' ||
    fail "the almanac's text with a named zone (the tz database comes with the dependencies)"
in_root sh -c 'cd /tmp/package && noctarion-almanac 2021-06 --lat 51.5N --lon 0.1W --zone 1 --format pdf --output june.pdf' ||
    fail "the almanac's PDF"
head -c 5 "$root/tmp/package/june.pdf" | grep -q '%PDF-' || fail "june.pdf is no PDF"
echo "the almanac wrote a PDF of $(stat -c %s "$root/tmp/package/june.pdf") bytes"
# The window: offscreen, it must still run after three seconds (timeout ends it: status 124).
in_root sh -c 'mkdir -p -m 700 /tmp/package/window && cd /tmp/package/window && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp/package/window timeout 3 noctarion'
status=$?
[ "$status" -eq 124 ] || fail "the window ended with status $status within three seconds"
echo "the window ran until it was ended"

DEBIAN_FRONTEND=noninteractive in_root apt-get remove -y -q noctarion || fail "apt-get remove"
left=""
while read -r path; do
    # Folders the package shares with others stay; its files, and the folders of its own, go.
    if [ -L "$root$path" ] || [ -f "$root$path" ]; then
        left="$left $path"
    fi
done <"$root/tmp/package/files"
for folder in /usr/lib/noctarion /usr/share/doc/noctarion; do
    [ -e "$root$folder" ] && left="$left $folder"
done
state=$(in_root dpkg-query -W -f='${db:Status-Status}' noctarion 2>/dev/null)
rm -rf "$root/tmp/package"
[ -z "$left" ] || fail "left behind after apt-get remove:$left"
[ "$state" = "not-installed" ] || [ -z "$state" ] || fail "dpkg still knows the package as $state"
echo "removed: nothing of the package left"
