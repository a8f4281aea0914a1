// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/calculator_state.h"

namespace phasomat::calc {

enum class ResultField { RealImag_AusTxt, Expotential_AusTxt1, Expotential_AusTxt2 };
inline constexpr ResultField kResultFieldsInWritingOrder[] = {ResultField::RealImag_AusTxt,
                                                              ResultField::Expotential_AusTxt1,
                                                              ResultField::Expotential_AusTxt2};

// The font colours of the result fields: valid, stale, failed.
enum class ResultColour { Lime, Green, Red };

// "=": combines Operand1 and Operand2 by OperatorIndex into ResultValue and ResultShown.
// A fault of the division gives the failed state (CalcFailed, six result values zeroed);
// any other fault reaches the caller with the state as far as it got.
void Calculate(CalculatorState& state);

// The operations beside the radio group's four, each of operand 1 except the parallel
// connection of both. They run like "=", with the same result state, texts and colours.
enum class Operation { Parallel, Reciprocal, Conjugate, SquareRoot, Square, Negation };
void Calculate(CalculatorState& state, Operation operation);

// The angle of the third result field: the raw angle brought once toward -180..180.
Extended ShownAngle(Extended phi);

// After Calculate: the colour of all three result fields.
ResultColour ResultFieldColour(const CalculatorState& state);
// After Calculate: the text of one result field, made only when asked for, so that a fault
// while writing leaves the fields written before it.
std::string ResultText(const CalculatorState& state, ResultField field);

}  // namespace phasomat::calc
