#!/usr/bin/env bash
# End-to-end sessions with the real program from a copy of its run folder, on
# a real X server (Xvfb, no window manager), driven with xdotool as a user
# drives it. The result box is read through the clipboard, band slots and
# link colours through screenshots, window places with getwindowgeometry.
# Every step waits for what it causes to show; nothing sleeps a fixed time.
#
# x11_session.sh RUN_FOLDER CLOSE_WINDOW_TOOL SCENARIO
# Exits 77 (skipped) where the X tools are not installed.
set -euo pipefail
run_folder=$1 close_window=$2 scenario=$3

for tool in Xvfb xdotool xclip xmodmap import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
app= xvfb=
cleanup() {
    set +e
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$(dirname "${BASH_SOURCE[0]}")/x11_helpers.sh"

fail() {
    echo "FAIL ($scenario on ${DISPLAY:-no display yet}): $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$PWD/x11-$scenario-failure.png" 2>/dev/null &&
        echo "screen saved in $PWD/x11-$scenario-failure.png" >&2
    [ -s "$work/orca.log" ] && cp "$work/orca.log" "$PWD/x11-$scenario-orca.log"
    [ -s "$work/app.log" ] && sed 's/^/program: /' "$work/app.log" >&2
    if [ -z "${DISPLAY:-}" ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "the X server did not start or has gone; its log:" >&2
        cat "$work/xvfb.log" >&2
    fi
    exit 1
}

# The scaled window, twice as wide, needs a wider screen.
screen=1024x768x24
[ "$scenario" != scaled ] || screen=1600x1000x24
start_xvfb "$screen"
# A Russian keyboard (ЙЦУКЕН), as the program's users have, set up before
# the program starts, so that every letter typed is on a key of its own. A
# letter that xdotool binds to a spare key for a moment may be read by the
# program only after the binding is gone, and lost. Copying uses
# Ctrl+Insert, which needs no Latin letter.
xmodmap - <<'KEYS' || fail "no keyboard map"
keysym q = Cyrillic_shorti Cyrillic_SHORTI
keysym w = Cyrillic_tse Cyrillic_TSE
keysym e = Cyrillic_u Cyrillic_U
keysym r = Cyrillic_ka Cyrillic_KA
keysym t = Cyrillic_ie Cyrillic_IE
keysym y = Cyrillic_en Cyrillic_EN
keysym u = Cyrillic_ghe Cyrillic_GHE
keysym i = Cyrillic_sha Cyrillic_SHA
keysym o = Cyrillic_shcha Cyrillic_SHCHA
keysym p = Cyrillic_ze Cyrillic_ZE
keysym bracketleft = Cyrillic_ha Cyrillic_HA
keysym bracketright = Cyrillic_hardsign Cyrillic_HARDSIGN
keysym a = Cyrillic_ef Cyrillic_EF
keysym s = Cyrillic_yeru Cyrillic_YERU
keysym d = Cyrillic_ve Cyrillic_VE
keysym f = Cyrillic_a Cyrillic_A
keysym g = Cyrillic_pe Cyrillic_PE
keysym h = Cyrillic_er Cyrillic_ER
keysym j = Cyrillic_o Cyrillic_O
keysym k = Cyrillic_el Cyrillic_EL
keysym l = Cyrillic_de Cyrillic_DE
keysym semicolon = Cyrillic_zhe Cyrillic_ZHE
keysym apostrophe = Cyrillic_e Cyrillic_E
keysym z = Cyrillic_ya Cyrillic_YA
keysym x = Cyrillic_che Cyrillic_CHE
keysym c = Cyrillic_es Cyrillic_ES
keysym v = Cyrillic_em Cyrillic_EM
keysym b = Cyrillic_i Cyrillic_I
keysym n = Cyrillic_te Cyrillic_TE
keysym m = Cyrillic_softsign Cyrillic_SOFTSIGN
keysym comma = Cyrillic_be Cyrillic_BE
keysym period = Cyrillic_yu Cyrillic_YU
keysym grave = Cyrillic_io Cyrillic_IO
KEYS

cp -a "$run_folder" "$work/run"

# In a sanitizer build: libxkbcommon-x11 duplicates X atom names with
# strndup on buffers that hold no terminating zero, which is sound, but
# strict string checks read on to a zero and report it.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"

start_program() {
    (cd "$work/run" && exec ./Kaltrin) >"$work/app.log" 2>&1 &
    app=$!
}

# The first selector's field shows its text highlighted.
first_field_highlighted() { area_has 80 15 "$(client_x 10)" "$(client_y 116)" "$highlight"; }
first_field_plain() { ! first_field_highlighted; }
highlight='#308CC6'

# Gives the main window the keyboard and waits until it takes keys: Tab from
# "Четыре" highlights the first selector's prompt only in an active window
# (a window that is made active after the Tab shows it plain). Shift+Tab
# then goes back to the band-count button.
focus_main() {
    focus "$main"
    local tries
    for tries in 1 2 3 4 5; do
        xdotool key Tab
        if wait_briefly first_field_highlighted; then
            xdotool key shift+Tab
            wait_for first_field_plain || fail "Shift+Tab left the first selector"
            return 0
        fi
        xdotool key shift+Tab
    done
    fail "the main window takes no keys"
}

clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
forget_clipboard() { printf 'nothing copied' | xclip -i -selection clipboard >/dev/null 2>&1; }

# Selects and copies the focused control's whole text and waits until it is "$1".
expect_copied() {
    forget_clipboard
    xdotool key ctrl+Home shift+ctrl+End ctrl+Insert
    wait_for clipboard_is "$1" || fail "copied '$(clipboard)', expected '$1'"
}

# A band picture's colour at its pixel "$2","$3".
band_colour() {
    convert "$work/run/color lines/$1" -crop "1x1+$2+$3" txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

main_window() {
    wait_for window_shown Kaltrin 632 || fail "no main window"
    main=$(window_id Kaltrin 632)
    main_x=$(geometry "$main" X) main_y=$(geometry "$main" Y)
}

# Window coordinates of the client area: below the 18-pixel menu bar.
client_x() { echo $((main_x + $1)); }
client_y() { echo $((main_y + 18 + $1)); }

# The keysym of a small Russian letter, as the Russian keyboard has it.
# (xdotool type would ask for the letter's Unicode keysym, which no key has,
# and bind it to a spare key for a moment.)
letter_keysym() {
    case $1 in
    а) echo Cyrillic_a ;; б) echo Cyrillic_be ;; в) echo Cyrillic_ve ;; г) echo Cyrillic_ghe ;;
    д) echo Cyrillic_de ;; е) echo Cyrillic_ie ;; ё) echo Cyrillic_io ;; ж) echo Cyrillic_zhe ;;
    з) echo Cyrillic_ze ;; и) echo Cyrillic_i ;; й) echo Cyrillic_shorti ;; к) echo Cyrillic_ka ;;
    л) echo Cyrillic_el ;; м) echo Cyrillic_em ;; н) echo Cyrillic_en ;; о) echo Cyrillic_o ;;
    п) echo Cyrillic_pe ;; р) echo Cyrillic_er ;; с) echo Cyrillic_es ;; т) echo Cyrillic_te ;;
    у) echo Cyrillic_u ;; ф) echo Cyrillic_ef ;; х) echo Cyrillic_ha ;; ц) echo Cyrillic_tse ;;
    ч) echo Cyrillic_che ;; ш) echo Cyrillic_sha ;; щ) echo Cyrillic_shcha ;; ъ) echo Cyrillic_hardsign ;;
    ы) echo Cyrillic_yeru ;; ь) echo Cyrillic_softsign ;; э) echo Cyrillic_e ;; ю) echo Cyrillic_yu ;;
    я) echo Cyrillic_ya ;; *) fail "no key for '$1'" ;;
    esac
}

# Presses each named key, or types each word of small Russian letters.
type_keys() {
    local step i
    for step in "$@"; do
        case $step in
        [A-Za-z]*) xdotool key "$step" ;;
        *)
            for ((i = 0; i < ${#step}; i++)); do
                xdotool key "$(letter_keysym "${step:i:1}")"
            done
            ;;
        esac
    done
}

# A session bus of the test's own, on which the program and the screen
# reader find the accessibility bus. The bus and what it starts (the
# accessibility bus and its registry) write to a log, not to the test's
# output, which would stay open.
accessibility_bus() {
    command -v dbus-daemon >/dev/null && [ -x /usr/libexec/at-spi-bus-launcher ] ||
        { echo "dbus-daemon or at-spi2-core missing: skipped"; exit 77; }
    dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 3>"$work/bus" 4>"$work/bus.pid" \
        >"$work/bus.log" 2>&1 </dev/null || fail "no session bus"
    bus_pid=$(head -n 1 "$work/bus.pid")
    trap 'kill "$bus_pid" 2>/dev/null; cleanup' EXIT
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus") QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Whether the program's process is still running (not ended, nor a zombie
# not yet waited for).
running() { [ -e "/proc/$app" ] && ! grep -q '^[0-9]* ([^)]*) Z' "/proc/$app/stat" 2>/dev/null; }

# Ends the program as a user does, by closing its windows (the main window
# "$1", or the one found last): it must end with status 0, and with nothing from the
# sanitizers in its log, in a sanitizer build.
end_by_window() {
    local status=0 dialog
    # The modal About dialog first: while it is open, the main window
    # cannot be closed.
    if dialog=$(window_id "О программе"); then
        "$close_window" "$dialog"
        wait_for window_gone "О программе" || fail "the About dialog did not close"
    fi
    "$close_window" "${1:-$main}"
    wait_for eval '! running' || fail "the program did not end when its window was closed"
    wait "$app" || status=$?
    app=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    ! grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/app.log" || fail "the sanitizers reported"
}

# The most memory the process has held, in KiB.
peak_kib() { sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB$/\1/p' "/proc/$1/status"; }

case $scenario in
screen_reader)
    # The program on an accessibility bus of its own, read as a screen
    # reader reads it, through AT-SPI.
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "python3-pyatspi missing: skipped"; exit 77; }
    accessibility_bus
    start_program
    main_window
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_check.py" "Не выбран цвет второй полосы" \
        >"$work/atspi.log" 2>&1 &
    reader=$!
    wait_for grep -qs -e '^ready$' -e '^FAIL' "$work/atspi.log" || fail "the screen reader did not start: $(cat "$work/atspi.log")"
    grep -q '^ready$' "$work/atspi.log" || fail "$(cat "$work/atspi.log")"
    focus_main
    type_keys Tab ж
    status=0
    wait "$reader" || status=$?
    [ "$status" -eq 0 ] || fail "screen reader: $(cat "$work/atspi.log")"
    cat "$work/atspi.log"
    ;;
orca)
    # Orca itself, with its speech off: what it would say is read from its
    # debug log. Each key waits until Orca has had it.
    command -v orca >/dev/null || { echo "orca is not installed: skipped"; exit 77; }
    accessibility_bus
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$work/orca-settings" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    # Orca's debug log written line by line (it is buffered otherwise, and
    # its last words would show only later), at the level of what it says
    # and the keys it has; no braille display.
    cat >"$work/orca-settings/orca-customizations.py" <<'ORCA'
from orca import debug, settings
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile.reconfigure(line_buffering=True)
settings.enableBraille = False
ORCA
    orca --replace --disable speech --debug-file="$work/orca.log" -u "$work/orca-settings" >"$work/orca.out" 2>&1 &
    orca_pid=$!
    trap 'kill "$orca_pid" "$bus_pid" 2>/dev/null; cleanup' EXIT
    wait_for grep -aqs 'ORCA: Starting registry' "$work/orca.log" || fail "Orca did not start: $(tail -n 5 "$work/orca.out")"
    spoken() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)' *{.*\$/\1/p" "$work/orca.log"; }
    heard() { spoken | tail -n +$((mark + 1)) | grep -qF -- "$1"; }
    keys_had() { grep -ac 'type=ATSPI_KEY_PRESSED_EVENT' "$work/orca.log" || true; }
    # Presses each key as type_keys does, once Orca has had the one before
    # or said something of it (a key the program takes as a shortcut does
    # not reach Orca).
    orca_keys() {
        local step had said
        for step in "$@"; do
            had=$(keys_had) said=$(spoken | wc -l)
            type_keys "$step"
            wait_for eval '[ "$(keys_had)" -gt "$had" ] || [ "$(spoken | wc -l)" -gt "$said" ]' ||
                fail "Orca never had the key $step"
        done
    }
    # Presses keys and waits until Orca says "$1".
    expect_said() {
        local text=$1
        shift
        mark=$(spoken | wc -l)
        orca_keys "$@"
        wait_for heard "$text" || fail "Orca did not say '$text' after $*; it said: $(spoken | tail -n 8 | tr '\n' '|')"
    }
    start_program
    main_window
    # Orca's words show when the window takes keys: the first Tab lands on
    # the first selector.
    focus "$main"
    expect_said "Первая полоса editable combo box" Tab
    expect_said "notification Не выбран цвет второй полосы" ж
    expect_said "notification Не выбран цвет второй полосы" Tab к р
    expect_said "notification Не выбран цвет четвёртой полосы" Tab ф
    expect_said "notification 4,7 кОм ±5%" Tab з
    # The result is said where the user is, the focus stays in the field,
    # and it is said once.
    expect_said "Дополнительная информация" F10
    [ "$(spoken | grep -cF '4,7 кОм ±5%')" -eq 1 ] || fail "the result was said more than once: $(spoken | grep -F '4,7 кОм')"
    expect_said "О программе" Right
    # The dialog opens on its first link; Tab goes on to the next.
    expect_said "Автор : команда Kaltrin link" Return
    expect_said "link" Tab
    ;;
scaled)
    # Scaled by 1.5 and 2, the result box keeps all four edges of its frame
    # and the six selectors' prompts stand on one baseline.
    for factor in 1.5 2; do
        QT_SCALE_FACTOR=$factor start_program
        width=$(awk -v f="$factor" 'BEGIN { print 632 * f }')
        wait_for window_shown Kaltrin "$width" || fail "no main window at $factor"
        main=$(window_id Kaltrin "$width")
        at() { awk -v f="$factor" -v o="$1" -v v="$2" 'BEGIN { printf "%d", o + v * f }'; }
        wx=$(geometry "$main" X) wy=$(geometry "$main" Y)
        # The result box: 630 by 47 at 1,307 below the window's top edge.
        edge=$(at 0 2)
        top=("$(at 0 300)" "$edge" "$(at "$wx" 100)" "$(at "$wy" 307)")
        bottom=("$(at 0 300)" "$edge" "$(at "$wx" 100)" "$(at "$wy" 352)")
        left=("$edge" "$(at 0 30)" "$(at "$wx" 1)" "$(at "$wy" 315)")
        right=("$edge" "$(at 0 30)" "$(at "$wx" 629)" "$(at "$wy" 315)")
        for side in top bottom left right; do
            declare -n strip=$side
            wait_briefly area_has "${strip[@]}" "#B9B9B9" || fail "the result box has no $side edge at $factor"
        done
        # Where each prompt's letters end downwards, in a field of 70 by 17
        # at 3,2 inside each selector (at 58 below the panel's top, 75 below
        # the window's).
        baselines=
        for field in 8 112 216 320 424 528; do
            import -window root -crop "$(at 0 70)x$(at 0 17)+$(at "$wx" $((field + 3)))+$(at "$wy" 133)" png:- |
                convert - -colorspace gray -threshold 85% -negate -trim info:- >"$work/letters" ||
                fail "no screenshot"
            baselines+=" $(awk '{ split($4, g, "+"); split($3, s, "x"); print g[3] + s[2] }' "$work/letters")"
        done
        [ "$(echo $baselines | tr ' ' '\n' | sort -u | wc -l)" -eq 1 ] ||
            fail "the prompts end at rows$baselines at $factor"
        end_by_window "$main"
    done
    ;;
pictures_at_cap)
    # Twelve band pictures at the loader's size cap, a few KB each as RLE,
    # cost the program no more than a few MiB over its ordinary start.
    start_program
    main_window
    normal=$(peak_kib "$app")
    end_by_window
    for picture in "$work/run/color lines"/*.bmp; do
        convert -size 256x256 xc:'#D41C1C' -type Palette -compress RLE "BMP3:$picture" || fail "no picture made"
    done
    start_program
    main_window
    [ "$(xdotool search --onlyvisible --name '^Kaltrin$' | wc -l)" -eq 1 ] || fail "pictures at the cap were refused"
    hostile=$(peak_kib "$app")
    echo "peak memory: ${normal} KiB with the band pictures, ${hostile} KiB with twelve at the cap"
    [ "$hostile" -le $((normal + 32 * 1024)) ] || fail "twelve pictures at the cap took $((hostile - normal)) KiB more"
    ;;
four_bands)
    start_program
    main_window
    focus_main
    # cb1, cb3, cb2, cb4 in Tab order, then the result box.
    type_keys Tab ж Tab кр Tab ф Tab з Tab
    expect_copied "4,7 кОм ±5%"
    ;;
five_bands)
    start_program
    main_window
    focus_main
    # Right checks "Пять"; Tab then skips the disabled sixth selector.
    type_keys Right Tab к Tab ч Tab ч Tab к Tab кр Tab
    expect_copied "10 кОм ±1%"
    ;;
six_bands)
    start_program
    main_window
    focus_main
    type_keys Left Tab ж Tab ч Tab ф Tab к Tab к Tab к Tab
    expect_copied "4,7 кОм ±1%, ТКС ±100 ppm/°C"
    ;;
open_list)
    start_program
    main_window
    focus_main
    slot_x=$(client_x 230) slot_y=$(client_y 202) # slot 1: picture pixel 6,30
    list_x=$(client_x 50) list_y=$(client_y 180)  # below cb1, where its list opens
    closed=$(pixel "$list_x" "$list_y")
    no_band3=$(pixel "$(client_x 302)" "$(client_y 210)")
    closed3=$(pixel "$(client_x 256)" "$list_y")  # below cb3, where its list opens
    type_keys Tab alt+Down
    wait_for pixel_is_not "$list_x" "$list_y" "$closed" || fail "the list did not open"
    xdotool key Down
    wait_for pixel_is "$slot_x" "$slot_y" "$(band_colour b_brown.bmp 6 30)" || fail "Down picked nothing"
    xdotool key Down
    wait_for pixel_is "$slot_x" "$slot_y" "$(band_colour b_red.bmp 6 30)" || fail "the second Down picked nothing"
    pixel_is_not "$list_x" "$list_y" "$closed" || fail "the list closed on a pick"
    xdotool key Escape
    wait_for pixel_is "$list_x" "$list_y" "$closed" || fail "Escape left the list open"
    pixel_is "$slot_x" "$slot_y" "$(band_colour b_red.bmp 6 30)" || fail "Escape undid the pick"
    # Typing with the list open goes to the field: it completes and picks,
    # and the list's highlight follows to the entry (row 7, «Жёлтый», of the
    # third selector's list, which covers the band slots while open);
    # Backspace takes the pick away again. The third selector, next in Tab
    # order, comes with its prompt highlighted.
    slot3_x=$(client_x 302) slot3_y=$(client_y 210) list3_x=$(client_x 256)
    yellow_row() { area_has 60 5 "$(client_x 222)" "$(client_y 216)" "$highlight"; }
    xdotool key Tab alt+Down
    wait_for pixel_is_not "$list3_x" "$list_y" "$closed3" || fail "the third list did not open"
    type_keys ж
    wait_for yellow_row || fail "the open list did not follow what was typed"
    xdotool key Escape
    wait_for pixel_is "$list3_x" "$list_y" "$closed3" || fail "Escape left the list open"
    wait_for pixel_is "$slot3_x" "$slot3_y" "$(band_colour b_yellow.bmp 6 30)" || fail "typing in the open list picked nothing"
    xdotool key alt+Down
    wait_for yellow_row || fail "the list did not open on the pick"
    xdotool key BackSpace
    wait_for eval '! yellow_row' || fail "Backspace in the open list left the list's entry"
    xdotool key Escape
    wait_for pixel_is "$list3_x" "$list_y" "$closed3" || fail "Escape left the list open"
    wait_for pixel_is "$slot3_x" "$slot3_y" "$no_band3" || fail "Backspace in the open list left the pick"
    type_keys Tab Tab Tab
    expect_copied "Не выбран цвет второй полосы"
    ;;
broken_picture | fifo_picture)
    if [ "$scenario" = broken_picture ]; then
        printf 'GIF89a and then some' >"$work/run/color lines/b_black.bmp"
        message="Bitmap image is not valid."
    else
        rm "$work/run/color lines/b_orange.bmp"
        mkfifo "$work/run/color lines/b_orange.bmp"
        message="Cannot open file \"$work/run/color lines/b_orange.bmp\". Invalid argument."
    fi
    start_program
    # The box comes before the main window.
    wait_for window_shown Kaltrin || fail "no error box"
    box=$(window_id Kaltrin)
    [ "$(geometry "$box" WIDTH)" != 632 ] || fail "the main window came before the box"
    focus "$box"
    forget_clipboard
    xdotool key ctrl+Insert
    wait_for eval 'clipboard | grep -qxF -- "$message"' || fail "the box says '$(clipboard)'"
    xdotool key Return
    main_window
    focus_main
    # Four bands were set up all the same.
    type_keys Tab кр Tab Tab Tab Tab
    expect_copied "Не выбран цвет второй полосы"
    [ "$(xdotool search --onlyvisible --name '^Kaltrin$' | wc -l)" -eq 1 ] || fail "a second box"
    ;;
about_dialog)
    start_program
    main_window
    focus_main
    xdotool mousemove --window "$main" 214 8 click 1 # "О программе"
    wait_for window_shown "О программе" || fail "no About dialog"
    about=$(window_id "О программе")
    # Centred over the main window. With no window manager Qt allows for a
    # title bar and borders that are not there: 40 and 10 pixels.
    dx=$(($(geometry "$about" X) + 617 / 2 - main_x - 632 / 2))
    dy=$(($(geometry "$about" Y) + 250 / 2 - main_y - 359 / 2))
    [ "${dx#-}" -le 12 ] && [ "${dy#-}" -le 42 ] || fail "dialog not centred ($dx, $dy)"

    # The second link stays red over the paragraphs beside it and turns navy
    # over the free area of its panel.
    ax=$(geometry "$about" X) ay=$(geometry "$about" Y)
    link=(181 21 $((ax + 370)) $((ay + 146)))   # StaticText1 inside its bevel
    author=(160 14 $((ax + 73)) $((ay + 57)))   # Label4
    xdotool mousemove $((ax + 460)) $((ay + 156))
    wait_for area_has "${link[@]}" '#FF0000' || fail "the second link did not light up"
    xdotool mousemove $((ax + 460)) $((ay + 60))   # over Label7
    xdotool mousemove $((ax + 400)) $((ay + 220))  # over Label8
    xdotool mousemove $((ax + 150)) $((ay + 64))   # over the author link, far away
    wait_for area_has "${author[@]}" '#FF0000' || fail "the author link did not light up"
    wait_for area_has "${link[@]}" '#FF0000' || fail "the paragraphs turned the second link navy"
    xdotool mousemove $((ax + 462)) $((ay + 128))  # the free area of Panel4
    wait_for area_lacks "${link[@]}" '#FF0000' || fail "the free area did not reset the second link"
    wait_for area_has "${link[@]}" '#000080' || fail "the second link is not navy again"

    # Moved by the window system, closed with its close box, opened again.
    xdotool windowmove "$about" 40 50
    wait_for test "$(geometry "$about" X),$(geometry "$about" Y)" = "40,50" || fail "the dialog did not move"
    "$close_window" "$about"
    wait_for window_gone "О программе" || fail "the close box did not close the dialog"
    xdotool mousemove --window "$main" 214 8 click 1
    wait_for window_shown "О программе" || fail "the dialog did not open again"
    about=$(window_id "О программе")
    place="$(geometry "$about" X),$(geometry "$about" Y)"
    [ "$place" = "40,50" ] || fail "the dialog reopened at $place, not where it was left"
    ;;
*)
    fail "no such scenario"
    ;;
esac
[ -z "$app" ] || end_by_window
echo "$scenario: passed"
