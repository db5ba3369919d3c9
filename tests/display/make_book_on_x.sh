#!/bin/sh
# Makes a book in the real program on a real X display (Xvfb), with real key
# presses and mouse clicks from xdotool, and checks the book file it writes
# byte for byte: start screen → 図鑑を作る → book name, two items with their
# values → 図鑑の保存 → a folder typed into the save dialog before the name
# it proposes (the book's name with 図鑑), so that the file's name shows
# that the typed name replaced the placeholder.
#
# Usage: make_book_on_x.sh PROGRAM
# Exits 77 (skipped) only when the display tools are not installed at all;
# `make test` installs them.
#
# The controls are found where the window places them: every control's
# rectangle is given in twips (15 to one pixel) of the client area, as in
# app/form2_controls.cpp, and the client area starts below the menu bar,
# whose height is the window's height less the client area's 640 pixels.
set -eu

if [ "${1-}" != --on-display ]; then
    program=$(realpath "$1")
    for tool in xvfb-run Xvfb xauth xdotool; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed (make test installs xvfb xauth xdotool)"
            exit 77
        fi
    done
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    mkdir -m 700 "$work/home" "$work/runtime" "$work/books"
    # -a takes the first free display from a number of this run's own, so
    # that runs started together seldom reach for the same one.
    status=0
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime \
        xvfb-run -a -n $((100 + $$ % 400)) -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" \
        sh "$0" --on-display "$program" "$work" || status=$?
    # xvfb-run stops its X server without waiting for it: the server's lock
    # file goes when it has ended.
    if [ -s "$work/display" ]; then
        for _ in $(seq 50); do
            [ -e "/tmp/.X$(cat "$work/display")-lock" ] || break
            sleep 0.1
        done
    fi
    exit $status
fi

# From here on, under xvfb-run.
program=$2
work=$3
books=$work/books
echo "${DISPLAY#:}" >"$work/display"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_IM_MODULE XMODIFIERS

fail() {
    echo "FAIL: $*"
    kill -0 $pid 2>/dev/null || echo "The program is no longer running."
    if [ -s "$work/program.log" ]; then
        echo "--- the program's output:"
        cat "$work/program.log"
    fi
    exit 1
}

# Waits up to 15 s for a shown window whose title matches $1 and prints its id.
window() {
    found=$(timeout 15 xdotool search --sync --onlyvisible --name "$1") || return 1
    echo "$found" | head -n 1
}

# click LEFT TOP WIDTH HEIGHT: clicks the middle of a control, its rectangle
# in twips of the client area. A person's first key never follows a click
# as closely as xdotool's would: the pause lets the program finish with the
# click (the name box selects its placeholder a moment after it).
click() {
    xdotool mousemove --window "$wid" $((($1 + $3 / 2) / 15)) $((menu + ($2 + $4 / 2) / 15)) \
        click 1 sleep 0.2
}

# The item boxes lie in Frame1, which is placed at 120, 5420; the value box's
# point is at the left of its field, away from its arrow.
frame_left=120
frame_top=5420
major() { click $((frame_left + 400)) $((frame_top + 560 + $1 * 400)) 1480 360; }
minor() { click $((frame_left + 1920)) $((frame_top + 560 + $1 * 400)) 900 360; }

# enter TEXT [Return]: types into the control that has the focus.
enter() {
    xdotool type --delay 40 "$1"
    if [ $# -gt 1 ]; then
        xdotool key Return
    fi
}

cd "$books"
"$program" >"$work/program.log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null && wait $pid 2>/dev/null || :' EXIT

wid=$(window 'Tavinex-3') || fail "the start screen did not appear"
eval "$(xdotool getwindowgeometry --shell "$wid")"
# The start screen's window is 7800 twips wide.
[ "$WIDTH" = 520 ] || fail "the window is $WIDTH pixels wide, not 520: the display scales the program"
menu=$((HEIGHT - 640))
# No window manager runs here to give the shown window the keyboard focus.
xdotool windowfocus --sync "$wid"

click 300 5100 1700 2100                                    # Command6(0) 図鑑を作る
window 'Step 1' >/dev/null || fail "図鑑を作る did not open Step 1"

click 1250 4770 3000 375                                    # Text2, the book's name
enter 'Birds'
major 0
enter 'Habitat'
minor 0
enter 'Seaside' Return
minor 0
enter 'Forest'
# The keyboard has no key for 森: xdotool maps a spare key to it for the
# moment, and the slow pace lets the program read that map before xdotool
# takes it back.
xdotool type --delay 300 '森'
xdotool key Return
major 1
enter 'Size'
minor 1
enter 'Small' Return
minor 1
enter 'Large' Return

click 120 8160 1800 560                                     # Command3 図鑑の保存
dialog=$(window '図鑑の保管場所') || fail "図鑑の保存 did not open the save dialog"
xdotool windowfocus --sync "$dialog" sleep 0.2
# The name box has the focus and proposes the book's name with 図鑑: the
# folder typed before it makes it a full path, and the program adds the
# extension.
xdotool key Home
enter "$books/" Return

book=$books/Birds図鑑.tvx
for _ in $(seq 50); do
    [ -e "$book" ] && break
    sleep 0.2
done
[ -e "$book" ] || fail "no book file was written; the folder holds: $(ls -A "$books")"
kill -0 $pid 2>/dev/null || fail "the program ended while saving"

# CP932, ten lines joined by CR LF; 森 is 90 58.
printf 'Habitat,Seaside,Forest\220X,\r\nSize,Small,Large,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,\r\n,' >"$work/expected"
if ! cmp -s "$work/expected" "$book"; then
    echo "--- expected:"
    od -An -c "$work/expected"
    echo "--- written:"
    od -An -c "$book"
    fail "the book file differs"
fi
[ "$(ls -A "$books")" = Birds図鑑.tvx ] || fail "more than the book in its folder: $(ls -A "$books")"
echo "PASS: the book typed and clicked on the display was saved byte for byte"
