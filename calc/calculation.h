// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// The three result fields: the component form, the exponential form with the angle as
// computed, and the same with the angle brought into range.
enum class ResultField { Component, Exponential, ShownExponential };
inline constexpr ResultField kResultFieldsInWritingOrder[] = {
    ResultField::Component, ResultField::Exponential, ResultField::ShownExponential};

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

// The colour of all three result fields: stale once an operand or the operation changed
// since they were written, else valid or failed.
ResultColour ResultFieldColour(const CalculatorState& state);
// After Calculate: the text of one result field, made only when asked for.
std::string ResultText(const CalculatorState& state, ResultField field);
// After Calculate: the result fields' texts made in their order and kept in
// ResultFieldTexts, no longer stale. A fault while writing one leaves the fields before it
// with their new texts and empties it and the fields after it, and is raised.
void WriteResultTexts(CalculatorState& state);
// An operand or the operation changed: the result shown no longer belongs to them.
void MarkResultStale(CalculatorState& state);
// The state a result field shows, in words: "noch kein Ergebnis" while it is empty,
// "veraltet", "Fehler" or "gültig".
std::string_view ResultStateWords(const CalculatorState& state, ResultField field);
// The text a result field shows now.
const std::string& WrittenResultText(const CalculatorState& state, ResultField field);

}  // namespace phasomat::calc
