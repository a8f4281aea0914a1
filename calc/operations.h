// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/calculation.h"

namespace phasomat::calc {

// Computes `operation` into ResultValue, each result completed through the conversion
// register; a fault of its division sets CalcFailed, any other reaches the caller with
// ResultValue as far as it got. Calculate(state, operation) runs it in the frame of "=".
void ComputeOperation(CalculatorState& state, Operation operation);

}  // namespace phasomat::calc
