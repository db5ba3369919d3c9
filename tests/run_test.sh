#!/bin/sh
# Runs one test program: `run_test.sh PROGRAM`.
#
# The program gets settings, data, cache and runtime folders of its own in a
# fresh temporary folder, removed afterwards, so that nothing a test writes
# there (Qt's file dialog writes QtProject.conf) lands in the user's home.
#
# Started as root, the program runs without the capabilities that let root
# write into read-only folders and read unreadable files (CAP_DAC_OVERRIDE,
# CAP_DAC_READ_SEARCH): permission bits then count for root as for any owner,
# and the tests of refused writes and reads mean the same for everyone. It
# stays root and owns what root made, so a tree root cloned and built is
# still its own to read and run.
#
# LeakSanitizer's own stop-the-world tracer now and then crashes while it
# scans a program of the sanitizer build that has already passed ("Tracer
# caught signal 11"; see google/sanitizers#1353). Only then is the program
# run once more; a leak, any other report or a failed test fails at once.
set -u
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/config" "$home/data" "$home/cache" "$home/runtime" || exit 1
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
       XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"

drop=-dac_override,-dac_read_search
run() {
    if [ "$(id -u)" = 0 ]; then
        setpriv --inh-caps=$drop --bounding-set=$drop -- "$@"
    else
        "$@"
    fi
}

if ! run test -x "$1"; then
    echo "cannot run $1 with permission bits in force: as root, build in a" \
         "folder that root reaches as its owner (not below another user's" \
         "private folder)" >&2
    exit 1
fi
{ run "$@"; echo $? >"$home/status"; } 2>&1 | tee "$home/output"
status=$(cat "$home/status")
if [ "$status" -ne 0 ] && grep -q '^Tracer caught signal' "$home/output" \
    && grep -q 'LeakSanitizer has encountered a fatal error' "$home/output"; then
    echo "LeakSanitizer's tracer crashed; running the program once more."
    run "$@"
    status=$?
fi
exit "$status"
