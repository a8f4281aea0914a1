#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The tape against Debian's qalc on the same 100 lines (bench/qalc_lines.txt: decimal point,
# degrees, i as the imaginary unit; "lg" is spelled "log10" for qalc), in one run: the tape's
# median processor time per line from expression_bench (x87 and, where built, the MPFR
# emulation) and qalc's per line from reading the file with "-f", less its start-up, measured
# on an empty file. Prints both and the ratio qalc/tape.
#
# Usage: bench/compare_qalc.sh [BUILD_DIR]    (default build/bench, configured as Release)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/bench}
LINES=$ROOT/bench/qalc_lines.txt
source "$ROOT/bench/lib/qalc_comparison.sh"
prepare_benchmarks compare_qalc.sh "$BUILD" expression_bench

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
sed 's/\blg(/log10(/g' "$LINES" >"$WORK/qalc_lines.txt"
: >"$WORK/empty.txt"

with_lines=$(qalc_seconds 5 "$WORK/qalc_lines.txt")
startup=$(qalc_seconds 5 "$WORK/empty.txt")
count=$(grep -c . "$LINES")

echo "100 lines from $LINES, processor time per line"
for program in "${targets[@]}"; do
    PHASOMAT_LINES=$LINES "$BUILD/bench/$program" --benchmark_filter='^BM_LinesFromFile$' \
        --benchmark_repetitions=5 --benchmark_min_time=0.2 --benchmark_out_format=json \
        --benchmark_out="$WORK/$program.json" >/dev/null
    python3 - "$WORK/$program.json" "$program" "$with_lines" "$startup" "$count" <<'PY'
import json, statistics, sys
path, program, with_lines, startup, count = sys.argv[1:]
rows = [r for r in json.load(open(path))["benchmarks"] if r.get("run_type") == "iteration"]
tape = statistics.median(r["cpu_time"] for r in rows) / 1000 / int(count)  # ms -> s per line
qalc_all = float(with_lines) / int(count)
qalc = max(float(with_lines) - float(startup), 0) / int(count)
back_end = "MPFR" if program.endswith("_mpfr") else "x87"
print(f"tape ({back_end}): {tape * 1e6:9.2f} µs   qalc: {qalc * 1e6:9.1f} µs without start-up "
      f"({qalc_all * 1e6:.1f} µs with it)   qalc/tape: {qalc / tape:7.1f} "
      f"({qalc_all / tape:.1f} with start-up)")
PY
done
