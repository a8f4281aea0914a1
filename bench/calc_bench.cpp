// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's actions without the window: "=", a drop on an operand field, a full memory.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/calculator_state.h"
#include "calc/input_group.h"
#include "calc/memory_list.h"
#include "calc/operand_loading.h"

namespace phasomat::calc {
namespace {

constexpr std::array<std::string_view, 4> kOperations = {"+", "-", "*", "/"};
constexpr std::array<std::string_view, 3> kDisplayModes = {"Normal", "Ingieneuring",
                                                           "Wissenschaftlich"};

// The state after start-up with 10 +j 30 in the component inputs and 5 *e^j 30 in the
// exponential inputs, both dragged onto the operands.
CalculatorState LoadedState(std::int32_t displayMode) {
    CalculatorState state;
    InitialiseOnWindowCreation(state);
    state.DisplayMode = displayMode;
    StartDragComponentGroup(state, {"10", "+", "30"});
    LoadOperand(state, OperandField::Operand1Component, DragSource::ComponentInputReal, -1);
    StartDragExponentialGroup(state, {"5", "+", "30"});
    LoadOperand(state, OperandField::Operand2Exponential, DragSource::ExponentialInputBetrag, -1);
    return state;
}

void BM_Calculation(benchmark::State& bench) {
    CalculatorState state = LoadedState(static_cast<std::int32_t>(bench.range(1)));
    state.OperatorIndex = static_cast<std::int32_t>(bench.range(0));
    for (auto _ : bench) {
        Calculate(state);
        for (ResultField field : kResultFieldsInWritingOrder) {
            benchmark::DoNotOptimize(ResultText(state, field));
        }
    }
    bench.SetLabel(std::string(kOperations[bench.range(0)]) + " " +
                   std::string(kDisplayModes[bench.range(1)]));
}
BENCHMARK(BM_Calculation)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1, 2}})
    ->ArgNames({"OperatorIndex", "DisplayMode"});

// A drop of the component input group on the first operand, with the texts of both its fields.
void BM_OperandDrop(benchmark::State& bench) {
    CalculatorState state = LoadedState(static_cast<std::int32_t>(bench.range(0)));
    for (auto _ : bench) {
        LoadOperand(state, OperandField::Operand1Component, DragSource::ComponentInputReal, -1);
        benchmark::DoNotOptimize(OperandComponentText(state, OperandField::Operand1Component));
        benchmark::DoNotOptimize(OperandExponentialText(state, OperandField::Operand1Component));
    }
    bench.SetLabel(std::string(kDisplayModes[bench.range(0)]));
}
BENCHMARK(BM_OperandDrop)->DenseRange(0, 2)->ArgName("DisplayMode");

// Filling the whole memory list from the component inputs: 101 drops, each with its line.
void BM_StoreFullMemory(benchmark::State& bench) {
    CalculatorState state = LoadedState(0);
    for (auto _ : bench) {
        // Every round fills lines 0..100 again, as drops after "clear_Speicher" do.
        ClearMemoryList(state);
        for (int line = 0; line < MemoryList::kMaxLines; ++line) {
            AppendToMemoryList(state, DragSource::ComponentInputReal);
        }
        benchmark::DoNotOptimize(state.Memory.Records().data());
    }
    bench.SetItemsProcessed(bench.iterations() * MemoryList::kMaxLines);
}
BENCHMARK(BM_StoreFullMemory);

}  // namespace
}  // namespace phasomat::calc
