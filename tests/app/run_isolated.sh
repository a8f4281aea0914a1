#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test in folders of its own (HOME and the XDG folders, fresh each run) and, when
# asked, on an X server and a D-Bus session of its own, so that tests run side by side under
# ctest -j share nothing with each other or with the user's desktop. Every process the test
# started is ended afterwards, also those that left its process tree (a daemon, a bus's
# service), however the test ended: each carries this run's folder in its environment. (A
# process that empties its environment, or whose environment cannot be read, escapes this.)
# Usage: run_isolated.sh [--seconds N] [--x-screen WxH] [--x-screen-file] [--dbus]
#                        -- program [arguments...]
#   --seconds N      the test is ended after N seconds (default 600), before ctest's own limit
#                    (N + 180, see tests/app/CMakeLists.txt) ends this script with no chance
#                    to clean up
#   --x-screen WxH   a private Xvfb of that size, its display number chosen by Xvfb itself
#   --x-screen-file  Xvfb keeps its screen in an XWD file, named by PHASOMAT_X_SCREEN
#   --dbus           a private D-Bus session bus (which starts the accessibility bus on demand)
set -euo pipefail

seconds=600 screen= screen_file=false dbus=false
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2 && shift 2 ;;
    --x-screen) screen=$2 && shift 2 ;;
    --x-screen-file) screen_file=true && shift ;;
    --dbus) dbus=true && shift ;;
    --) shift && break ;;
    *) echo "run_isolated.sh: unknown option $1" >&2 && exit 2 ;;
    esac
done
[ $# -gt 0 ] || { echo "run_isolated.sh: no program given" >&2 && exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/phasomat-test.XXXXXX")
mark="PHASOMAT_TEST_RUN=$folder"
export PHASOMAT_TEST_RUN=$folder

# The processes that carry this run's mark.
marked_processes() {
    grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null |
        sed 's|^/proc/\([0-9]*\)/environ$|\1|' || true
}

watchdog=
finish() {
    local status=$? pids round
    trap - EXIT INT TERM HUP
    # A subshell of this script: it carries no mark of its own.
    if [ -n "$watchdog" ]; then
        kill "$watchdog" 2>/dev/null || true
    fi
    # This script and the commands it runs from here on are not the test's.
    unset PHASOMAT_TEST_RUN
    for round in $(seq 50); do
        pids=$(marked_processes)
        [ -z "$pids" ] && break
        # Asked first, so that each can end its own children; then made to.
        # shellcheck disable=SC2086
        if [ "$round" -lt 30 ]; then
            kill -TERM $pids 2>/dev/null || true
        else
            kill -KILL $pids 2>/dev/null || true
        fi
        sleep 0.1
    done
    rm -rf "$folder"
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

export HOME=$folder/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share
export XDG_CACHE_HOME=$HOME/.cache XDG_STATE_HOME=$HOME/.local/state
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

# await <what> <pid> <file>: waits, at most a minute, until process <pid> has written a line
# to <file>; says what it waited for, with that process's log, when it does not.
await() {
    local what=$1 pid=$2 file=$3 until=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$until" ] && kill -0 "$pid" 2>/dev/null; do
        [ -s "$file" ] && [ -z "$(tail -c1 "$file")" ] && return 0
        sleep 0.1
    done
    echo "run_isolated.sh: $what did not start; its log:" >&2
    cat "$folder/$what.log" >&2 || true
    exit 1
}

if [ -n "$screen" ]; then
    frame_buffer=()
    if "$screen_file"; then
        frame_buffer=(-fbdir "$folder")
        export PHASOMAT_X_SCREEN=$folder/Xvfb_screen0
    fi
    # Xvfb takes the first free display number and writes it once it accepts clients.
    Xvfb -displayfd 9 -screen 0 "${screen}x24" -nolisten tcp "${frame_buffer[@]}" \
        9>"$folder/display" 2>"$folder/Xvfb.log" &
    await Xvfb $! "$folder/display"
    export DISPLAY=:$(cat "$folder/display")
fi

if "$dbus"; then
    # The address is written once the bus listens.
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$folder/bus" \
        --print-address=9 9>"$folder/bus-address" 2>"$folder/dbus-daemon.log" &
    await dbus-daemon $! "$folder/bus-address"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$folder/bus-address")
fi

# In the background, so that a signal to this script ends the test at once. A watchdog ends
# it after its time, saying first what was still running and where it waited.
"$@" &
test_pid=$!
{
    sleep "$seconds"
    echo "run_isolated.sh: the test did not end within $seconds s; still running:" >&2
    ps -o pid,ppid,stat,wchan:32,etime,args -p "$(marked_processes | paste -sd, -)" >&2 || true
    kill -TERM "$test_pid" 2>/dev/null
    sleep 10
    kill -KILL "$test_pid" 2>/dev/null
} &
watchdog=$!
status=0
wait "$test_pid" || status=$?
exit "$status"
