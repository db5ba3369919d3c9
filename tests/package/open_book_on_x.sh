#!/bin/sh
# The installed program (PROGRAM in an unpacked package's usr/bin) opens a
# book file double-clicked in a file manager: xdg-open, on a desktop that
# opens files through GLib as GNOME does, finds the book's type by its MIME
# type and the program by its desktop entry, and starts it with a copy of
# the sample book. The look-up screen must come, listing the sample's
# twelve birds: the booklet PDF written from that list holds their names.
#
# Usage: open_book_on_x.sh PROGRAM (see ../display/on_x.sh)
set -eu
screen=1280x1024
. "$(dirname "$0")/../display/on_x.sh"
bin=$(dirname "$program")
data=$(cd "$bin/../share" && pwd)

# The unpacked package's files are found as an installed package's are, and
# made ready as the package's triggers make them on installation.
export XDG_DATA_DIRS="$data:/usr/share" PATH="$bin:$PATH" XDG_CURRENT_DESKTOP=GNOME
update-mime-database "$data/mime"
update-desktop-database "$data/applications"

cp -r "$data/tavinex3/samples/鳥類図鑑" "$work/books/"
chmod -R u+w "$work/books"
book=$work/books/鳥類図鑑/鳥類図鑑.tvx
type=$(gio info -a standard::content-type "$book" | sed -n 's/.*standard::content-type: //p')
[ "$type" = application/x-tavinex-book ] || fail "the book file's type is $type"

xdg-open "$book" >"$work/program.log" 2>&1 || fail "xdg-open failed"
wid=$(window 'Step 3') || fail "the look-up screen did not appear"
pid=$(xdotool getwindowpid "$wid")
trap 'kill $pid 2>/dev/null || :' EXIT
eval "$(xdotool getwindowgeometry --shell "$wid")"
menu=$((HEIGHT - 640))
xdotool windowfocus --sync "$wid"

click 4920 9000 2295 495                  # Command7, the help panel
resized "$WIDTH" || fail "the help panel did not open"
click 8280 120 600 480                    # its first tab, the export page
click $((8400 + 3480)) $((600 + 7680)) 1920 560   # Command103 PDF書出し
answer_dialog 'PDF に書き出す' "$work/birds.pdf"
for _ in $(seq 50); do
    [ -s "$work/birds.pdf" ] && break
    sleep 0.2
done
[ -s "$work/birds.pdf" ] || fail "no booklet was written"

# The names of the book's records, field 4 of the lines after the ten items.
iconv -f CP932 -t UTF-8 "$book" | tr -d '\r' | awk -F, 'NR > 10 { print $4 }' >"$work/names"
[ "$(wc -l <"$work/names")" = 12 ] || fail "the sample book does not hold twelve birds"
pdftotext "$work/birds.pdf" "$work/birds.txt"
while read -r name; do
    grep -q "$name" "$work/birds.txt" || fail "$name is not in the booklet of the listed records"
done <"$work/names"
echo "PASS: xdg-open started the installed program on the book, which listed its twelve birds"
