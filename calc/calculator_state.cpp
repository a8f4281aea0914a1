// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator_state.h"

#include "core/fault.h"

namespace phasomat::calc {
namespace {

void RequireEntryIndex(int index) {
    if (index < 0 || index >= MemoryTable::kEntries)
        throw RangeFault();
}

}  // namespace

Phasor& MemoryTable::Entry(int index) {
    RequireEntryIndex(index);
    return entries_[index];
}

const Phasor& MemoryTable::Entry(int index) const {
    RequireEntryIndex(index);
    return entries_[index];
}

NumberStyle StyleOf(const CalculatorState& state) {
    // Any other item index writes as "Normal" does.
    const DisplayKind kind = state.DisplayMode == 1   ? DisplayKind::Engineering
                             : state.DisplayMode == 2 ? DisplayKind::Scientific
                                                      : DisplayKind::Normal;
    return {kind, state.NormalFormat, state.DecimalSeparator};
}

void InitialiseOnWindowCreation(CalculatorState& state) {
    state.NormalFormat = "0.0#####";
    state.OperatorIndex = 0;
}

}  // namespace phasomat::calc
