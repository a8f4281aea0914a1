// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// The three texts of an input group: a number, its sign field, a number.
struct InputGroupTexts {
    std::string_view First;   // Edit_Real or Edit_ZBetrag
    std::string_view Sign;    // ImagVorzeichen or PhiVorzeichen
    std::string_view Second;  // Edit_Imag or Edit_Phi
};

// The start of a drag from the component input group: InputValue := Re + j Im, completed.
// A field text that is not a number (and not blank) leaves InputValue as it was and marks the
// group rejected; arithmetic faults reach the caller.
void StartDragComponentGroup(CalculatorState& state, const InputGroupTexts& texts);
// The same for the exponential input group: InputValue := Betrag *e^j Phi, completed.
void StartDragExponentialGroup(CalculatorState& state, const InputGroupTexts& texts);

// The value a drop of either input group takes: InputValue, or the invalid-number fault with
// the rejected text when the last drag from an input group met a field that holds no number.
const Phasor& DraggedInput(const CalculatorState& state);

// Emptying single input fields (double click, "clear") zeroes the matching component.
enum class InputComponent { Re, Im, Betrag, Phi };
void ClearInputComponent(CalculatorState& state, InputComponent component);

}  // namespace phasomat::calc
