#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from the finished build with cpack into a scratch folder, checks the files it holds and
# their places, validates the installed tree with appstreamcli, and runs lintian on it: no error may be
# reported (its warnings are printed). Exits 77 (skipped) where cpack's tools or lintian are missing.
# Arguments: the build folder, a scratch folder.
set -u -o pipefail
build=$1
scratch=$2

for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (make deps installs it)"
        exit 77
    fi
done

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAILED: cpack did not build the package"
    exit 1
fi
deb=$(ls "$scratch"/noctarion_*.deb)
echo "built $(basename "$deb")"

# The files and where they lie (the FHS and the XDG base directory and menu standards).
dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' | grep -v '/$' | sort >"$scratch/files"
expected=(
    /usr/bin/noctarion
    /usr/bin/noctarion-almanac
    /usr/lib/noctarion/noctarion-almanac-pdf.so
    /usr/share/applications/noctarion.desktop
    /usr/share/bash-completion/completions/noctarion-almanac
    /usr/share/doc/noctarion/changelog.Debian.gz
    /usr/share/doc/noctarion/copyright
    /usr/share/man/man1/noctarion-almanac.1.gz
    /usr/share/man/man1/noctarion.1.gz
    /usr/share/metainfo/org.example.noctarion.metainfo.xml
    /usr/share/noctarion/places.bin
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/noctarion.png")
done
printf '%s\n' "${expected[@]}" | sort >"$scratch/expected"
if ! diff -u "$scratch/expected" "$scratch/files"; then
    echo "FAILED: the package's files differ from the expected ones (- expected, + in the package)"
    exit 1
fi

# Each set of data once: the table of places only in places.bin, the window's pictures only in the window
# (the PDF module holds the 28 Moon pictures at 1x, 1.6 MB); bytes as installed.
rm -rf "$scratch/tree"
dpkg-deb -x "$deb" "$scratch/tree"
size_of() { stat -c %s "$scratch/tree$1"; }
total=$(find "$scratch/tree" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
echo "installed: $total bytes; noctarion $(size_of /usr/bin/noctarion), noctarion-almanac" \
    "$(size_of /usr/bin/noctarion-almanac), the PDF module $(size_of /usr/lib/noctarion/noctarion-almanac-pdf.so)," \
    "places.bin $(size_of /usr/share/noctarion/places.bin)"
for bound in "/usr/bin/noctarion-almanac 2000000" "/usr/lib/noctarion/noctarion-almanac-pdf.so 3000000" \
    "/usr/share/noctarion/places.bin 6000000"; do
    set -- $bound
    if [ "$(size_of "$1")" -gt "$2" ]; then
        echo "FAILED: $1 holds more than $2 bytes: a second copy of the places or the pictures?"
        exit 1
    fi
done
if [ "$total" -gt 20000000 ]; then
    echo "FAILED: the package installs $total bytes, more than 20 MB"
    exit 1
fi

# The version is the project's; the dependencies are those dpkg-shlibdeps found.
control=$(dpkg-deb --field "$deb" Package Version Section Depends)
echo "$control"
grep -q '^Depends: .*libc6' <<<"$control" || { echo "FAILED: no dependencies found"; exit 1; }

# The installed tree as software centres read it: the metadata with its desktop entry and icons.
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --strict --no-net --no-color "$scratch/tree" ||
        { echo "FAILED: appstreamcli validate-tree"; exit 1; }
fi

lintian --fail-on error --no-tag-display-limit "$deb" >"$scratch/lintian.log" 2>&1
status=$?
grep -v '^running with root privileges' "$scratch/lintian.log"
if [ "$status" -ne 0 ] || grep -q '^E: ' "$scratch/lintian.log"; then
    echo "FAILED: lintian reports errors"
    exit 1
fi
echo "lintian: no error"
