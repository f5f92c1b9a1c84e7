#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds the line "SPDX-License-Identifier: GPL-3.0-or-later", as a comment of the file's own kind, at the
# top of every tracked source file that lacks one: after a "#!" line, and after an XML declaration. A file
# whose first five lines name a licence already is left as it is, so the script can run again at any time.
# A file whose format takes no comment, or whose tool drops it (lupdate rewrites the .ts translations),
# gets the line in FILE.license beside it, as REUSE tools expect it: the translations and the
# Debian copyright and changelog. Data (pictures, fuzz corpora), the licence, the README and NEWS get none.
#   tools/add-spdx-headers.sh            adds the lines, and lists the files it changed
#   tools/add-spdx-headers.sh --check    changes nothing; fails listing the files that lack the line
set -euo pipefail
cd "$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"

licence="SPDX-License-Identifier: GPL-3.0-or-later"
check=false
[ "${1:-}" = --check ] && check=true

# The comment that holds the line in a file of this name, or nothing for a file that takes none.
comment_for() {
    case $1 in
    *.cpp | *.h | *.h.in | *.inc | *.mjs | *.js) echo "// $licence" ;;
    *.qrc | *.xml | *.xml.in | *.ui) echo "<!-- $licence -->" ;;
    *.py | *.sh | *.bash | *.cmake | *.supp | *.desktop | CMakeLists.txt | */CMakeLists.txt | Makefile | \
        */Makefile | */CommandLineHelp.txt | CommandLineHelp.txt | .ci/run | debian/control | debian/rules | \
        debian/watch | debian/upstream/metadata | debian/*.lintian-overrides | debian/source/lintian-overrides)
        echo "# $licence"
        ;;
    esac
}

# True for a file that carries its line in FILE.license.
takes_licence_file() {
    case $1 in
    *.ts | debian/changelog | debian/copyright) return 0 ;;
    esac
    return 1
}

missing=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    if takes_licence_file "$file"; then
        grep -qs 'SPDX-License-Identifier:' "$file.license" && continue
        missing+=("$file.license")
        $check || printf '%s\n' "$licence" >"$file.license"
        continue
    fi
    line=$(comment_for "$file")
    [ -n "$line" ] || continue
    head -n 5 "$file" | grep -q 'SPDX-License-Identifier:' && continue
    missing+=("$file")
    $check && continue
    first=$(head -n 1 "$file")
    if [[ $first == '#!'* || $first == '<?xml'* ]]; then
        # After the interpreter line or the XML declaration, which must stay first.
        { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$file"; } >"$file.spdx-new"
    else
        { printf '%s\n' "$line"; cat "$file"; } >"$file.spdx-new"
    fi
    chmod --reference="$file" "$file.spdx-new"
    mv "$file.spdx-new" "$file"
done < <(git ls-files -z)

if $check; then
    if [ "${#missing[@]}" -gt 0 ]; then
        printf 'no SPDX-License-Identifier line: %s\n' "${missing[@]}"
        exit 1
    fi
    echo "every source file names its licence"
elif [ "${#missing[@]}" -gt 0 ]; then
    printf 'added: %s\n' "${missing[@]}"
else
    echo "every source file names its licence already"
fi
