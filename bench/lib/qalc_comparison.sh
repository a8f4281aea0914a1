# SPDX-License-Identifier: GPL-3.0-or-later
# What the comparisons with Debian's qalc share; sourced by bench/compare_qalc*.sh.

# prepare_benchmarks SCRIPT BUILD BENCHMARK: stops when qalc is missing, builds BENCHMARK (and
# its MPFR twin where the build makes one) as Release in BUILD, and lists them in `targets`.
prepare_benchmarks() {
    local script=$1 build=$2 benchmark=$3
    command -v qalc >/dev/null || {
        echo "$script: qalc is not installed (Debian package qalc)" >&2
        exit 1
    }
    cmake -S "$ROOT" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPHASOMAT_BUILD_TESTS=OFF \
        >/dev/null
    targets=("$benchmark")
    if cmake --build "$build" --target help | grep -q "^${benchmark}_mpfr:"; then
        targets+=("${benchmark}_mpfr")
    fi
    cmake --build "$build" -j4 --target "${targets[@]}" >/dev/null
}

# qalc_seconds RUNS FILE [OPTION...]: the median processor time (user + system) of RUNS runs of
# qalc reading FILE in degrees, with any further "-s" settings.
qalc_seconds() {
    local count=$1 file=$2 runs=() i
    shift 2
    local settings=(-s 'angle deg')
    local option
    for option in "$@"; do
        settings+=(-s "$option")
    done
    for ((i = 0; i < count; i++)); do
        runs+=("$( { /usr/bin/time -f '%U %S' qalc "${settings[@]}" -f "$file" >/dev/null; } 2>&1 |
            awk '{print $1 + $2}')")
    done
    printf '%s\n' "${runs[@]}" | sort -g | sed -n "$(((count + 1) / 2))p"
}
