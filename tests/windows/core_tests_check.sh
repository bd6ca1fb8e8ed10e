#!/usr/bin/env bash
# The core's own tests, cross-built for Windows with GoogleTest
# (scripts/windows), run under wine: the 64-bit build with the compiler's
# 128-bit type and once more with two 64-bit halves, and the 32-bit build
# (always in halves) where wine can run 32-bit programs.
# Argument: the folder of the programs that check the builds. Exits 77
# (skipped) where they are not built or wine cannot run.
set -euo pipefail
checks=$1
. "$(dirname "${BASH_SOURCE[0]}")/wine_helpers.sh"
[ -f "$checks/x64/test_core.exe" ] || { echo "the Windows builds are not made (scripts/windows): skipped"; exit 77; }
wine_prepare
failed=0
# Runs one test program; a program that ran prints GoogleTest's summary, and
# passed only when it says so and exits with 0. Returns 2 when it did not
# start at all.
run() {
    local status=0
    echo "== $1 under wine"
    "$wine" "$checks/$1" </dev/null >"$work/out" 2>&1 || status=$?
    tr -d '\r' <"$work/out"
    grep -q '^\[==========\] .* ran\.' "$work/out" || return 2
    [ "$status" = 0 ] && grep -q '^\[  PASSED  \]' "$work/out" && ! grep -q '^\[  FAILED  \]' "$work/out"
}
for test in x64/test_core.exe x64/test_core_halves.exe; do
    run "$test" || { echo "FAIL: $test" >&2; failed=1; }
done
# A 32-bit program does not start under a wine without its 32-bit part.
status=0
run x86/test_core.exe || status=$?
case $status in
0) ;;
2) echo "32-bit programs do not run here (wine without its 32-bit part): the 32-bit tests are skipped" ;;
*) echo "FAIL: x86/test_core.exe" >&2; failed=1 ;;
esac
exit "$failed"
