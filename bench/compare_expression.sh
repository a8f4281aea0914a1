#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The expression benchmark of an earlier revision against the working tree's: both built as
# Release, then run in alternating rounds within one run, so that a change of the machine's
# load falls on both sides. Prints, for each benchmark and back end (x87: expression_bench,
# MPFR: expression_bench_mpfr), the median processor time per iteration of the old and the new
# build and the ratio new/old. The processor time, not the wall time: other work on the
# machine stretches the latter far more.
#
# The old revision is checked out into a temporary worktree and built beside it; both are
# removed at the end. The working tree's build goes to build/bench, as scripts/bench's does.
#
# Usage: bench/compare_expression.sh [REVISION] [ROUNDS]    (defaults: 64e7ca0, 5)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
REVISION=${1:-64e7ca0}
ROUNDS=${2:-5}
# Each round runs every program once with these repetitions, each repetition this long.
REPETITIONS=3
MIN_TIME=0.2
FILTER='^(BM_ReadAndEvaluateLine|BM_RecalculateTapeAfterFirstLineEdit)$'
PROGRAMS=(expression_bench expression_bench_mpfr)

WORK=$(mktemp -d)
OLD_TREE=$WORK/tree
cleanup() {
    if [ -d "$OLD_TREE" ]; then
        git -C "$ROOT" worktree remove --force "$OLD_TREE"
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

git -C "$ROOT" worktree add --quiet --detach "$OLD_TREE" "$REVISION"

# build SOURCE BUILD_DIR: a Release of the programs that SOURCE has; the _mpfr twin exists only
# where the build computes on the x87.
build() {
    cmake -S "$1" -B "$2" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHASOMAT_BUILD_TESTS=OFF \
        >"$WORK/configure.log" || {
        cat "$WORK/configure.log" >&2
        exit 1
    }
    local program targets=() known
    known=$(cmake --build "$2" --target help)
    for program in "${PROGRAMS[@]}"; do
        if grep -q "^$program:" <<<"$known"; then
            targets+=("$program")
        fi
    done
    cmake --build "$2" -j8 --target "${targets[@]}" >"$WORK/build.log" || {
        cat "$WORK/build.log" >&2
        exit 1
    }
}
echo "Building $REVISION and the working tree (Release)"
build "$OLD_TREE" "$WORK/build"
build "$ROOT" "$ROOT/build/bench"

# Compared are the programs both sides have.
compared=()
for program in "${PROGRAMS[@]}"; do
    if [ -x "$WORK/build/bench/$program" ] && [ -x "$ROOT/build/bench/bench/$program" ]; then
        compared+=("$program")
    fi
done
if [ ${#compared[@]} -eq 0 ]; then
    echo "compare_expression.sh: $REVISION or the working tree has no expression benchmark" >&2
    exit 1
fi

mkdir "$WORK/results"
# run SIDE PROGRAM ROUND: one run, its JSON kept as results/SIDE.PROGRAM.ROUND.json.
run() {
    local binary
    if [ "$1" = old ]; then
        binary=$WORK/build/bench/$2
    else
        binary=$ROOT/build/bench/bench/$2
    fi
    "$binary" --benchmark_filter="$FILTER" --benchmark_repetitions="$REPETITIONS" \
        --benchmark_min_time="$MIN_TIME" --benchmark_out_format=json \
        --benchmark_out="$WORK/results/$1.$2.$3.json" >/dev/null 2>"$WORK/run.log" || {
        echo "compare_expression.sh: $binary failed:" >&2
        cat "$WORK/run.log" >&2
        exit 1
    }
}
echo "Running $ROUNDS alternating rounds of $REPETITIONS repetitions each"
for round in $(seq "$ROUNDS"); do
    for program in "${compared[@]}"; do
        if ((round % 2)); then
            run old "$program" "$round"
            run new "$program" "$round"
        else
            run new "$program" "$round"
            run old "$program" "$round"
        fi
    done
done

python3 - "$WORK/results" "$REVISION" <<'EOF'
import collections, glob, json, os, statistics, sys

folder, revision = sys.argv[1], sys.argv[2]
back_ends = {"expression_bench": "x87", "expression_bench_mpfr": "MPFR"}
times = collections.defaultdict(list)  # (benchmark, program, side) -> processor times
units = {}
for path in sorted(glob.glob(os.path.join(folder, "*.json"))):
    side, program, _round, _ = os.path.basename(path).split(".")
    with open(path) as results:
        for row in json.load(results)["benchmarks"]:
            if row.get("run_type", "iteration") != "iteration":
                continue
            times[(row["run_name"], program, side)].append(row["cpu_time"])
            units[row["run_name"]] = row["time_unit"]


def spread(values):
    """The interquartile range over the median: how far a ratio can stray by chance."""
    quartiles = statistics.quantiles(values, n=4)
    return (quartiles[2] - quartiles[0]) / statistics.median(values)


print(f"\n{revision} (old) against the working tree (new): median processor time per iteration;")
print("spread: the larger interquartile range of the two, over its median")
print(f"{'benchmark':<40} {'back end':<8} {'old':>14} {'new':>14} {'new/old':>8} {'spread':>7}"
      "  runs")
for benchmark, program in sorted({(b, p) for b, p, _ in times}, key=lambda k: (k[0], k[1])):
    old = times[(benchmark, program, "old")]
    new = times[(benchmark, program, "new")]
    if not old or not new:
        continue
    unit = units[benchmark]
    print(f"{benchmark:<40} {back_ends[program]:<8} "
          f"{statistics.median(old):>11.3f} {unit:<2} {statistics.median(new):>11.3f} {unit:<2} "
          f"{statistics.median(new) / statistics.median(old):>8.3f} "
          f"{max(spread(old), spread(new)):>7.1%}  {len(old)}/{len(new)}")
EOF
