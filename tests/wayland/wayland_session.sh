#!/usr/bin/env bash
# The real program from a copy of its run folder on a Wayland compositor:
# Debian's weston, headless, with Qt's wayland plugin. Its window and the
# About dialog are found over AT-SPI, as nothing reads a headless
# compositor's screen without a debug mode.
#
# wayland_session.sh RUN_FOLDER
# Exits 77 (skipped) where weston, the plugin or the accessibility tools are
# missing, or where weston cannot run.
set -euo pipefail
run_folder=$1

skip() { echo "$*: skipped"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
command -v dbus-daemon >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] || skip "dbus-daemon or at-spi2-core missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi missing"
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || skip "qt6-wayland is not installed"

work=$(mktemp -d)
compositor= app= bus_pid=
cleanup() {
    set +e
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL (wayland): $*" >&2
    [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log" >&2
    [ -s "$work/weston.log" ] && sed 's/^/weston: /' "$work/weston.log" | tail -n 20 >&2
    exit 1
}
wait_for() {
    local tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -lt 400 ] || return 1
        sleep 0.025
    done
}

unset DISPLAY
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -m 700 "$XDG_RUNTIME_DIR" && mkdir "$HOME"
weston --backend=headless-backend.so --socket=kaltrin --idle-time=0 --width=1024 --height=768 \
    --log="$work/weston.log" >/dev/null 2>&1 &
compositor=$!
wait_for eval '[ -S "$XDG_RUNTIME_DIR/kaltrin" ] || ! kill -0 "$compositor" 2>/dev/null'
[ -S "$XDG_RUNTIME_DIR/kaltrin" ] || skip "weston cannot run here ($(tail -n 1 "$work/weston.log" 2>/dev/null))"

dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid" \
    >"$work/bus.log" 2>&1 </dev/null || fail "no session bus"
bus_pid=$(head -n 1 "$work/bus.pid")
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus") QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export WAYLAND_DISPLAY=kaltrin QT_QPA_PLATFORM=wayland XDG_SESSION_TYPE=wayland

cp -a "$run_folder" "$work/run"
(cd "$work/run" && exec ./Kaltrin) >"$work/app.log" 2>&1 &
app=$!
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/wayland_check.py" >"$work/check.log" 2>&1 ||
    fail "$(cat "$work/check.log")"
kill -0 "$app" 2>/dev/null || fail "the program ended"
grep -q 'libqwayland-generic' "/proc/$app/maps" || fail "the program runs without the wayland plugin"
cat "$work/check.log"
# Qt says on standard error when it gives up on the plugin for another.
! grep -qi 'wayland' "$work/app.log" || fail "the program complained of Wayland"
echo "wayland: passed"
