// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operand_loading.h"

#include "calc/input_group.h"
#include "calc/value_completion.h"
#include "calc/value_text.h"

namespace phasomat::calc {
namespace {

ComplexValue CalculatorState::*SlotOf(OperandField field) {
    const bool first =
        field == OperandField::RealImag_txt1 || field == OperandField::Expotential_txt1;
    return first ? &CalculatorState::Operand1 : &CalculatorState::Operand2;
}

bool IsComponentForm(OperandField field) {
    return field == OperandField::RealImag_txt1 || field == OperandField::RealImag_txt2;
}

}  // namespace

// A result or a memory entry gives the pair of the dropped-on field's form; the other pair,
// and so the angle's range, is computed anew.
void LoadOperandValue(CalculatorState& state, OperandField target, const ComplexValue& value) {
    ComplexValue& slot = OperandSlot(state, target);
    if (IsComponentForm(target)) {
        LoadComponents(state.Register, slot, value);
    } else {
        LoadExponential(state.Register, slot, value);
    }
}

ComplexValue& OperandSlot(CalculatorState& state, OperandField field) {
    return state.*SlotOf(field);
}

const ComplexValue& OperandSlot(const CalculatorState& state, OperandField field) {
    return state.*SlotOf(field);
}

void LoadOperand(CalculatorState& state, OperandField target, DragSource source, int selectedLine) {
    switch (ClassifySource(source)) {
        case SourceKind::ComponentInputGroup:
            LoadComponents(state.Register, OperandSlot(state, target), DraggedInput(state));
            break;
        case SourceKind::ExponentialInputGroup:
            LoadExponential(state.Register, OperandSlot(state, target), DraggedInput(state));
            break;
        case SourceKind::ResultComponent:
        case SourceKind::ResultRawAngle:
        case SourceKind::ResultShownAngle:
            LoadOperandValue(state, target, state.ResultValue);
            break;
        case SourceKind::MemoryList:
            LoadOperandValue(state, target, state.Memory.At(selectedLine).Value);
            break;
        case SourceKind::Operand1Fields:
        case SourceKind::Operand2Fields:
        case SourceKind::Other:
            // Nothing is loaded; the caller still rewrites the texts in the current mode.
            break;
    }
}

std::string OperandComponentText(const CalculatorState& state, OperandField field) {
    return ComponentText(state, OperandSlot(state, field));
}

std::string OperandExponentialText(const CalculatorState& state, OperandField field) {
    return ExponentialText(state, OperandSlot(state, field));
}

void ClearOperandComponents(CalculatorState& state, OperandField field) {
    ComplexValue& slot = OperandSlot(state, field);
    slot.Re = 0;
    slot.Im = 0;
}

void ClearOperandExponential(CalculatorState& state, OperandField field) {
    ComplexValue& slot = OperandSlot(state, field);
    slot.Betrag = 0;
    slot.Phi = 0;
}

}  // namespace phasomat::calc
