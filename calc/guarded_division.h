// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculator_state.h"
#include "core/fault.h"

namespace phasomat::calc {

// The one guarded step of a calculation, from the quotient to the last component stored: a
// zero divisor or an overflowing quotient shows "Fehler!" instead of an error box, and the
// rest of the step is skipped.
template <typename Step>
void GuardedDivision(CalculatorState& state, Step&& step) {
    try {
        step();
    } catch (const Fault&) {
        state.CalcFailed = true;
    }
}

}  // namespace phasomat::calc
