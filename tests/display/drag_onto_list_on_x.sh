#!/bin/sh
# Drags picture files from another program onto List1 of the real program on
# a real X display (Xvfb): the drag source of tests/display, pressed, moved
# across and released by xdotool, hands them over as a text/uri-list through
# the X server, percent-encoded, as a file manager does. Dragged together: a
# JPEG, a GIF whose name holds "#" and "%", a BMP, "秋の 波.JPG", a JPEG
# whose URL names this machine, a PNG, a folder, a JPEG deleted while it is
# dragged and one in a folder the program may not open. List1 must list exactly the pictures, as their paths are in
# the file system, in the order dragged: each is taken from the top of the
# list and registered, and the book's folder gets its bytes (the PNG, a
# JPEG copy of it); the two it cannot read are told when clicked, and taken
# once they can be read.
#
# Usage: drag_onto_list_on_x.sh PROGRAM DRAG_SOURCE (see on_x.sh)
set -eu
screen=1280x1024
. "$(dirname "$0")/on_x.sh"
drag_source=$1
books=$work/books
photos=$work/photos
sample=$(cd "$(dirname "$0")/../../samples/鳥類図鑑" && pwd)
mkdir -p "$books/birds" "$photos/夏の写真" "$photos/locked"
cp "$sample"/* "$books/birds/"
# A name that xdotool types surely (see register_on_x.sh).
book=$books/birds/birds.tvx
mv "$books/birds/鳥類図鑑.tvx" "$book"
cp "$sample/kamome.jpg" "$photos/gull.jpg"
cp "$sample/aosagi.gif" "$photos/c#1 100%.GIF"
cp "$sample/shijukara.bmp" "$photos/tit.bmp"
cp "$sample/suzume.jpg" "$photos/秋の 波.JPG"
cp "$sample/mejiro.jpg" "$photos/host.jpg"
cp "$sample/hibari.jpg" "$photos/lark.png"
cp "$sample/tsubame.jpg" "$photos/gone.jpg"
cp "$sample/kiji.jpg" "$photos/locked/yama.jpg"
chmod 000 "$photos/locked"
set -- "$photos/gull.jpg" "$photos/c#1 100%.GIF" "$photos/tit.bmp" "$photos/秋の 波.JPG" \
       "file://$(hostname)$photos/host.jpg" "$photos/lark.png" "$photos/夏の写真" "$photos/gone.jpg" "$photos/locked/yama.jpg"

start "$books"
menu_item 30 2                                              # 図鑑に登録(Step 2)
window 'Step 2' >/dev/null || fail "the menu did not open Step 2"
click 3960 8160 1800 560                                    # Command5 図鑑を開く
answer_dialog '図鑑を選ぶ' "$book"

"$drag_source" "$@" >"$work/drag.log" 2>&1 &
source_pid=$!
trap '{ kill $pid $source_pid && wait; } 2>/dev/null || :' EXIT
source_window=$(window 'drag source') || fail "the drag source did not appear"
xdotool windowmove --sync "$source_window" 1000 800
# From the drag source to the middle of List1 (4080, 120, 3480 × 3000 twips),
# in steps, as a hand moves; gone.jpg goes while the drag is on its way.
eval "$(xdotool getwindowgeometry --shell "$wid")"
to_x=$((X + (4080 + 1740) / 15))
to_y=$((Y + menu + (120 + 1500) / 15))
# The pauses are the drag itself: XDND starts only from a held button and
# follows a pointer that moves over time, as a hand's does.
xdotool mousemove 1040 820 sleep 0.3 mousedown 1 sleep 0.3
for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((1040 + (to_x - 1040) * step / 8)) $((820 + (to_y - 820) * step / 8)) sleep 0.05
done
rm "$photos/gone.jpg"
xdotool mousemove_relative 3 3 sleep 0.2 mousemove_relative -- -3 -3 sleep 0.2 mouseup 1
for _ in $(seq 50); do
    [ -s "$work/drag.log" ] && break
    sleep 0.1
done
[ "$(cat "$work/drag.log")" = dropped ] || fail "the drop was not taken: $(cat "$work/drag.log")"

# told: waits for the message box that tells why the clicked entry cannot be
# taken, and closes it. Its words are the window tests' to check; here the
# entry is taken and registered once the file can be read, which shows the
# path it holds.
told() {
    message=$(window '図鑑登録メッセージ') || return 1
    xdotool windowfocus --sync "$message" key Return
    gone "$message"
}

# take_top: clicks the top entry of List1, which takes it into the form. The
# pause is kept: the next click on the same entry must come later than a
# double-click interval, as a person's second click does.
take_top() {
    xdotool mousemove --window "$wid" $(((4080 + 600) / 15)) $((menu + 120 / 15 + 9)) click 1 sleep 0.5
}

number=12
expected=$work/expected
cp "$book" "$expected"
# register NAME SOURCE: registers the entry taken as record number+1 and
# checks the book file and the picture copied into the book's folder; with
# no SOURCE, that the picture stored is a JPEG (a PNG's copy).
register() {
    number=$((number + 1))
    click 1050 3890 2880 330                                # Text8, the name
    enter "N$number"
    click 120 8160 1800 560                                 # Command3 新規登録
    stored=$books/birds/$1
    for _ in $(seq 25); do
        [ -e "$stored" ] && break
        sleep 0.2
    done
    [ -e "$stored" ] || fail "record $number: $1 was not registered; the folder holds: $(ls -A "$books/birds")"
    if [ -n "$2" ]; then
        cmp -s "$2" "$stored" || fail "record $number: $1 is not the bytes of $2"
    else
        [ "$(head -c 3 "$stored" | od -An -tx1 | tr -d ' ')" = ffd8ff ] || fail "record $number: $1 is no JPEG"
    fi
    # An empty comment is U+3000 (81 40).
    { printf '\r\n%s,' "$number"; printf '\201\100'; printf ',%s,N%s,,,,,,,,,,,' "$1" "$number" | iconv -f UTF-8 -t CP932; } >>"$expected"
    cmp -s "$expected" "$book" || fail "record $number: the book file ends $(tail -c 80 "$book" | od -An -c)"
}

take_top
register gull.jpg "$photos/gull.jpg"
take_top
register 'c#1 100%.GIF' "$photos/c#1 100%.GIF"
take_top
register tit.bmp "$photos/tit.bmp"
take_top
register '秋の 波.JPG' "$photos/秋の 波.JPG"
take_top
register host.jpg "$photos/host.jpg"
take_top
register lark.jpg ''

# Deleted while it was dragged: listed all the same, told when clicked.
take_top
told || fail "the entry of the deleted file was not told"
cp "$sample/tsubame.jpg" "$photos/gone.jpg"
take_top
register gone.jpg "$photos/gone.jpg"

# In a folder the program may not open: told, and taken once it may.
take_top
told || fail "the entry in the locked folder was not told"
chmod 755 "$photos/locked"
take_top
register yama.jpg "$photos/locked/yama.jpg"

# Nothing else was listed: a click on the list takes nothing, so the action
# button still reads 登録完了 and registers nothing (an entry taken would
# make it 新規登録 and add a record). The form is left as registered: a
# change to it would be a correction of the last record.
take_top
settled || fail "List1 held an entry more: its click left a window open ($(xdotool search --onlyvisible --name '図鑑登録メッセージ' || :))"
click_without_effect 120 8160 1800 560                      # Command3
settled || fail "Command3 with nothing taken left a window open"
cmp -s "$expected" "$book" || fail "List1 held an entry more: the book file ends $(tail -c 80 "$book" | od -An -c)"
[ "$(ls -A "$books/birds" | wc -l)" = 21 ] || fail "the book's folder holds: $(ls -A "$books/birds")"
echo "PASS: the pictures dragged from another program were listed as dragged and registered byte for byte"
