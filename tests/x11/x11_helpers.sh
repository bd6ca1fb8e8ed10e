# The X server helpers of the X server suite and of tools/make_screenshots,
# sourced by both: a private Xvfb, waits for a visible effect, windows found
# by caption, screen pixels read back. The caller defines fail MESSAGE and
# the folder $work.

# Runs "$@" until it succeeds. The deadline only bounds a wait that never
# ends, so that a loaded machine (a parallel ctest, Orca starting) slows a
# passing run rather than failing it: forty seconds at the most, five for
# wait_briefly, which retries a step that may have been lost.
wait_for() { wait_until 40 "$@"; }
wait_briefly() { wait_until 5 "$@"; }
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.025
    done
}

# Starts Xvfb with a screen of "$1" (1024x768x24 when not given) and points
# DISPLAY and Qt at it. -noreset: the server would otherwise start afresh
# whenever its last client goes (an xdotool call, say), losing the keyboard
# map and any program that was connecting just then.
start_xvfb() {
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$work/display" </dev/null >/dev/null 2>"$work/xvfb.log" &
    xvfb=$!
    wait_for test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb
}

# The id of the visible window captioned exactly "$1" and, if given, "$2"
# pixels wide.
window_id() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        if [ -z "${2:-}" ] || [ "$(geometry "$id" WIDTH)" = "$2" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
window_shown() { window_id "$@" >/dev/null; }
window_gone() { ! window_shown "$@"; }

# One value (X, Y, WIDTH, HEIGHT) of a window's geometry.
geometry() { xdotool getwindowgeometry --shell "$1" | sed -n "s/^$2=//p"; }

# Points at a window and gives it the keyboard.
focus() {
    xdotool mousemove --window "$1" 4 4
    xdotool windowfocus "$1"
    wait_for test "$(xdotool getwindowfocus 2>/dev/null)" = "$1" || fail "window $1 got no focus"
}

# The colour of a screen pixel, as #RRGGBB.
pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1; }
pixel_is() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel_is_not() { [ "$(pixel "$1" "$2")" != "$3" ]; }
# Whether colour "$5" appears in the screen area "$1"x"$2" at "$3","$4".
area_has() {
    import -window root -crop "$1x$2+$3+$4" png:- | convert - -depth 8 -unique-colors txt:- | grep -q "$5"
}
area_lacks() { ! area_has "$@"; }
