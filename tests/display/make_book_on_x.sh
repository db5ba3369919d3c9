#!/bin/sh
# Makes a book in the real program on a real X display (Xvfb), with real key
# presses and mouse clicks from xdotool, and checks the book file it writes
# byte for byte: start screen → 図鑑を作る → book name, two items with their
# values → 図鑑の保存 → a folder typed into the save dialog before the name
# it proposes (the book's name with 図鑑), so that the file's name shows
# that the typed name replaced the placeholder.
#
# Usage: make_book_on_x.sh PROGRAM (see on_x.sh)
set -eu
screen=1280x1024
. "$(dirname "$0")/on_x.sh"
books=$work/books

# The item boxes lie in Frame1, which is placed at 120, 5420; the value box's
# point is at the left of its field, away from its arrow.
frame_left=120
frame_top=5420
major() { click $((frame_left + 400)) $((frame_top + 560 + $1 * 400)) 1480 360; }
minor() { click $((frame_left + 1920)) $((frame_top + 560 + $1 * 400)) 900 360; }

start "$books"
# The start screen's window is 7800 twips wide.
[ "$WIDTH" = 520 ] || fail "the window is $WIDTH pixels wide, not 520: the display scales the program"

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
xdotool windowfocus --sync "$dialog"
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
