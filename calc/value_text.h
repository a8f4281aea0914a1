// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// The one rule by which every number of the window is written: by DisplayMode, with
// NormalFormat, engineering notation with five digits, or "0.0000E+00".
std::string NumberText(const CalculatorState& state, Extended x);
// number + " +j " + number
std::string ComponentText(const CalculatorState& state, Extended re, Extended im);
// number + " *e^j " + number
std::string ExponentialText(const CalculatorState& state, Extended betrag, Extended phi);

std::string ComponentText(const CalculatorState& state, const ComplexValue& value);
std::string ExponentialText(const CalculatorState& state, const ComplexValue& value);

}  // namespace phasomat::calc
