// SPDX-License-Identifier: GPL-3.0-or-later
// The Rechenstreifen: one typed line read and evaluated, and a long tape recalculated after
// its first line was edited.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "calc/expression/evaluator.h"
#include "calc/expression/parser.h"
#include "calc/expression/tape.h"
#include "calc/phasor/phasor_functions.h"
#include "calc/solve/solve_line.h"
#include "calc/solve/solved_texts.h"

namespace phasomat::calc {
namespace {

// 40 tokens: numbers with a prefix, polar and imaginary numbers, the operators and a call.
constexpr const char* kLine40Tokens =
    "(230∠0 - j31,4) / (50 + (j31,4 ∥ -j100)) * 2 + konj(3+4j) - 1,5k / 2^2 + 1∠45";

// 40 tokens as well, half of them functions, π and a broken power.
constexpr const char* kLine40TokensWithFunctions =
    "sin(30) * cos(45) + tan(arccos(0,8)) - dB(1/(1 + j10)) + sinh(0,05 + j1,2) + "
    "pi^0,5 * 2";

void ReadAndEvaluate(benchmark::State& bench, const char* text) {
    const TapeContext context;
    const NameResolver noNames = [](std::string_view) { return NameValue{}; };
    TapeLine line;
    for (auto _ : bench) {
        ParsedLine parsed = ParseLine(text, ",");
        FoldConstants(parsed.Expression);
        Evaluation evaluation = Evaluate(parsed.Expression, noNames);
        WriteOutcome(evaluation, context.Style, line);
        benchmark::DoNotOptimize(line.ComponentText);
    }
    if (line.State != LineState::Valid)
        bench.SkipWithError(line.Message.c_str());
}

void BM_ReadAndEvaluateLine(benchmark::State& bench) {
    ReadAndEvaluate(bench, kLine40Tokens);
}
BENCHMARK(BM_ReadAndEvaluateLine)->Unit(benchmark::kMicrosecond);

void BM_ReadAndEvaluateLineWithFunctions(benchmark::State& bench) {
    ReadAndEvaluate(bench, kLine40TokensWithFunctions);
}
BENCHMARK(BM_ReadAndEvaluateLineWithFunctions)->Unit(benchmark::kMicrosecond);

// One call of each function on a typical complex argument, the line's reading left out.
void BM_Function(benchmark::State& bench, ComplexFunction function) {
    const Phasor z = Phasor::FromComponents(0.75, 0.3);
    for (auto _ : bench)
        benchmark::DoNotOptimize(ApplyFunction(function, z, AngleUnit::Degrees, "f"));
}
BENCHMARK_CAPTURE(BM_Function, exp, ComplexFunction::Exp)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, ln, ComplexFunction::Ln)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, lg, ComplexFunction::Lg)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, sin, ComplexFunction::Sin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, cos, ComplexFunction::Cos)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, tan, ComplexFunction::Tan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, arcsin, ComplexFunction::ArcSin)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, arccos, ComplexFunction::ArcCos)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, arctan, ComplexFunction::ArcTan)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, sinh, ComplexFunction::Sinh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, cosh, ComplexFunction::Cosh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, tanh, ComplexFunction::Tanh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, arsinh, ComplexFunction::ArSinh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, arcosh, ComplexFunction::ArCosh)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Function, artanh, ComplexFunction::ArTanh)->Unit(benchmark::kMicrosecond);

void BM_GeneralPower(benchmark::State& bench) {
    const Phasor z = Phasor::FromComponents(0.75, 0.3);
    const Phasor w = Phasor::FromComponents(0.5, 0.25);
    for (auto _ : bench)
        benchmark::DoNotOptimize(GeneralPower(z, w));
}
BENCHMARK(BM_GeneralPower)->Unit(benchmark::kMicrosecond);

void BM_Decibels(benchmark::State& bench) {
    const Phasor z = Phasor::FromComponents(0.75, 0.3);
    for (auto _ : bench)
        benchmark::DoNotOptimize(Decibels(z, "dB"));
}
BENCHMARK(BM_Decibels)->Unit(benchmark::kMicrosecond);

void BM_NthRoot(benchmark::State& bench) {
    const Phasor z = Phasor::FromComponents(0.75, 0.3);
    const Phasor n = Phasor::FromComponents(3, 0);
    for (auto _ : bench)
        benchmark::DoNotOptimize(NthRoot(z, n, "wurzel"));
}
BENCHMARK(BM_NthRoot)->Unit(benchmark::kMicrosecond);

// A file of lines read one after the other on one tape, as bench/compare_qalc.sh hands qalc
// the same file: PHASOMAT_LINES names it.
void BM_LinesFromFile(benchmark::State& bench) {
    const char* path = std::getenv("PHASOMAT_LINES");
    if (!path) {
        bench.SkipWithError("PHASOMAT_LINES names no file");
        return;
    }
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    TapeContext context;
    context.Style.DecimalSeparator = ".";
    for (auto _ : bench) {
        Tape tape(context);
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(tape.Append(line));
    }
    bench.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_LinesFromFile)->Unit(benchmark::kMillisecond);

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

// The source edited back and forth, every later line recalculated each time.
void EditFirstLine(benchmark::State& bench, const std::vector<std::string>& inputs) {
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

void BM_RecalculateTapeAfterFirstLineEdit(benchmark::State& bench) {
    EditFirstLine(bench, ChainedTape());
}
BENCHMARK(BM_RecalculateTapeAfterFirstLineEdit)->Unit(benchmark::kMillisecond);

// n unknowns with dense coefficients defined on lines of their own, and the solve line last.
std::vector<std::string> DenseSystemTape(int n) {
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
    return inputs;
}

// The solve line alone, as the 40-token line is measured: read, its system eliminated, its
// values substituted back and written.
void BM_SolveSystem(benchmark::State& bench) {
    const std::vector<std::string> inputs = DenseSystemTape(static_cast<int>(bench.range(0)));
    Tape tape;
    tape.Load(inputs);
    std::unordered_map<std::string, Phasor> coefficients;
    for (const TapeLine& line : tape.Lines())
        coefficients.emplace(line.Name, line.Value);
    const NameResolver names = [&](std::string_view name) {
        const auto found = coefficients.find(std::string(name));
        return found == coefficients.end() ? NameValue{} : NameValue{&found->second, {}, false};
    };
    std::vector<std::string> unknowns;
    for (const SolvedValue& solved : tape.Lines().back().Solved)
        unknowns.push_back(solved.Name);
    const TapeContext context;
    TapeLine line;
    for (auto _ : bench) {
        const ParsedLine parsed = ParseLine(inputs.back(), ",");
        WriteSolveOutcome(SolveLine(parsed, unknowns, names), context.Style, line);
        benchmark::DoNotOptimize(line.Solved);
    }
    if (line.State != LineState::Valid)
        bench.SkipWithError(line.Message.c_str());
}
BENCHMARK(BM_SolveSystem)->Arg(2)->Arg(4)->Arg(12)->Unit(benchmark::kMicrosecond);

// The same typed again into the tape, which also keeps it for undo and indexes its names.
void BM_SolveLine(benchmark::State& bench) {
    const std::vector<std::string> inputs = DenseSystemTape(static_cast<int>(bench.range(0)));
    const std::string& solve = inputs.back();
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
        // Appended piece by piece, as in ChainedTape.
        std::string line = "löse(Z";
        line.append(std::to_string(i)).append(" - U / 1k = Z").append(std::to_string(i - 1));
        inputs[static_cast<std::size_t>(i)] = line.append(" ∥ (100 - j20))");
    }
    inputs[999] = "löse(Z999 - U / 1k = Z998 ∥ (100 - j20))";
    EditFirstLine(bench, inputs);
}
BENCHMARK(BM_RecalculateTapeWithSolveLinesAfterFirstLineEdit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace phasomat::calc
