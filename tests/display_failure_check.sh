#!/usr/bin/env bash
# Where no window can be opened, the program says so in one Russian sentence
# and ends with status 1, whatever the cause; the launcher answers --help
# and --version itself. Arguments: the program, the launcher.
set -euo pipefail
program=$1 launcher=$2
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

expect_refusal() {
    local what=$1
    shift
    local err status=0
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" timeout -s KILL 20 "$program" 2>&1 >/dev/null) ||
        status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status, want 1"
    [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] || fail "$what: more than one line: $err"
    [[ $err == "Kaltrin: не удалось открыть окно"* ]] || fail "$what: $err"
}

expect_refusal "stale DISPLAY" DISPLAY=:93
expect_refusal "Wayland without a compositor or the plugin" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kaltrin-none XDG_RUNTIME_DIR=/tmp
expect_refusal "missing plugin" QT_QPA_PLATFORM=nosuch

[[ $(sh "$launcher" --help) == "использование: kaltrin"* ]] || fail "launcher --help"
[[ $(sh "$launcher" --version) == "kaltrin "[0-9]* ]] || fail "launcher --version"
status=0
sh "$launcher" --bogus 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "launcher --bogus: status $status"
[ "$failed" -eq 0 ] && echo "display failure check passed"
exit "$failed"
