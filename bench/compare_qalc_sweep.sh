#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The frequency response's sweep against Debian's qalc computing the same values, in one run:
# H(f) of bench/frequency_bench.cpp's five-line chain at its 1,001 points (10 Hz to 100 kHz,
# 250 per decade). qalc reads a file of one block per point: f, the four lines before H, each
# kept by "store" as its value (qalc's ":=" keeps the expression, and the chain's lines read
# each other three and four times over), and H. The sweep's processor time per point is the
# median of BM_Sweep1000PointsEvaluatedAndLaidOut (evaluated and laid out as the Bode diagram,
# x87 and, where built, the MPFR emulation); qalc's per point is that of reading the file with
# "-f", less its start-up, measured on an empty file. Prints both and the ratio qalc/sweep.
#
# Usage: bench/compare_qalc_sweep.sh [BUILD_DIR]    (default build/bench, configured as Release)
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/bench}
source "$ROOT/bench/lib/qalc_comparison.sh"
prepare_benchmarks compare_qalc_sweep.sh "$BUILD" frequency_bench

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
POINTS=1001
# The chain in qalc's notation: XL(f; L) = i*2*pi*f*L, XC(f; C) = -i/(2*pi*f*C),
# a ∥ b = a*b/(a + b), r∠φ = r*exp(i*φ*pi/180), konj = conj, prefixes as powers of ten; ans on
# I's line is Z2.
python3 - "$POINTS" >"$WORK/sweep.txt" <<'PY'
import sys
def xl(l): return f"(i*2*pi*fq*{l})"
def xc(c): return f"(-i/(2*pi*fq*{c}))"
def par(a, b): return f"(({a})*({b})/(({a})+({b})))"
def polar(r, phi): return f"({r}*exp(i*({phi})*pi/180))"
chain = [
    ("zq1", f"50 + {xl('10e-3')} + {par(xc('100e-9'), '20 + ' + xl('1e-3'))} + 1500 / 2^2"
            f" - conj(3+4i) + {polar(1, 45)} * 2 - 5i"),
    ("zq2", f"{par('zq1', '100 + ' + xc('1e-6'))} + (zq1 - 10) / (2 + i) * {polar(1, 30)}"
            f" + {xl('2e-3')} - conj(zq1) / 4"),
    ("iq", f"230 / (zq2 + 50 + {xl('5e-3')}) + {par('zq2', 'zq1')} / (1000 + 10i)"
           f" - 1e-3 * (3 - 4i) + zq2 / 10"),
    ("uq", f"iq * zq2 + {par('iq', '1 + i')} * 2 - {xc('47e-9')} * iq / 3"
           f" + conj(iq) * (10 - 20i) + {polar(1, -30)}"),
]
h = (f"uq / 230 * (1 + {xl('1e-3')} / (50 + {xc('220e-9')})) - {par('uq', 'iq')} / 1000"
     f" + sqrt(3 + 4i) * 1e-3")
for k in range(int(sys.argv[1])):
    print(f"{10 * 10 ** (k / 250)!r}\nstore fq")
    for name, line in chain:
        print(f"{line}\nstore {name}")
    print(h)
PY
: >"$WORK/empty.txt"

with_points=$(qalc_seconds 3 "$WORK/sweep.txt" 'approximation approximate')
startup=$(qalc_seconds 3 "$WORK/empty.txt" 'approximation approximate')

echo "H(f) of a five-line chain at $POINTS points, processor time per point"
for program in "${targets[@]}"; do
    "$BUILD/bench/$program" --benchmark_filter='^BM_Sweep1000PointsEvaluatedAndLaidOut$' \
        --benchmark_repetitions=5 --benchmark_out_format=json \
        --benchmark_out="$WORK/$program.json" >/dev/null
    python3 - "$WORK/$program.json" "$program" "$with_points" "$startup" "$POINTS" <<'PY'
import json, statistics, sys
path, program, with_points, startup, points = sys.argv[1:]
rows = [r for r in json.load(open(path))["benchmarks"] if r.get("run_type") == "iteration"]
sweep = statistics.median(r["cpu_time"] for r in rows) / 1000 / int(points)  # ms -> s a point
qalc = max(float(with_points) - float(startup), 0) / int(points)
back_end = "MPFR" if program.endswith("_mpfr") else "x87"
print(f"sweep ({back_end}): {sweep * 1e6:8.2f} µs   qalc: {qalc * 1e6:9.1f} µs without start-up"
      f"   qalc/sweep: {qalc / sweep:7.1f}")
PY
done
