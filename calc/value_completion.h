// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculator_state.h"

namespace phasomat::calc {

// Every value is completed the same way: Betrag before Phi, Re before Im, each read straight
// into the slot so that a fault leaves the components written before it.
void CompleteFromComponents(ConversionRegister& reg, ComplexValue& value);
void CompleteFromExponential(ConversionRegister& reg, ComplexValue& value);

// Takes one pair of `source` into `target` and completes the other pair from it.
void LoadComponents(ConversionRegister& reg, ComplexValue& target, const ComplexValue& source);
void LoadExponential(ConversionRegister& reg, ComplexValue& target, const ComplexValue& source);

}  // namespace phasomat::calc
