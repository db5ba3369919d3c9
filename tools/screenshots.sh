#!/bin/sh
# Makes the README's pictures of the real window again, under Xvfb with the
# Japanese font: docs/*.png at 100 %, and the same screens at 200 % in
# BUILD/screenshots-200 to look at (not kept in docs/).
# Usage: tools/screenshots.sh BUILD   (BUILD holds the built `screenshot` tool)
set -eu
build=$1
top=$(cd "$(dirname "$0")/.." && pwd)
tool=$build/bin/screenshot

# The tool drops root like the window tests do, so the X server takes
# clients without a cookie and the pictures go through a folder anyone may
# write to.
display=:$((90 + $$ % 100))
Xvfb "$display" -screen 0 2600x1800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
chmod 777 "$work"
sleep 1

shoot() {   # shoot SCALE OUTDIR
    mkdir -p "$work/$1" && chmod 777 "$work/$1"
    DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$1 LANG=C.UTF-8 \
        "$tool" "$top/samples/鳥類図鑑" "$work/$1"
    mkdir -p "$2"
    cp "$work/$1"/*.png "$2"/
}

shoot 1 "$top/docs"
shoot 2 "$build/screenshots-200"
echo "Pictures: $top/docs (100 %), $build/screenshots-200 (200 %)"
