// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// What the tape reads from the window: the values behind op1, op2, erg and M1..M101, and how
// results are written. The window fills it; the tape never sees the window itself.
struct TapeContext {
    Phasor Operand1;
    Phasor Operand2;
    Phasor Result;
    bool ResultFailed = false;   // erg shows "Fehler!" and has no value
    std::vector<Phasor> Memory;  // the memory list's lines: M1 is Memory[0]
    NumberStyle Style;
};

// The window's values as they are now.
TapeContext ContextOf(const CalculatorState& state);

}  // namespace phasomat::calc
