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
    # The build tree may lie where only root can go: the program and the
    # libraries of ours it links are copied to a folder any user can read.
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    chmod 755 "$copy"
    cp "$program" "$copy/"
    ldd "$program" | awk '$2 == "=>" && $3 ~ /^\// {print $3}' | grep -vE '^/(usr/)?lib(64|32|x32)?/' |
        while read -r library; do cp "$library" "$copy/"; done
    chmod -R a+rX "$copy"
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups
         env HOME=/tmp XDG_RUNTIME_DIR= LD_LIBRARY_PATH="$copy" "$copy/$(basename "$program")"
         "--gtest_filter=$filter")
fi
output=$("${run[@]}" 2>&1) || { echo "$output"; exit 1; }
echo "$output"
grep -q '^\[  PASSED  \] 1 test' <<<"$output" || { echo "FAIL: the case did not run and pass" >&2; exit 1; }
! grep -q '^\[  SKIPPED \]' <<<"$output" || { echo "FAIL: the case was skipped" >&2; exit 1; }
