#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the rendered pictures tighter without changing a pixel: each PNG given is compressed again with
# zopflipng (Debian package zopfli), keeping its pHYs chunk, and the result replaces it only where it is
# smaller and keeps the picture's bit depth and colour type (so every picture decodes to the same image in
# the same form). zopflipng is deterministic, so `make pictures` gives the same bytes every time.
set -eu
command -v zopflipng >/dev/null || { echo "recompress.sh: zopflipng is missing (Debian package zopfli)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# bytes 24 and 25 of a PNG: the bit depth and colour type of its IHDR chunk
form() { od -An -j24 -N2 -tu1 "$1"; }
for picture in "$@"; do
    packed="$work/packed.png"
    rm -f "$packed"
    zopflipng -y --iterations=15 --keepchunks=pHYs "$picture" "$packed" >/dev/null
    if [ -f "$packed" ] && [ "$(form "$packed")" = "$(form "$picture")" ] &&
       [ "$(stat -c %s "$packed")" -lt "$(stat -c %s "$picture")" ]; then
        cp "$packed" "$picture"
    fi
done
