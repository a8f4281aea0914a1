// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/calculator_state.h"
#include "calc/drag_source.h"

namespace phasomat::calc {

// The four blue operand fields, each a drop target.
enum class OperandField {
    Operand1Component,
    Operand1Exponential,
    Operand2Component,
    Operand2Exponential,
};

Phasor& OperandSlot(CalculatorState& state, OperandField field);
const Phasor& OperandSlot(const CalculatorState& state, OperandField field);

// A drop on an operand field: loads the field's operand from the source (input group, result,
// selected memory line; anything else loads nothing) and completes it in both forms.
// `selectedLine` is the memory list's selected index, -1 for none; it is range-tested before
// anything is read. The caller then writes the operand's texts (WriteOperandTexts). A fault
// that leaves parts of a new value empties the texts kept for the operand.
void LoadOperand(CalculatorState& state, OperandField target, DragSource source, int selectedLine);
// A result shown elsewhere (a line of the Rechenstreifen) sent to operand `target`: the operand
// takes the value whole, its angle brought into range as the third result field shows it, so
// that its fields show the texts the result showed and no digit is computed anew.
void LoadShownResult(CalculatorState& state, OperandField target, const Phasor& value);
// A value dropped as a result or a memory entry is: the pair of the target field's form is
// taken and the other pair computed anew.
void LoadOperandValue(CalculatorState& state, OperandField target, const Phasor& value);

// The texts of the operand's value, written now.
std::string OperandComponentText(const CalculatorState& state, OperandField field);
std::string OperandExponentialText(const CalculatorState& state, OperandField field);
// Both texts of the operand written from its value and kept; a text that cannot be written
// leaves both empty, so that no field shows a value the operand no longer holds, and its
// fault is raised.
void WriteOperandTexts(CalculatorState& state, OperandField field);
OperandTexts& WrittenOperandTexts(CalculatorState& state, OperandField field);
const OperandTexts& WrittenOperandTexts(const CalculatorState& state, OperandField field);

// A double click on either field of an operand zeroes it (component pair first) and empties
// its texts.
void ClearOperandComponents(CalculatorState& state, OperandField field);
void ClearOperandExponential(CalculatorState& state, OperandField field);

}  // namespace phasomat::calc
