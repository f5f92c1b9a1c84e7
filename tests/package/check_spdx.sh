#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/add-spdx-headers.sh in a small repository of its own: each kind of source file gets the licence
# line in its own comment form (after a "#!" line or an XML declaration), a translation in a .license file
# beside it, data and documents get none, a file that names its licence keeps it, and a second run changes
# nothing. Argument: the script.
set -u -o pipefail
script=$(realpath "$1")
command -v git >/dev/null 2>&1 || { echo "skipped: git is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
git init -q . && mkdir -p tools src data
cp "$script" tools/add-spdx-headers.sh
printf 'int main() {}\n' >src/main.cpp
printf '#!/usr/bin/env python3\nprint(1)\n' >src/run.py
printf '<?xml version="1.0"?>\n<a/>\n' >src/list.xml.in
printf '[Desktop Entry]\nType=Application\n' >src/app.desktop
printf 'add_library(x)\n' >src/CMakeLists.txt
printf '// SPDX-License-Identifier: CC0-1.0\nint x;\n' >src/free.h
printf 'data\n' >data/table.tsv
printf '<?xml version="1.0"?>\n<TS/>\n' >src/app_de.ts
printf '# Readme\n' >README.md
git add -A >/dev/null

status=0
expect() { # file, expected content
    if [ "$(cat "$1")" != "$(printf "$2")" ]; then
        echo "FAILED: $1 holds:"
        cat "$1"
        status=1
    fi
}
bash tools/add-spdx-headers.sh >/dev/null || { echo "FAILED: the script failed"; exit 1; }
L='SPDX-License-Identifier: GPL-3.0-or-later'
expect src/main.cpp "// $L\nint main() {}"
expect src/run.py "#!/usr/bin/env python3\n# $L\nprint(1)"
expect src/list.xml.in "<?xml version=\"1.0\"?>\n<!-- $L -->\n<a/>"
expect src/app.desktop "# $L\n[Desktop Entry]\nType=Application"
expect src/CMakeLists.txt "# $L\nadd_library(x)"
expect src/free.h "// SPDX-License-Identifier: CC0-1.0\nint x;"
expect data/table.tsv "data"
expect src/app_de.ts '<?xml version="1.0"?>\n<TS/>'
expect src/app_de.ts.license "$L"
expect README.md "# Readme"
cmp -s tools/add-spdx-headers.sh "$script" || { echo "FAILED: the script changed itself"; status=1; }
git add -A >/dev/null
bash tools/add-spdx-headers.sh >/dev/null && bash tools/add-spdx-headers.sh --check >/dev/null ||
    { echo "FAILED: the second run or the check failed"; status=1; }
[ -z "$(git diff)" ] || { echo "FAILED: the second run changed files"; git diff; status=1; }
[ "$status" -eq 0 ] && echo "licence lines added in each file's comment form; a second run changes nothing"
exit "$status"
