#!/usr/bin/env bash
# Every test selection CONTRIBUTING.md shows selects what it says: each
# "-R NAME" of its examples lists tests in this build, all of them named
# from NAME on, and each "--gtest_filter" example lists tests of its program.
# Arguments: CONTRIBUTING.md, the build folder.
set -euo pipefail
guide=$1 build=$2
failed=0 checked=0
fail() { echo "FAIL: $*" >&2; failed=1; }

while read -r name; do
    checked=$((checked + 1))
    mapfile -t tests < <(cd "$build" && ctest -N -R "$name" | sed -n 's/^ *Test *#[0-9]*: //p')
    [ ${#tests[@]} -gt 0 ] || { fail "-R $name selects no test"; continue; }
    for test in "${tests[@]}"; do
        [[ $test == "$name"* ]] || fail "-R $name also selects $test"
    done
    echo "-R $name: ${#tests[@]} tests"
done < <(grep -o -- '-R [A-Za-z0-9_.]*' "$guide" | cut -d' ' -f2 | sort -u)

while read -r program filter; do
    checked=$((checked + 1))
    listed=$(QT_QPA_PLATFORM=offscreen "$build/tests/$program" --gtest_list_tests --gtest_filter="$filter" |
        grep -c '^  ' || true)
    [ "$listed" -gt 0 ] || fail "$program --gtest_filter='$filter' selects no test"
    echo "$program --gtest_filter='$filter': $listed tests"
done < <(sed -n "s|.*build/test/tests/\([a-z_]*\) --gtest_filter='\([^']*\)'.*|\1 \2|p" "$guide")

[ "$checked" -gt 0 ] || fail "no selection found in $guide"
[ "$failed" -eq 0 ] && echo "every selection in $guide selects what it says"
exit "$failed"
