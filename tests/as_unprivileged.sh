#!/usr/bin/env bash
# Runs one GoogleTest case as an ordinary user: as root, through setpriv as
# "nobody", since root reads any file and a permission case would only be
# skipped. Fails unless the case ran and passed.
# as_unprivileged.sh TEST_PROGRAM GTEST_FILTER
set -euo pipefail
program=$1 filter=$2
run=("$program" "--gtest_filter=$filter")
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "setpriv is not installed: skipped"; exit 77; }
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=/tmp XDG_RUNTIME_DIR= "${run[@]}")
fi
output=$("${run[@]}" 2>&1) || { echo "$output"; exit 1; }
echo "$output"
grep -q '^\[  PASSED  \] 1 test' <<<"$output" || { echo "FAIL: the case did not run and pass" >&2; exit 1; }
! grep -q '^\[  SKIPPED \]' <<<"$output" || { echo "FAIL: the case was skipped" >&2; exit 1; }
