// SPDX-License-Identifier: GPL-3.0-or-later
// The frequency response: a sweep of 1,000 points over a chain of five lines of about 40
// tokens each, evaluated and laid out as the Bode diagram, beside the same five lines
// evaluated 1,000 times and the tape recalculated 1,000 times for a new value of its name.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/expression/tape.h"
#include "calc/expression/tape_sweep.h"
#include "calc/frequency/bode_scene.h"
#include "calc/frequency/locus_scene.h"
#include "calc/frequency/markers.h"
#include "calc/frequency/sweep_range.h"
#include "core/round_trip_text.h"

namespace phasomat::frequency {
namespace {

constexpr int kPoints = 1000;

// f, then five lines that read it and each other, with prefixes, calls, polar numbers and ∥.
const std::vector<std::string> kChain = {
    "f = 1k",
    "Z1 = 50 + XL(f; 10m) + XC(f; 100n) ∥ (20 + XL(f; 1m)) + 1,5k / 2^2 - konj(3+4j) + "
    "(1∠45) * 2 - j5",
    "Z2 = Z1 ∥ (100 + XC(f; 1µ)) + (Z1 - 10) / (2 + j) * (1∠30) + XL(f; 2m) - konj(Z1) / 4",
    "I = 230∠0 / (Z2 + 50 + XL(f; 5m)) + (Z2 ∥ Z1) / (1k + j10) - 1m * (3 - 4j) + ans / 10",
    "U = I * Z2 + (I ∥ (1 + j)) * 2 - XC(f; 47n) * I / 3 + konj(I) * (10 - j20) + 1∠-30",
    "H = U / (230∠0) * (1 + XL(f; 1m) / (50 + XC(f; 220n))) - (U ∥ I) / 1k + sqrt(3 + 4j) * 1m",
};
const SweepRange kRange{10, 100'000, SweepScale::Logarithmic, 250};  // 1,001 points

calc::Tape ChainTape() {
    calc::Tape tape;
    for (const std::string& line : kChain)
        tape.Append(line);
    return tape;
}

diagram::Size Measure(const std::string& text) {
    return {7.0 * static_cast<double>(text.size()), 14};
}

bool AllValid(const calc::Tape& tape) {
    for (const calc::TapeLine& line : tape.Lines()) {
        if (line.State != calc::LineState::Valid)
            return false;
    }
    return true;
}

void BM_Sweep1000PointsEvaluatedAndLaidOut(benchmark::State& bench) {
    const calc::Tape tape = ChainTape();
    const calc::TapeSweep sweep(tape.Engine(), 0, kChain.size() - 1);
    const std::vector<Extended> parameters = SweepParameters(kRange);
    for (auto _ : bench) {
        const Curve curve = SweepCurve(sweep, parameters);
        benchmark::DoNotOptimize(LayOutBode(curve, {}, {}, {800, 500}, Measure));
    }
    if (!AllValid(tape) || !SweepCurve(sweep, parameters).Points.back().Valid)
        bench.SkipWithError("a line of the chain has no value");
}
BENCHMARK(BM_Sweep1000PointsEvaluatedAndLaidOut)->Unit(benchmark::kMillisecond);

// The same five lines, each of the 1,000 times through the tape's evaluator alone, their
// names resolved as the tape resolves them, each outcome completed as the tape keeps it but
// no text written: what a sweep cannot beat.
void BM_FiveLinesEvaluated1000Times(benchmark::State& bench) {
    const calc::Tape tape = ChainTape();
    const calc::TapeEngine& engine = tape.Engine();
    std::vector<calc::Phasor> values(kChain.size());
    for (auto _ : bench) {
        for (int point = 0; point < kPoints; ++point) {
            for (std::size_t line = 1; line < kChain.size(); ++line) {
                const calc::Evaluation outcome = calc::Evaluate(
                    engine.Parsed(line)->Expression,
                    [&](std::string_view name) { return engine.Resolve(name, line); });
                values[line] = outcome.Value.Completed();
            }
            benchmark::DoNotOptimize(values);
        }
    }
}
BENCHMARK(BM_FiveLinesEvaluated1000Times)->Unit(benchmark::kMillisecond);

// What the sweep saves against driving the tape: 1,000 edits of f, each recalculating and
// writing the five lines' texts.
void BM_TapeRecalculated1000Times(benchmark::State& bench) {
    calc::Tape tape = ChainTape();
    const std::vector<Extended> parameters = SweepParameters(kRange);
    std::vector<std::string> inputs;
    for (int point = 0; point < kPoints; ++point)
        inputs.push_back("f = " + RoundTripText(parameters[std::size_t(point)], ","));
    for (auto _ : bench) {
        for (const std::string& input : inputs)
            benchmark::DoNotOptimize(tape.Replace(0, input));
    }
}
BENCHMARK(BM_TapeRecalculated1000Times)->Unit(benchmark::kMillisecond);

// The markers of the curve, found by bisection to the last bit, and the locus curve laid out.
void BM_MarkersAndLocusOf1000Points(benchmark::State& bench) {
    const calc::Tape tape = ChainTape();
    const calc::TapeSweep sweep(tape.Engine(), 0, kChain.size() - 1);
    const Curve curve = SweepCurve(sweep, SweepParameters(kRange));
    for (auto _ : bench) {
        const std::vector<Marker> markers = FindMarkers(sweep, curve, DecibelReference::Maximum);
        benchmark::DoNotOptimize(LayOutLocus(curve, markers, {}, {800, 500}, Measure));
    }
}
BENCHMARK(BM_MarkersAndLocusOf1000Points)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phasomat::frequency
