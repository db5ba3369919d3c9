#!/bin/sh
# The program's command line as a shell sees it, with no display at all:
# --help and --version print and exit 0, anything else but one book file is
# refused with one line on stderr and exit status 2, before any window.
#
# Usage: command_line_test.sh PROGRAM
set -u
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=none-such
failed=0

# expect STATUS STDOUT_LINES STDERR_LINES ARGS...
expect() {
    status=$1 lines=$2 errors=$3
    shift 3
    "$program" "$@" >"$out/stdout" 2>"$out/stderr"
    got=$?
    got_lines=$(wc -l <"$out/stdout")
    got_errors=$(wc -l <"$out/stderr")
    if [ "$got" != "$status" ] || [ "$got_errors" != "$errors" ] ||
        { [ "$lines" != any ] && [ "$got_lines" != "$lines" ]; }; then
        echo "FAIL: tavinex3 $*: status $got (not $status), $got_lines lines out, $got_errors lines on stderr"
        cat "$out/stdout" "$out/stderr"
        failed=1
    fi
}

expect 0 any 0 --help
grep -q '^Usage: tavinex3 \[BOOK.tvx\]$' "$out/stdout" || { echo "FAIL: --help gives no usage"; failed=1; }
expect 0 1 0 --version
grep -q '^Tavinex-3 [0-9]' "$out/stdout" || { echo "FAIL: --version gives no version"; failed=1; }
expect 2 0 1 a.tvx b.tvx
expect 2 0 1 --full-screen
expect 2 0 1 -platform offscreen
expect 2 0 1 --help a.tvx
expect 2 0 1 ''
[ $failed = 0 ] && echo "PASS: help, version and every refusal as a shell sees them"
exit $failed
