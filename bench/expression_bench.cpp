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

// n unknowns with dense coefficients defined on the lines before: the solve line read, its
// system eliminated and its values substituted back, as typing it again does.
void BM_SolveLine(benchmark::State& bench) {
    const int n = static_cast<int>(bench.range(0));
    const std::string rows = "ABCDFGHKLNPQ";
    std::vector<std::string> inputs;
    std::string solve = "löse(";
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const std::string name = {rows[i], rows[j]};
            inputs.push_back(name + " = " + std::to_string(i == j ? 9 : (i + 2 * j) % 5 - 2) +
                             " + j" + std::to_string((3 * i + j) % 7 - 3));
            solve += name + "*x" + rows[j] + (j + 1 < n ? "+" : "");
        }
        solve += std::string("=") + std::to_string(i + 1) + (i + 1 < n ? "; " : ")");
    }
    inputs.push_back(solve);
    Tape tape;
    tape.Load(inputs);
    const std::size_t last = inputs.size() - 1;
    for (auto _ : bench)
        benchmark::DoNotOptimize(tape.Replace(last, solve));
    if (tape.Lines().back().State != LineState::Valid)
        bench.SkipWithError(tape.Lines().back().Message.c_str());
}
BENCHMARK(BM_SolveLine)->Arg(2)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

// The chained tape with every hundredth line a solve line giving the same value.
void BM_RecalculateTapeWithSolveLinesAfterFirstLineEdit(benchmark::State& bench) {
    std::vector<std::string> inputs = ChainedTape();
    for (int i = 100; i < 1000; i += 100) {
        const std::string z = "Z" + std::to_string(i);
        inputs[static_cast<std::size_t>(i)] =
            "löse(" + z + " - U / 1k = Z" + std::to_string(i - 1) + " ∥ (100 - j20))";
    }
    inputs[999] = "löse(Z999 - U / 1k = Z998 ∥ (100 - j20))";
    Tape tape;
    tape.Load(inputs);
    const char* sources[] = {"U = 400∠0", "U = 230∠0"};
    int flip = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(tape.Replace(0, sources[flip]));
        flip = 1 - flip;
    }
    if (tape.Lines().back().State != LineState::Valid)
        bench.SkipWithError(tape.Lines().back().Message.c_str());
}
BENCHMARK(BM_RecalculateTapeWithSolveLinesAfterFirstLineEdit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phasomat::calc
