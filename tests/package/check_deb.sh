#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as the distribution does (packaging/make-package.sh: dpkg-buildpackage over
# debian/ in a clean copy of the tree) into a scratch folder and checks it: the files it holds and their
# places, the desktop entry named as the AppStream component, the installed tree valid for appstreamcli,
# every program and the module hardened (hardening-check: PIE, stack protector, fortified functions,
# RELRO and BIND_NOW) and without .comment, lintian without an error on the
# source and the binary packages (its full report stays in the folder). Exits 77 (skipped) where the packaging tools are missing
# or the source is no git checkout. Arguments: the repository, a scratch folder.
set -u -o pipefail
repository=$1
scratch=$2

for tool in dpkg-buildpackage dh lintian hardening-check git xz; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (make deps installs it)"
        exit 77
    fi
done
git -C "$repository" rev-parse --git-dir >/dev/null 2>&1 || { echo "skipped: $repository is no git checkout"; exit 77; }
fail() {
    echo "FAILED: $*"
    exit 1
}

bash "$repository/packaging/make-package.sh" build "$scratch" || fail "the package was not built"
deb=$(ls "$scratch"/noctarion_*.deb)
tree=$scratch/tree
rm -rf "$tree" && dpkg-deb -x "$deb" "$tree" || fail "dpkg-deb -x"

# The files and where they lie (the FHS and the XDG base directory, menu and icon theme standards).
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$scratch/files"
expected=(
    /usr/bin/noctarion
    /usr/bin/noctarion-almanac
    /usr/lib/noctarion/noctarion-almanac-pdf.so
    /usr/share/applications/org.example.noctarion.desktop
    /usr/share/bash-completion/completions/noctarion-almanac
    /usr/share/doc/noctarion/NEWS.gz
    /usr/share/doc/noctarion/changelog.Debian.gz
    /usr/share/doc/noctarion/copyright
    /usr/share/icons/hicolor/scalable/apps/noctarion.svg
    /usr/share/icons/hicolor/symbolic/apps/noctarion-symbolic.svg
    /usr/share/lintian/overrides/noctarion
    /usr/share/man/man1/noctarion-almanac.1.gz
    /usr/share/man/man1/noctarion.1.gz
    /usr/share/metainfo/org.example.noctarion.metainfo.xml
    /usr/share/noctarion/moon-pictures.rcc
    /usr/share/noctarion/places.bin
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/noctarion.png")
done
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected"
diff -u "$scratch/expected" "$scratch/files" ||
    fail "the package's files differ from the expected ones (- expected, + in the package)"

# Each set of data once: the table of places only in places.bin, the Moon pictures at 1x only in
# moon-pictures.rcc (read by the window and the PDF module), the window's other pictures only in the window;
# bytes as installed.
size_of() { stat -c %s "$tree$1"; }
total=$(find "$tree" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "installed: $total bytes; noctarion $(size_of /usr/bin/noctarion), noctarion-almanac" \
    "$(size_of /usr/bin/noctarion-almanac), the PDF module $(size_of /usr/lib/noctarion/noctarion-almanac-pdf.so)," \
    "places.bin $(size_of /usr/share/noctarion/places.bin)," \
    "moon-pictures.rcc $(size_of /usr/share/noctarion/moon-pictures.rcc)"
for bound in "/usr/bin/noctarion-almanac 2000000" "/usr/lib/noctarion/noctarion-almanac-pdf.so 500000" \
    "/usr/share/noctarion/places.bin 6000000"; do
    read -r file most <<<"$bound"
    [ "$(size_of "$file")" -le "$most" ] || fail "$file holds more than $most bytes: a second copy of the places or the pictures?"
done
[ "$total" -le 20000000 ] || fail "the package installs $total bytes, more than 20 MB"

control=$(dpkg-deb --field "$deb" Package Version Section Depends Installed-Size)
echo "$control"
grep -q '^Depends: .*libc6' <<<"$control" || fail "no dependencies found"
grep -q '^Depends: .*tzdata' <<<"$control" || fail "the tz database is no dependency"

# The menu entry is named as the component and runs the program without env.
grep -q '<launchable type="desktop-id">org.example.noctarion.desktop</launchable>' \
    "$tree/usr/share/metainfo/org.example.noctarion.metainfo.xml" || fail "the metadata names another entry"
grep -qx 'Exec=noctarion --desktop' "$tree/usr/share/applications/org.example.noctarion.desktop" ||
    fail "the entry's Exec is not 'noctarion --desktop'"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --strict --no-net --no-color "$tree" || fail "appstreamcli validate-tree"
fi

for binary in usr/bin/noctarion usr/bin/noctarion-almanac usr/lib/noctarion/noctarion-almanac-pdf.so; do
    # Control-flow protection cannot be had on Debian 12: its C library's start files carry no IBT/SHSTK
    # note, so the linker drops it from every program (Debian's own /usr/bin/dpkg fails this check too).
    hardening-check --nocfprotection "$tree/$binary" || fail "$binary is not hardened"
    readelf -S "$tree/$binary" | grep -q '\.comment' && fail "$binary keeps its .comment section"
done

cat "$scratch/lintian.txt" | grep '^[EWIPX]: '
grep -q '^E: ' "$scratch/lintian.txt" && fail "lintian reports errors"
echo "lintian: no error on the source and the binary packages"
