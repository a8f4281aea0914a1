// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_context.h"

namespace phasomat::calc {

TapeContext ContextOf(const CalculatorState& state, int memoryLineCount) {
    TapeContext context;
    context.Operand1 = state.Operand1;
    context.Operand2 = state.Operand2;
    context.Result = state.ResultValue;
    context.ResultFailed = state.CalcFailed;
    for (int i = 0; i < memoryLineCount && i < MemoryTable::kEntries; ++i)
        context.Memory.push_back(state.Memory.Entry(i));
    context.Style = StyleOf(state);
    return context;
}

}  // namespace phasomat::calc
