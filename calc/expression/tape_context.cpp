// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_context.h"

namespace phasomat::calc {

// Snapshots the window's operands, result, memory values and number style into a TapeContext; the
// tape sees later changes of the state only through another such snapshot.
TapeContext ContextOf(const CalculatorState& state) {
    TapeContext context;
    context.Operand1 = state.Operand1;
    context.Operand2 = state.Operand2;
    context.Result = state.ResultValue;
    context.ResultFailed = state.CalcFailed;
    for (const MemoryRecord& record : state.Memory.Records())
        context.Memory.push_back(record.Value);
    context.Style = StyleOf(state);
    return context;
}

}  // namespace phasomat::calc
