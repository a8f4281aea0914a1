// SPDX-License-Identifier: GPL-3.0-or-later
// The Rechenstreifen: one typed line read and evaluated, and a long tape recalculated after
// its first line was edited.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calc/expression/evaluator.h"
#include "calc/expression/parser.h"
#include "calc/expression/tape.h"

namespace phasomat::calc {
namespace {

// 40 tokens: numbers with a prefix, polar and imaginary numbers, the operators and a call.
constexpr const char* kLine40Tokens =
    "(230∠0 - j31,4) / (50 + (j31,4 ∥ -j100)) * 2 + konj(3+4j) - 1,5k / 2^2 + 1∠45";

void BM_ReadAndEvaluateLine(benchmark::State& bench) {
    const TapeContext context;
    const NameResolver noNames = [](std::string_view) { return NameValue{}; };
    TapeLine line;
    for (auto _ : bench) {
        ParsedLine parsed = ParseLine(kLine40Tokens, ",");
        FoldConstants(parsed.Expression);
        Evaluation evaluation = Evaluate(parsed.Expression, noNames);
        WriteOutcome(evaluation, context.Style, line);
        benchmark::DoNotOptimize(line.ComponentText);
    }
    if (line.State != LineState::Valid)
        bench.SkipWithError(line.Message.c_str());
}
BENCHMARK(BM_ReadAndEvaluateLine)->Unit(benchmark::kMicrosecond);

// A source, then 999 lines each using the line before it and the source.
std::vector<std::string> ChainedTape() {
    std::vector<std::string> inputs = {"U = 230∠0"};
    inputs.push_back("Z1 = 50 + j10");
    for (int i = 2; i < 1000; ++i) {
        // Appended piece by piece: GCC 12 warns falsely about "Z" + std::string at -O3.
        std::string line = "Z";
        line.append(std::to_string(i)).append(" = (Z").append(std::to_string(i - 1));
        inputs.push_back(line.append(" ∥ (100 - j20)) + U / 1k"));
    }
    return inputs;
}

void BM_RecalculateTapeAfterFirstLineEdit(benchmark::State& bench) {
    Tape tape;
    tape.Load(ChainedTape());
    const char* sources[] = {"U = 400∠0", "U = 230∠0"};
    int flip = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(tape.Replace(0, sources[flip]));
        flip = 1 - flip;
    }
    if (tape.Lines().back().State != LineState::Valid)
        bench.SkipWithError(tape.Lines().back().Message.c_str());
}
BENCHMARK(BM_RecalculateTapeAfterFirstLineEdit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phasomat::calc
