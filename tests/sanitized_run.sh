#!/bin/sh
# Runs one test program of the sanitizer build: `sanitized_run.sh PROGRAM`.
# LeakSanitizer's own stop-the-world tracer now and then crashes while it
# scans a program that has already passed ("Tracer caught signal 11"; see
# google/sanitizers#1353). Only then is the program run once more; a leak,
# any other sanitizer report or a failed test fails at once.
out=$(mktemp) || exit 1
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -ne 0 ] && grep -q '^Tracer caught signal' "$out" \
    && grep -q 'LeakSanitizer has encountered a fatal error' "$out"; then
    rm -f "$out"
    echo "LeakSanitizer's tracer crashed; running the program once more."
    exec "$@"
fi
rm -f "$out"
exit "$rc"
