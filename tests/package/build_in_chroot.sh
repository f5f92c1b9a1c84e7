#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the source package on a clean Debian 12 as a distribution's build daemon does: in a chroot made
# with
#   debootstrap --variant=buildd bookworm DIR
# the .dsc is unpacked, its Build-Depends installed from Debian's archive (and nothing else), and
# `dpkg-buildpackage -us -uc` builds it; the .deb must be the same byte for byte as the one built here.
# Needs root and the network to Debian's archive; skipped (77) unless NOCTARION_TEST_CHROOT names the
# chroot. Argument: the folder of the package built here (packaging/make-package.sh build).
set -u -o pipefail
built=$1
root=${NOCTARION_TEST_CHROOT:-}
if [ -z "$root" ]; then
    echo "skipped: NOCTARION_TEST_CHROOT names no debootstrap chroot"
    exit 77
fi
dsc=$(ls "$built"/noctarion_*.dsc 2>/dev/null | head -1)
if [ ! -x "$root/usr/bin/apt-get" ] || [ "$(id -u)" != 0 ] || [ -z "$dsc" ]; then
    echo "skipped: $root is no Debian chroot, not running as root, or no source package in $built"
    exit 77
fi
fail() {
    echo "FAILED: $*"
    exit 1
}
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
mounted=""
if ! mountpoint -q "$root/proc"; then
    mount -t proc proc "$root/proc" || fail "cannot mount /proc in $root"
    mounted=1
fi
trap '[ -n "$mounted" ] && umount "$root/proc"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null
work=/tmp/noctarion-build
rm -rf "${root:?}$work" && mkdir -p "$root$work"
cp "$dsc" "$built"/noctarion_*.tar.xz "$root$work/" || fail "cannot copy the source package"
name=$(basename "$dsc")
version=${name#noctarion_}
version=${version%.dsc}
in_root apt-get update -qq || fail "apt-get update"
in_root sh -c "cd $work && dpkg-source -x $name source" >/dev/null || fail "dpkg-source -x"
in_root apt-get build-dep -y -q "$work/source" >"$root$work/build-dep.log" 2>&1 ||
    { tail -20 "$root$work/build-dep.log"; fail "apt-get build-dep"; }
echo "installed the Build-Depends: $(grep -c '^Setting up' "$root$work/build-dep.log") packages"
started=$(date +%s)
in_root sh -c "cd $work/source && DEB_BUILD_OPTIONS=parallel=${JOBS:-4} dpkg-buildpackage -us -uc" \
    >"$root$work/build.log" 2>&1 || { tail -30 "$root$work/build.log"; fail "dpkg-buildpackage"; }
echo "dpkg-buildpackage -us -uc: built in $(($(date +%s) - started)) s"
for deb in "$built"/noctarion*_"$version"_*.deb; do
    cmp "$deb" "$root$work/$(basename "$deb")" || fail "$(basename "$deb") differs from the one built here"
done
echo "the chroot's packages are the same byte for byte as the ones built here"
