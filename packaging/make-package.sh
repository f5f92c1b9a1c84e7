#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution builds it, from debian/ with dpkg-buildpackage, in a clean copy of
# the repository's last commit (with the uncommitted changes of its tracked files):
#   packaging/make-package.sh build OUT     OUT/ gets the source package (.dsc, the upstream tarball
#                                           without debian/, the debian tarball), the .deb and its
#                                           -dbgsym, the build's log and lintian's full report
#   packaging/make-package.sh again OUT     builds once more in OUT.again/, in another folder, later, in
#                                           another time zone, language and umask, and compares:
#                                           every file of the source and binary packages must be the same
#                                           byte for byte
# SOURCE_DATE_EPOCH is the time of debian/changelog's last entry unless set, as dpkg-buildpackage takes it
# for a build from the source package alone: the archives' times, the resource compiler's and the source
# tarballs' come from it, so that a distribution's build of the .dsc gives the same .deb too. JOBS
# (default 4) is the build's parallelism.
set -u -o pipefail
mode=${1:-}
out=${2:-}
if [ -z "$out" ] || { [ "$mode" != build ] && [ "$mode" != again ]; }; then
    echo "usage: $0 build|again OUT" >&2
    exit 2
fi
repository=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 1
cd "$repository" || exit 1
version=$(dpkg-parsechangelog -S Version) || exit 1
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -S Timestamp)}
upstream=${version%-*}
jobs=${JOBS:-4}

fail() {
    echo "FAILED: $*"
    exit 1
}

# Builds the packages in folder $1 (made anew).
build() {
    local folder=$1 tree source
    folder=$(realpath -m "$folder")
    rm -rf "$folder" && mkdir -p "$folder" || fail "cannot make $folder"
    # The tracked files as they are now: a commit of the working tree if it has changes, else HEAD.
    tree=$(git stash create) || fail "git stash create"
    source=$folder/noctarion-$upstream
    mkdir "$source" && git archive --format=tar "${tree:-HEAD}" | tar -x -C "$source" || fail "git archive"
    # The upstream tarball: every file but debian/, in name order, owned by root, writable by it alone,
    # at one time.
    tar -C "$folder" --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --mode=go-w \
        --numeric-owner --exclude="noctarion-$upstream/debian" -cf - "noctarion-$upstream" |
        xz -6 -T1 >"$folder/noctarion_$upstream.orig.tar.xz" || fail "the upstream tarball"
    echo "building noctarion $version in $folder (log: $folder/build.log)"
    (cd "$source" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc) >"$folder/build.log" 2>&1 ||
        { tail -40 "$folder/build.log"; fail "dpkg-buildpackage (the log: $folder/build.log)"; }
    rm -rf "$source"
    lintian -EviIL +pedantic --no-tag-display-limit "$folder"/noctarion_"$version"_*.changes \
        >"$folder/lintian.txt" 2>&1
    echo "lintian -EviIL +pedantic: $(grep -c '^[EWIPX]: ' "$folder/lintian.txt") tags, \
$(grep -c '^E: ' "$folder/lintian.txt") errors ($folder/lintian.txt)"
}

if [ "$mode" = build ]; then
    build "$out"
    ls -l "$(realpath "$out")"/*.deb "$(realpath "$out")"/*.dsc
    exit 0
fi

[ -d "$out" ] || fail "no first build in $out"
again=$out.again
umask 0002
TZ=Pacific/Kiritimati LANG=fr_FR.UTF-8 build "$again"
status=0
compared=0
for first in "$out"/*.deb "$out"/*.dsc "$out"/*.tar.xz; do
    second=$again/$(basename "$first")
    compared=$((compared + 1))
    if ! cmp -s "$first" "$second"; then
        status=1
        echo "differs: $(basename "$first")"
        case $first in
        *.deb)
            rm -rf "$again/a" "$again/b"
            dpkg-deb -R "$first" "$again/a" && dpkg-deb -R "$second" "$again/b"
            diff -r "$again/a" "$again/b" | head -20
            diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") | head -20
            ;;
        esac
    fi
done
[ "$compared" -ge 5 ] || fail "only $compared files to compare"
[ "$status" -eq 0 ] && echo "the two builds are the same byte for byte ($compared files: $(cd "$out" && ls *.deb *.dsc *.tar.xz | tr '\n' ' '))"
exit "$status"
