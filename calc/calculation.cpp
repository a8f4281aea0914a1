// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include "calc/phasor/number_style.h"
#include "calc/phasor/phasor_operations.h"
#include "calc/slot_update.h"

namespace phasomat::calc {
namespace {

// Sum and difference are formed in component form, product and quotient in exponential form.
// Any other operator index leaves the last result as it was.
std::optional<BinaryOperation> ChosenOperation(std::int32_t operatorIndex) {
    switch (operatorIndex) {
        case 0:
            return BinaryOperation::Sum;
        case 1:
            return BinaryOperation::Difference;
        case 2:
            return BinaryOperation::Product;
        case 3:
            return BinaryOperation::Quotient;
    }
    return std::nullopt;
}

PhasorResult Compute(const CalculatorState& state, Operation operation) {
    const Phasor& z = state.Operand1;
    switch (operation) {
        case Operation::Parallel:
            return Compute(BinaryOperation::Parallel, z, state.Operand2);
        case Operation::Reciprocal:
            return Compute(UnaryOperation::Reciprocal, z);
        case Operation::Conjugate:
            return Compute(UnaryOperation::Conjugate, z);
        case Operation::SquareRoot:
            return Compute(UnaryOperation::SquareRoot, z);
        case Operation::Square:
            return Compute(UnaryOperation::Square, z);
        case Operation::Negation:
            return Compute(UnaryOperation::Negation, z);
    }
    return {};
}

// Every calculation: the result kept (a fault other than the division's reaches the caller
// with the result as far as it got), its angle brought into range for the third field, and a
// failed one zeroed.
void Keep(CalculatorState& state, const std::optional<PhasorResult>& result) {
    state.CalcFailed = result && result->State == Outcome::Failed;
    if (result && !state.CalcFailed)
        UpdateSlot(state.ResultValue, *result);
    if (state.CalcFailed)
        state.ResultValue = {};
    state.ResultShown = {0, 0, state.ResultValue.Betrag(), ShownAngle(state.ResultValue.Phi())};
}

// The kept text of one result field.
template <typename Texts>
auto& FieldText(Texts& texts, ResultField field) {
    switch (field) {
        case ResultField::Component:
            return texts.Component;
        case ResultField::Exponential:
            return texts.Exponential;
        case ResultField::ShownExponential:
            break;
    }
    return texts.ShownExponential;
}

}  // namespace

// One correction only: 180 and -180 stay, and an angle beyond +-540 stays out of range.
Extended ShownAngle(Extended phi) {
    if (phi > 180)
        return checked::Sub(phi, 360);
    if (phi < -180)
        return checked::Add(phi, 360);
    return phi;
}

void Calculate(CalculatorState& state) {
    const std::optional<BinaryOperation> operation = ChosenOperation(state.OperatorIndex);
    if (!operation)
        return Keep(state, std::nullopt);
    Keep(state, Compute(*operation, state.Operand1, state.Operand2));
}

void Calculate(CalculatorState& state, Operation operation) {
    Keep(state, Compute(state, operation));
}

ResultColour ResultFieldColour(const CalculatorState& state) {
    if (state.ResultStale)
        return ResultColour::Green;
    return state.CalcFailed ? ResultColour::Red : ResultColour::Lime;
}

std::string ResultText(const CalculatorState& state, ResultField field) {
    if (state.CalcFailed)
        return "Fehler!";
    if (field == ResultField::Component)
        return ComponentText(StyleOf(state), state.ResultValue);
    // The third field shows the angle brought into range, the second the raw one.
    const Phasor& value = field == ResultField::Exponential ? state.ResultValue : state.ResultShown;
    return ExponentialText(StyleOf(state), value);
}

const std::string& WrittenResultText(const CalculatorState& state, ResultField field) {
    return FieldText(state.ResultFieldTexts, field);
}

void WriteResultTexts(CalculatorState& state) {
    state.ResultStale = false;
    ResultTexts& texts = state.ResultFieldTexts;
    texts = {};
    for (ResultField field : kResultFieldsInWritingOrder) {
        FieldText(texts, field) = ResultText(state, field);
        if (field == ResultField::Exponential && !state.CalcFailed)
            texts.Angle = NumberText(StyleOf(state), state.ResultValue.Phi());
    }
}

void MarkResultStale(CalculatorState& state) {
    state.ResultStale = true;
}

std::string_view ResultStateWords(const CalculatorState& state, ResultField field) {
    if (WrittenResultText(state, field).empty())
        return "noch kein Ergebnis";
    switch (ResultFieldColour(state)) {
        case ResultColour::Green:
            return "veraltet";
        case ResultColour::Red:
            return "Fehler";
        case ResultColour::Lime:
            break;
    }
    return "gültig";
}

}  // namespace phasomat::calc
