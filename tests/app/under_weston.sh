#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program as a Wayland client of weston. Weston's X11 back end shows its desktop in the
# X server named by DISPLAY (xvfb-run's), so xdotool's pointer and keys reach the client through
# the compositor, as a user's would; headless weston takes no input.
# Usage: under_weston.sh <width>x<height of the X screen> <program> [arguments...]
set -euo pipefail
IFS=x read -r width height <<<"$1"
shift

runtime=$(mktemp -d)
weston_pid=
finish() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap finish EXIT

# The output fills the X screen from its top left corner, one pixel for one pixel, so a point on
# the X screen is the same point on weston's desktop.
# Without an input method: weston's on-screen keyboard would cover the lower part of the screen
# whenever a text field has the focus.
export XDG_RUNTIME_DIR=$runtime
printf '[input-method]\npath=\n' >"$runtime/weston.ini"
weston --backend=x11-backend.so --use-pixman --width="$width" --height="$height" \
    --socket=phasomat --idle-time=0 --log="$runtime/weston.log" --config="$runtime/weston.ini" &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/phasomat" ] && break
    sleep 0.1
done
[ -S "$runtime/phasomat" ] || {
    echo "weston did not start:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
}

status=0
WAYLAND_DISPLAY=phasomat QT_QPA_PLATFORM=wayland "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- weston's log ---" >&2
    cat "$runtime/weston.log" >&2
fi
exit "$status"
