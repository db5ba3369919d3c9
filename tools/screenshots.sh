#!/bin/sh
# Makes the README's pictures of the real window again, under Xvfb with the
# Japanese font: docs/*.png at 100 % (with the first page of the booklet
# PDF), and the same at 150 % and 200 % in BUILD/screenshots-150 and
# BUILD/screenshots-200 to look at (not kept in docs/).
# Usage: tools/screenshots.sh BUILD   (BUILD holds the built `screenshot` tool)
set -eu
build=$1
top=$(cd "$(dirname "$0")/.." && pwd)
tool=$build/bin/screenshot

# The file dialog keeps its view in the settings folder: a fresh one for
# each run, so the pictures never depend on what was clicked before.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The pictures show a person's own copy of the sample book: the sample
# itself is offered as a copy when it is opened to register into.
mkdir "$work/books"
cp -r "$top/samples/鳥類図鑑" "$work/books/"

shoot() {   # shoot SCALE OUTDIR
    mkdir -m 700 "$work/$1"
    mkdir -p "$2"
    set -- "$1" "$(cd "$2" && pwd)"
    XDG_CONFIG_HOME=$work/$1 XDG_RUNTIME_DIR=$work/$1 QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 LANG=C.UTF-8 \
        xvfb-run -a -s "-screen 0 2600x1800x24" "$tool" "$work/books/鳥類図鑑" "$2"
    # The booklet's first page as a picture, 60 pixels an inch for each 100 %.
    pdftoppm -png -r "$(awk "BEGIN { print int(60 * $1) }")" -f 1 -l 1 -singlefile "$2/booklet.pdf" "$2/booklet"
    rm "$2/booklet.pdf"
}

shoot 1 "$top/docs"
shoot 1.5 "$build/screenshots-150"
shoot 2 "$build/screenshots-200"
echo "Pictures: $top/docs (100 %), $build/screenshots-150 (150 %), $build/screenshots-200 (200 %)"
