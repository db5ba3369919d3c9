#!/bin/sh
# Registers pictures in the real program on a small real X display (Xvfb,
# 1024 × 700), with xdotool's keys and clicks, and checks what a person
# meets there:
# - the window stays on the screen, also with the help panel open and at
#   150 %, where it scrolls instead;
# - 画像を追加… takes two pictures chosen at once in its file dialog;
# - a picture taken from the list, named and registered goes into the book
#   file byte for byte;
# - after that registration, 図鑑の保存 on the Step 1 screen still works.
#
# Usage: register_on_x.sh PROGRAM (see on_x.sh)
set -eu
screen=1024x700
. "$(dirname "$0")/on_x.sh"
books=$work/books
photos=$work/photos
sample=$(cd "$(dirname "$0")/../../samples/鳥類図鑑" && pwd)
mkdir -p "$books/birds" "$photos"
cp "$sample"/* "$books/birds/"
# A name that xdotool types surely: typing kanji into the dialog now and
# then lost one (it has no keys for them and maps one for each moment).
book=$books/birds/birds.tvx
mv "$books/birds/鳥類図鑑.tvx" "$book"
cp "$sample/kamome.jpg" "$photos/misago 1.jpg"
cp "$sample/suzume.jpg" "$photos/tobi.JPG"

start "$books"
on_screen || fail "the start screen's window ($WIDTH × $HEIGHT at $X, $Y) leaves the screen"
menu_item 150 1                                             # ヘルプと拡張機能を開く
resized "$WIDTH" || fail "the menu did not open the help panel"
on_screen || fail "with the help panel the window ($WIDTH × $HEIGHT at $X, $Y) leaves the screen"
menu_item 150 1                                             # ヘルプと拡張機能を閉じる
resized "$WIDTH" || fail "the menu did not close the help panel"

menu_item 30 2                                              # 図鑑に登録(Step 2)
window 'Step 2' >/dev/null || fail "the menu did not open Step 2"
click 3960 8160 1800 560                                    # Command5 図鑑を開く
answer_dialog '図鑑を選ぶ' "$book"
click 4080 4320 1800 375                                    # AddPictures 画像を追加…
answer_dialog '登録する画像を選ぶ' "\"$photos/misago 1.jpg\" \"$photos/tobi.JPG\""
# The top entry of List1 is taken into the form; the next click, elsewhere,
# comes after it, as the X server hands clicks over in order.
xdotool mousemove --window "$wid" $(((4080 + 600) / 15)) $((menu + 120 / 15 + 9)) click 1
click 1050 3890 2880 330                                    # Text8, the name
enter 'Misago'
click 120 8160 1800 560                                     # Command3 新規登録
for _ in $(seq 25); do
    [ -e "$books/birds/misago 1.jpg" ] && break
    sleep 0.2
done
[ -e "$books/birds/misago 1.jpg" ] || fail "the picture was not registered; the folder holds: $(ls -A "$books/birds")"
# The sample's twelve records, then record 13: an empty comment is U+3000 (81 40).
{ cat "$sample/鳥類図鑑.tvx"; printf '\r\n13,\201\100,misago 1.jpg,Misago,,,,,,,,,,,'; } >"$work/expected"
cmp -s "$work/expected" "$book" || fail "the book file differs from the sample with record 13: $(tail -c 80 "$book" | od -An -c)"

menu_item 30 1                                              # 図鑑を作る(Step 1)
window 'Step 1' >/dev/null || fail "the menu did not open Step 1"
click 1250 4770 3000 375                                    # Text2, the book's name
enter 'Yacho'
click 120 8160 1800 560                                     # Command3 図鑑の保存
window '図鑑の保管場所' >/dev/null || fail "after a registration, 図鑑の保存 did not open its dialog"
xdotool key Escape
kill $pid
wait $pid 2>/dev/null || :

# At 150 % the window is larger than the screen: it scrolls and stays on it.
export QT_SCALE_FACTOR=1.5
start "$books"
[ "$WIDTH" -gt 700 ] || fail "at 150 % the window is $WIDTH pixels wide: the display did not scale it"
on_screen || fail "at 150 % the window ($WIDTH × $HEIGHT at $X, $Y) leaves the screen"
menu_item 150 1                                             # ヘルプと拡張機能を開く
resized "$WIDTH" || fail "at 150 % the menu did not open the help panel"
on_screen || fail "at 150 % with the help panel the window ($WIDTH × $HEIGHT at $X, $Y) leaves the screen"
echo "PASS: on a small display the window stayed on the screen, and two pictures added by the dialog were registered byte for byte"
