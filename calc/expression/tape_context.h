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
    ComplexValue Operand1;
    ComplexValue Operand2;
    ComplexValue Result;
    bool ResultFailed = false;         // erg shows "Fehler!" and has no value
    std::vector<ComplexValue> Memory;  // the memory list's lines: M1 is Memory[0]
    std::int32_t DisplayMode = 0;      // as CalculatorState::DisplayMode
    std::string NormalFormat = "0.0#####";
    std::string DecimalSeparator = ",";
};

// The window's values as they are now.
TapeContext ContextOf(const CalculatorState& state);

}  // namespace phasomat::calc
