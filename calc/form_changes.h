// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculator_state.h"

namespace phasomat::calc {

// What one action of the window changed, so that what shows the window's values elsewhere (the
// diagram, the Rechenstreifen) takes up only what concerns it.
struct FormChanges {
    bool Operands = false;     // a value or a text of operand 1 or 2
    bool Result = false;       // the result's value, texts or state (valid, stale, failed)
    bool Operation = false;    // the operator chosen
    // How numbers are written from now on. Only the display kind can change: the pattern of
    // "Normal" and the decimal separator are set once, when the window is made.
    bool DisplayKind = false;
    bool MemoryList = false;   // a line stored, labelled or cleared

    bool Any() const { return Operands || Result || Operation || DisplayKind || MemoryList; }
};

// Compared to the bit: a value that is computed again to the same bits has not changed.
FormChanges ChangesBetween(const CalculatorState& before, const CalculatorState& after);

}  // namespace phasomat::calc
