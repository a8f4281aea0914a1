// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operand_loading.h"

#include "calc/calculation.h"
#include "calc/input_group.h"
#include "calc/phasor/number_style.h"
#include "calc/value_completion.h"
#include "core/fault.h"

namespace phasomat::calc {
namespace {

// Loads, writes and clears the two operands behind the four fields. Both fields of an operand
// share one value slot and one set of kept texts; the field's form decides only which pair a
// result or memory entry supplies. Loading changes the value alone, so WriteOperandTexts has to
// follow before the kept texts match it. Clearing works on one pair and its texts at a time.
Phasor CalculatorState::*SlotOf(OperandField field) {
    const bool first =
        field == OperandField::Operand1Component || field == OperandField::Operand1Exponential;
    return first ? &CalculatorState::Operand1 : &CalculatorState::Operand2;
}

OperandTexts CalculatorState::*TextsOf(OperandField field) {
    // Derived from SlotOf, so that an operand's value and its texts are always picked by the same
    // rule.
    return SlotOf(field) == &CalculatorState::Operand1 ? &CalculatorState::Operand1Texts
                                                       : &CalculatorState::Operand2Texts;
}

bool IsComponentForm(OperandField field) {
    return field == OperandField::Operand1Component || field == OperandField::Operand2Component;
}

void LoadFromSource(CalculatorState& state, OperandField target, DragSource source,
                    int selectedLine) {
    switch (ClassifySource(source)) {
        case SourceKind::ComponentInputGroup:
            // For an input group the source's form decides which pair is taken, whatever the form
            // of the target field. Dropping component input on an exponential field still loads Re
            // and Im and computes the rest.
            LoadComponents(OperandSlot(state, target), DraggedInput(state));
            break;
        case SourceKind::ExponentialInputGroup:
            LoadExponential(OperandSlot(state, target), DraggedInput(state));
            break;
        case SourceKind::ResultComponent:
        case SourceKind::ResultRawAngle:
        case SourceKind::ResultShownAngle:
            // All three result fields load ResultValue, even the one showing the adjusted angle;
            // which pair is taken depends on the target field.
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

}  // namespace

// A result or a memory entry gives the pair of the dropped-on field's form; the other pair,
// and so the angle's range, is computed anew.
void LoadOperandValue(CalculatorState& state, OperandField target, const Phasor& value) {
    Phasor& slot = OperandSlot(state, target);
    if (IsComponentForm(target)) {
        LoadComponents(slot, value);
    } else {
        LoadExponential(slot, value);
    }
}

void LoadShownResult(CalculatorState& state, OperandField target, const Phasor& value) {
    // Completed into a local first, so a fault here leaves the operand untouched.
    const Phasor complete = value.Completed();
    OperandSlot(state, target) = {complete.Re(), complete.Im(), complete.Betrag(),
                                  ShownAngle(complete.Phi())};
}

Phasor& OperandSlot(CalculatorState& state, OperandField field) {
    return state.*SlotOf(field);
}

const Phasor& OperandSlot(const CalculatorState& state, OperandField field) {
    return state.*SlotOf(field);
}

void LoadOperand(CalculatorState& state, OperandField target, DragSource source, int selectedLine) {
    // This has to be a copy: the load writes into the slot itself, and a reference would compare
    // the slot with itself after a fault.
    const Phasor before = OperandSlot(state, target);
    try {
        // A rejected input text throws in DraggedInput before the slot is written. The value then
        // equals the copy, and the texts, which still show it, are kept.
        LoadFromSource(state, target, source, selectedLine);
    } catch (const Fault&) {
        // A completion that failed left parts of the new value: the old texts no longer show it.
        if (!SameValue(before, OperandSlot(state, target)))
            WrittenOperandTexts(state, target) = {};
        // The fault is passed on in either case, so the caller does not go on to write texts as
        // after a successful load.
        throw;
    }
}

std::string OperandComponentText(const CalculatorState& state, OperandField field) {
    return ComponentText(StyleOf(state), OperandSlot(state, field));
}

std::string OperandExponentialText(const CalculatorState& state, OperandField field) {
    return ExponentialText(StyleOf(state), OperandSlot(state, field));
}

void WriteOperandTexts(CalculatorState& state, OperandField field) {
    OperandTexts& texts = WrittenOperandTexts(state, field);
    // Emptied before any number is written; the new texts are stored together at the end, so a
    // fault in between cannot leave one new text beside an old one.
    texts = {};
    // The angle's number is written once and is both part of the exponential text and kept.
    const NumberStyle style = StyleOf(state);
    const Phasor& value = OperandSlot(state, field);
    const std::string component = ComponentText(style, value);
    const std::string betrag = NumberText(style, value.Betrag());
    const std::string angle = NumberText(style, value.Phi());
    // With "5" for the magnitude and "30" for the angle, the exponential text is "5", the joint
    // and "30", and the kept angle is "30".
    texts = {component, betrag + std::string(kExponentialJoint) + angle, angle};
}

OperandTexts& WrittenOperandTexts(CalculatorState& state, OperandField field) {
    return state.*TextsOf(field);
}

const OperandTexts& WrittenOperandTexts(const CalculatorState& state, OperandField field) {
    return state.*TextsOf(field);
}

void ClearOperandComponents(CalculatorState& state, OperandField field) {
    Phasor& slot = OperandSlot(state, field);
    // Only Re and Im become 0. An operand holding 3, 4, 5 and 53.13 now holds 0, 0, 5 and 53.13,
    // so its two forms disagree until ClearOperandExponential has run as well.
    slot = {0, 0, slot.Betrag(), slot.Phi()};
    WrittenOperandTexts(state, field).Component.clear();
}

void ClearOperandExponential(CalculatorState& state, OperandField field) {
    Phasor& slot = OperandSlot(state, field);
    slot = {slot.Re(), slot.Im(), 0, 0};
    OperandTexts& texts = WrittenOperandTexts(state, field);
    texts.Exponential.clear();
    // The angle is part of the exponential text, so its separately kept copy has to go with it.
    texts.Angle.clear();
}

}  // namespace phasomat::calc
