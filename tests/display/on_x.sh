# What the display tests share; sourced by each of them, with screen set
# to the size of its display (WIDTHxHEIGHT): `screen=1024x700; . on_x.sh`.
#
# Started as `SCRIPT PROGRAM [HELPER…]`, the script runs itself again under
# xvfb-run with a screen of that size in a private home; it exits 77
# (skipped) only when the display tools are not installed at all (`make
# test` installs them). Under xvfb-run (`SCRIPT --on-display PROGRAM WORK
# [HELPER…]`) it sets program, work and the helpers below, leaves the
# HELPER arguments in "$@", and goes on.
#
# Run as root, the program runs without the capabilities that let root pass
# permission bits, as in tests/run_test.sh.
#
# The controls are found where the window places them: every control's
# rectangle is given in twips (15 to one pixel) of the client area, as in
# app/form2_controls.cpp, and the client area starts below the menu bar.

script=$0
if [ "${1-}" != --on-display ]; then
    program=$(realpath "$1")
    shift
    for tool in xvfb-run Xvfb xauth xdotool xwd; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIPPED: $tool is not installed (make test installs xvfb xauth xdotool x11-apps)"
            exit 77
        fi
    done
    work=$(mktemp -d)
    # A test may leave a folder it locked: the owner may open it again.
    trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
    mkdir -m 700 "$work/home" "$work/runtime" "$work/books"
    # -a takes the first free display from a number of this run's own, so
    # that runs started together seldom reach for the same one.
    status=0
    HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/runtime \
        xvfb-run -a -n $((100 + $$ % 400)) -s "-screen 0 ${screen}x24 -dpi 96 -nolisten tcp" \
        sh "$script" --on-display "$program" "$work" "$@" || status=$?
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
shift 3
echo "${DISPLAY#:}" >"$work/display"
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_IM_MODULE XMODIFIERS
pid=

fail() {
    echo "FAIL: $*"
    [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null && echo "The program is no longer running."
    if [ -s "$work/program.log" ]; then
        echo "--- the program's output:"
        cat "$work/program.log"
    fi
    exit 1
}

# Starts the program in the folder $1 and waits for its start screen; sets
# pid, wid (its window) and menu (the menu bar's height).
start() {
    drop=-dac_override,-dac_read_search
    if [ "$(id -u)" = 0 ]; then
        (cd "$1" && exec setpriv --inh-caps=$drop --bounding-set=$drop -- "$program") >"$work/program.log" 2>&1 &
    else
        (cd "$1" && exec "$program") >"$work/program.log" 2>&1 &
    fi
    pid=$!
    trap 'kill $pid 2>/dev/null && wait $pid 2>/dev/null || :' EXIT
    wid=$(window 'Tavinex-3') || fail "the start screen did not appear"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    menu=$((HEIGHT - 640))
    # No window manager runs here to give the shown window the keyboard focus.
    xdotool windowfocus --sync "$wid"
}

# Waits up to 15 s for a shown window whose title matches $1 and prints its id.
window() {
    found=$(timeout 15 xdotool search --sync --onlyvisible --name "$1") || return 1
    echo "$found" | head -n 1
}

# A digest of what the screen shows.
screen_shot() {
    xwd -root -silent | md5sum
}

# click LEFT TOP WIDTH HEIGHT: clicks the middle of a control, its rectangle
# in twips of the client area, and waits until the screen shows the click's
# effect (the control taking the focus, a new screen, a dialog): a click that
# changes nothing within 5 s fails. Then it waits until the screen has
# stayed the same for a moment, so that work the click queued (the name box
# selects its placeholder a moment after the click) is done before the next
# key. (A cursor's blink may end the first wait early; the X server hands
# the click to the program before any later key all the same.)
click() {
    before=$(screen_shot)
    xdotool mousemove --window "$wid" $((($1 + $3 / 2) / 15)) $((menu + ($2 + $4 / 2) / 15)) click 1
    for _ in $(seq 100); do
        now=$(screen_shot)
        [ "$now" != "$before" ] && break
        sleep 0.05
    done
    [ "$now" != "$before" ] || fail "the click at $1,$2 twips changed nothing on the screen"
    for _ in $(seq 20); do
        sleep 0.1
        later=$(screen_shot)
        [ "$later" = "$now" ] && return 0
        now=$later
    done
}

# click_without_effect LEFT TOP WIDTH HEIGHT: clicks the middle of a control
# that should change nothing; settled, after it, shows it was handled.
click_without_effect() {
    xdotool mousemove --window "$wid" $((($1 + $3 / 2) / 15)) $((menu + ($2 + $4 / 2) / 15)) click 1
}

# The ids of the program's shown windows, one a line.
shown() {
    xdotool search --onlyvisible --pid "$pid" 2>/dev/null || :
}

# opened_menu BEFORE: waits up to 5 s for a menu of the program that is not
# among the windows BEFORE (lines of shown) and prints its id. A menu has no
# title: Qt names its window after the program.
opened_menu() {
    for _ in $(seq 100); do
        for id in $(shown | grep -vxF "$1"); do
            if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = Tavinex3 ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

# gone ID: waits up to 5 s until the program's window ID no longer shows.
gone() {
    for _ in $(seq 100); do
        shown | grep -qx "$1" || return 0
        sleep 0.05
    done
    return 1
}

# resized WIDTH: waits up to 5 s until the window is no longer WIDTH pixels
# wide, and sets X, Y, WIDTH and HEIGHT.
resized() {
    for _ in $(seq 100); do
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        [ "$WIDTH" != "$1" ] && return 0
        sleep 0.05
    done
    return 1
}

# menu_item MENU_X N: opens the menu bar's menu at MENU_X pixels, takes its
# Nth item with the keyboard and waits until the menu has closed.
menu_item() {
    before=$(shown)
    xdotool mousemove --window "$wid" "$1" $((menu / 2)) click 1
    opened=$(opened_menu "$before") || fail "the menu at $1 pixels did not open"
    xdotool key --repeat "$2" Down key Return
    gone "$opened" || fail "the menu at $1 pixels did not close"
}

# settled: opens the menu bar's first menu and closes it again with Escape.
# Once the menu shows, the program has handled every key and click sent
# before it, as the X server hands them over in order, and no window of its
# own stood in the way (a message box would keep the menu bar from the
# click); false when no menu showed.
settled() {
    before=$(shown)
    xdotool mousemove --window "$wid" 30 $((menu / 2)) click 1
    opened=$(opened_menu "$before") || return 1
    xdotool key Escape
    gone "$opened"
}

# enter TEXT [Return]: types into the control that has the focus.
enter() {
    xdotool type --delay 40 "$1"
    if [ $# -gt 1 ]; then
        xdotool key Return
    fi
}

# Types a path into the file dialog titled $1, presses Enter there and
# waits until the dialog has closed.
answer_dialog() {
    dialog=$(window "$1") || fail "the dialog $1 did not open"
    xdotool windowfocus --sync "$dialog"
    enter "$2" Return
    gone "$dialog" || fail "the dialog $1 did not close after $2"
}

# Whether the window's outer rectangle lies on the screen.
on_screen() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    set -- $(xdotool getdisplaygeometry)
    [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$1" ] && [ $((Y + HEIGHT)) -le "$2" ]
}
