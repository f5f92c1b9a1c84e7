#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# run_memcheck.sh PROGRAM SUPPRESSIONS: runs PROGRAM under valgrind's memcheck. Fails (99) on any memory
# error and on any block definitely lost outside the named suppressions; skipped (77) without valgrind.
program=$1
suppressions=$2
if ! command -v valgrind >/dev/null 2>&1; then
    echo "skipped: valgrind is not installed"
    exit 77
fi
exec valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    --show-leak-kinds=definite --num-callers=40 --suppressions="$suppressions" "$program"
