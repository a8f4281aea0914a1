#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program as a Wayland client of weston. Weston's X11 back end shows its desktop in the
# X server named by DISPLAY, so xdotool's pointer and keys reach the client through the
# compositor, as a user's would; headless weston takes no input. Run inside run_isolated.sh,
# whose runtime folder holds weston's socket and log.
# Usage: under_weston.sh <width>x<height of weston's output> <program> [arguments...]
set -euo pipefail
IFS=x read -r width height <<<"$1"
shift

runtime=${XDG_RUNTIME_DIR:?run under run_isolated.sh}
weston_pid=
# Weston's log goes with every failure, also when the program is ended from outside.
finish() {
    local status=$?
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
        if [ "$status" -ne 0 ]; then
            echo "--- weston's log ---" >&2
            cat "$runtime/weston.log" >&2 || true
        fi
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 143' TERM

# Weston's X11 back end follows the X pointer only after the pointer has entered its window;
# before that every press lands at the output's (0,0). The X screen is taller than the output:
# once weston's window is there, the pointer waits below it and enters with the test's first
# move. (Moved before that, on an Xvfb that shows no window yet, it stays in the middle.)
geometry=$(xdotool getdisplaygeometry) || {
    echo "under_weston.sh: no X screen to show weston on (DISPLAY=${DISPLAY:-})" >&2
    exit 2
}
read -r screen_width screen_height <<<"$geometry"
if [ "$screen_height" -le "$height" ] || [ "$screen_width" -lt "$width" ]; then
    echo "under_weston.sh: the X screen (${screen_width}x$screen_height) must be taller than" \
        "weston's output (${width}x$height)" >&2
    exit 2
fi

# The output fills the X screen from its top left corner, one pixel for one pixel, so a point on
# the X screen is the same point on weston's desktop.
# Without an input method: weston's on-screen keyboard would cover the lower part of the screen
# whenever a text field has the focus. Without a panel: its launcher would start a terminal at
# a stray click. Without animations: the screen shows each window as it is or not at all, never
# dimmed by the desktop's fade-in or scaled by a window's zoom.
cat >"$runtime/weston.ini" <<'INI'
[input-method]
path=
[shell]
panel-position=none
startup-animation=none
animation=none
close-animation=none
focus-animation=none
INI
weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
    --socket=phasomat --idle-time=0 --log="$runtime/weston.log" --config="$runtime/weston.ini" &
weston_pid=$!
for _ in $(seq 600); do
    [ -S "$runtime/phasomat" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
[ -S "$runtime/phasomat" ] || {
    echo "under_weston.sh: weston did not start" >&2
    exit 1
}

# No window manager runs, and the X server's keys would go where the pointer is: to weston's
# window only once the pointer has entered it. Weston's window holds the keyboard instead, once
# it is mapped: the focus cannot go to a window that is not yet shown.
timeout 60 xdotool search --sync --onlyvisible --limit 1 --class '^Weston Compositor$' \
    windowfocus --sync || {
    echo "under_weston.sh: weston's window did not take the keyboard" >&2
    exit 1
}
xdotool mousemove 0 $((screen_height - 1))

# In the background, so that an end from outside reaches this script at once.
WAYLAND_DISPLAY=phasomat QT_QPA_PLATFORM=wayland "$@" &
wait $!
