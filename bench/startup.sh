#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator against the floor that Qt itself sets: under a fresh Xvfb, the
# time from the process start to the first paint of the window, the peak resident memory and
# the processor time of a start and close, of the calculator and of bench/floor_window,
# measured in the same run, interleaved, and printed as medians with the ratio to the floor.
# The floor is plain Qt, none of the calculator's code, but draws the calculator's look: the
# same controls in the same three font faces, the Fusion style, the same five menus with the
# same shortcuts and Qt's German texts, so that what the look costs Qt falls on both sides of
# each ratio and the ratio shows what the calculator itself adds.
#
# The calculator starts in each of the scenarios below, every start in data and configuration
# folders of the run's own, filled afresh before it:
#   empty  nothing saved yet (a first start)
#   full   a full saved memory list (101 labelled lines)
#   tape   a Rechenstreifen of 300 lines kept from the last run, closed then
# A scenario is a function prepare_NAME that fills "$XDG_DATA_HOME/phasomat" and
# "$XDG_CONFIG_HOME/phasomat" (for instance a setting in phasomat.conf), and its name in
# SCENARIOS.
#
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]    (a Release build; defaults: build/bench, 15)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=$(cd "${1:-$ROOT/build/bench}" && pwd)
RUNS=${2:-15}

PROBE=$BUILD/bench/first_paint_probe
CALCULATOR=$BUILD/app/phasomat
FLOOR=$BUILD/bench/floor_window
FULL_LIST=$BUILD/bench/write_full_memory_list
for program in "$PROBE" "$CALCULATOR" "$FLOOR" "$FULL_LIST"; do
    if [ ! -x "$program" ]; then
        echo "startup.sh: $program is missing; build with scripts/bench first" >&2
        exit 1
    fi
done

SCENARIOS=(empty full tape)
declare -A DESCRIPTION=(
    [empty]="empty data folder"
    [full]="101 saved lines"
    [tape]="300 tape lines, tape hidden"
)
prepare_empty() { :; }
prepare_full() { "$FULL_LIST" >"$XDG_DATA_HOME/phasomat/speicher.json"; }
prepare_tape() {
    {
        printf '{"version": 1, "zeilen": [{"eingabe": "U = 230∠0", "name": "U"}'
        for line in $(seq 2 300); do
            printf ', {"eingabe": "ans * (%d + j%d) / 7"}' "$line" "$((line % 13))"
        done
        printf ']}\n'
    } >"$XDG_DATA_HOME/phasomat/rechenstreifen.json"
    printf '[Rechenstreifen]\nSichtbar=false\n' >"$XDG_CONFIG_HOME/phasomat.conf"
}

# Other work on the machine disturbs less at a raised priority, where we may take one.
renice -n -10 $$ >/dev/null 2>&1 || true

WORK=$(mktemp -d)
XVFB_PID=
cleanup() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it accepts clients; -noreset keeps
# it from restarting whenever the last client leaves, when a new start could not connect.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
    3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
if [ ! -s "$WORK/display" ]; then
    echo "startup.sh: Xvfb did not start:" >&2
    cat "$WORK/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(cat "$WORK/display")"
export DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config

# enter SCENARIO: fresh folders as that scenario wants them.
enter() {
    rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_DATA_HOME/phasomat" "$XDG_CONFIG_HOME/phasomat"
    "prepare_$1"
}

# measure FILE PROGRAM: one start, appended to $WORK/FILE as
# "first-paint-milliseconds peak-kibibytes processor-milliseconds".
measure() {
    local line
    line=$("$PROBE" "$2" 2>>"$WORK/programs.log") || {
        echo "startup.sh: measuring $2 failed:" >&2
        cat "$WORK/programs.log" >&2
        exit 1
    }
    [[ $line =~ first_paint_ms=([0-9.]+)\ cpu_ms=([0-9.]+)\ peak_rss_kib=([0-9]+) ]]
    echo "${BASH_REMATCH[1]} ${BASH_REMATCH[3]} ${BASH_REMATCH[2]}" >>"$WORK/$1"
}

# calculator SCENARIO: one start of the calculator in that scenario. Every start must have
# found the saved list readable, or it measured an empty list.
calculator() {
    enter "$1"
    measure "calculator-$1" "$CALCULATOR"
    if compgen -G "$XDG_DATA_HOME/phasomat/speicher.unlesbar-*" >/dev/null; then
        echo "startup.sh: the calculator could not read the saved memory list" >&2
        exit 1
    fi
}

# One unmeasured start each fills the page cache and the font cache.
enter full
measure warmup "$CALCULATOR"
measure warmup "$FLOOR"
# Each scenario has a floor series of its own, started next to it, so that a change of the
# machine's load during the run falls on both sides of its ratio; alternating the order
# spreads any drift evenly over both programs.
for round in $(seq "$RUNS"); do
    for scenario in "${SCENARIOS[@]}"; do
        if ((round % 2)); then
            calculator "$scenario"
            measure "floor-$scenario" "$FLOOR"
        else
            measure "floor-$scenario" "$FLOOR"
            calculator "$scenario"
        fi
    done
done

# median FILE COLUMN
median() {
    sort -n -k"$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# figures FILE: the medians of the three columns.
figures() { echo "$(median "$1" 1) $(median "$1" 2) $(median "$1" 3)"; }

# paired CALCULATOR FLOOR: the medians of the three ratios of the starts made next to each other,
# which a change of the machine's load during the run disturbs less than the ratio of medians.
paired() {
    paste -d ' ' "$1" "$2" | awk '{ print $1 / $4, $2 / $5, $3 / $6 }' >"$WORK/ratios"
    figures "$WORK/ratios"
}

echo "Start-up under Xvfb, medians of $RUNS runs each, interleaved with the floor"
printf "%-34s %16s %16s %16s\n" "" "to first paint" "peak memory" "processor time"
for scenario in "${SCENARIOS[@]}"; do
    awk -v name="phasomat, ${DESCRIPTION[$scenario]}" \
        -v calculator="$(figures "$WORK/calculator-$scenario")" \
        -v floor="$(figures "$WORK/floor-$scenario")" \
        -v paired="$(paired "$WORK/calculator-$scenario" "$WORK/floor-$scenario")" 'BEGIN {
            split(calculator, c, " ")
            split(floor, f, " ")
            split(paired, p, " ")
            printf "%-34s %13.1f ms %12.1f MiB %13.1f ms\n", name, c[1], c[2] / 1024, c[3]
            printf "%-34s %13.1f ms %12.1f MiB %13.1f ms\n", "  floor (plain Qt) beside it", f[1],
                f[2] / 1024, f[3]
            printf "%-34s %16.3f %16.3f %16.3f\n", "  ratio to the floor", c[1] / f[1],
                c[2] / f[2], c[3] / f[3]
            printf "%-34s %16.3f %16.3f %16.3f\n", "  ratio of neighbouring starts", p[1],
                p[2], p[3]
        }'
done
