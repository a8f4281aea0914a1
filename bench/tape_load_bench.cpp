// SPDX-License-Identifier: GPL-3.0-or-later
// A saved tape of the heaviest lines the grammar takes, 1000 characters of (1∠1)^1000^1000…:
// loading it, and what a new result of the window and an edit of one line cost then.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/expression/tape.h"

namespace phasomat::calc {
namespace {

std::string HeavyLine(const char* base) {
    std::string line = base;
    while (line.size() + 5 <= 1000)  // the polar sign takes three bytes, one character
        line += "^1000";
    return line;
}

std::vector<std::string> HeavyTape(std::size_t lines) {
    return std::vector<std::string>(lines, HeavyLine("(1∠1)"));
}

// Time grows with the lines: 1000 take ten times the figure of 100, and the limit of 10 000
// a hundred times.
void BM_LoadHeavyTape(benchmark::State& bench) {
    const std::vector<std::string> saved = HeavyTape(static_cast<std::size_t>(bench.range(0)));
    for (auto _ : bench) {
        Tape tape;
        tape.Load(saved);
        benchmark::DoNotOptimize(tape.Lines().back().ComponentText);
    }
    bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_LoadHeavyTape)
    ->Arg(10)
    ->Arg(100)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The longest the window waits between two slices of a load in steps: one line.
void BM_LoadHeavyTapeOneStep(benchmark::State& bench) {
    const std::vector<std::string> saved = HeavyTape(2);
    Tape tape;
    for (auto _ : bench) {
        bench.PauseTiming();
        tape.StartLoad(saved);
        tape.ContinueLoad(saved.size());  // the names, read first
        bench.ResumeTiming();
        tape.ContinueLoad(1);
    }
}
BENCHMARK(BM_LoadHeavyTapeOneStep)->Unit(benchmark::kMillisecond);

// "=" in the window: no line reads erg, so none is evaluated again.
void BM_NewResultWithHeavyTape(benchmark::State& bench) {
    CalculatorState state;
    InitialiseOnWindowCreation(state);
    Tape tape(ContextOf(state));
    tape.Load(HeavyTape(100));
    int flip = 0;
    for (auto _ : bench) {
        state.ResultValue = Phasor::FromComponents(flip, 1).Completed();
        flip = 1 - flip;
        if (tape.SetContext(ContextOf(state)))
            bench.SkipWithError("a line was evaluated again");
    }
}
BENCHMARK(BM_NewResultWithHeavyTape)->Unit(benchmark::kMicrosecond);

// An edit of the middle line, which no later line reads: that line alone is evaluated again.
void BM_EditOneLineOfHeavyTape(benchmark::State& bench) {
    Tape tape;
    tape.Load(HeavyTape(100));
    const std::string variants[] = {HeavyLine("(1∠2)"), HeavyLine("(1∠1)")};
    int flip = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(tape.Replace(50, variants[flip]));
        flip = 1 - flip;
    }
}
BENCHMARK(BM_EditOneLineOfHeavyTape)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phasomat::calc
