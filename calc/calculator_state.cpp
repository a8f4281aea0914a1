// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator_state.h"

#include "core/fault.h"

namespace phasomat::calc {
namespace {

// Checks access to the memory table and gives a new state its number pattern and operator: both
// forms of Entry test the index before indexing, so 0 and 100 pass while -1 and 101 throw
// RangeFault.
void RequireEntryIndex(int index) {
    if (index < 0 || index >= MemoryTable::kEntries)
        throw RangeFault();
}

}  // namespace

ComplexValue& MemoryTable::Entry(int index) {
    RequireEntryIndex(index);
    return entries_[index];
}

const ComplexValue& MemoryTable::Entry(int index) const {
    RequireEntryIndex(index);
    return entries_[index];
}

void InitialiseOnWindowCreation(CalculatorState& state) {
    state.NormalFormat = "0.0#####";
    state.OperatorIndex = 0;
}

}  // namespace phasomat::calc
