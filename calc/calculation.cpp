// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include "calc/value_completion.h"
#include "calc/value_text.h"
#include "core/fault.h"

namespace phasomat::calc {
namespace {

using Operation = Extended (*)(Extended, Extended);

void CombineComponents(CalculatorState& state, Operation op) {
    ComplexValue& result = state.ResultValue;
    result.Re = op(state.Operand1.Re, state.Operand2.Re);
    result.Im = op(state.Operand1.Im, state.Operand2.Im);
    CompleteFromComponents(state.Register, result);
}

void CombineExponential(CalculatorState& state, Operation betragOp, Operation phiOp) {
    ComplexValue& result = state.ResultValue;
    result.Betrag = betragOp(state.Operand1.Betrag, state.Operand2.Betrag);
    result.Phi = phiOp(state.Operand1.Phi, state.Operand2.Phi);
    CompleteFromExponential(state.Register, result);
}

// Sum and difference are formed in component form, product and quotient in exponential form.
// Any other operator index leaves the last result as it was.
void Combine(CalculatorState& state) {
    switch (state.OperatorIndex) {
        case 0:
            CombineComponents(state, checked::Add);
            break;
        case 1:
            CombineComponents(state, checked::Sub);
            break;
        case 2:
            CombineExponential(state, checked::Mul, checked::Add);
            break;
        case 3:
            // The only guarded step: a zero divisor or an overflowing quotient shows "Fehler!"
            // instead of an error box.
            try {
                CombineExponential(state, checked::Div, checked::Sub);
            } catch (const Fault&) {
                state.CalcFailed = true;
            }
            break;
    }
}

// One correction only: 180 and -180 stay, and an angle beyond +-540 stays out of range.
Extended ShownAngle(Extended phi) {
    if (phi > 180)
        return checked::Sub(phi, 360);
    if (phi < -180)
        return checked::Add(phi, 360);
    return phi;
}

}  // namespace

void Calculate(CalculatorState& state) {
    state.CalcFailed = false;
    Combine(state);
    state.ResultShown.Betrag = state.ResultValue.Betrag;
    state.ResultShown.Phi = ShownAngle(state.ResultValue.Phi);
    if (state.CalcFailed) {
        state.ResultValue.Re = 0;
        state.ResultValue.Im = 0;
        state.ResultValue.Betrag = 0;
        state.ResultShown.Betrag = 0;
        state.ResultValue.Phi = 0;
        state.ResultShown.Phi = 0;
    }
}

ResultColour ResultFieldColour(const CalculatorState& state) {
    return state.CalcFailed ? ResultColour::Red : ResultColour::Lime;
}

std::string ResultText(const CalculatorState& state, ResultField field) {
    if (state.CalcFailed)
        return "Fehler!";
    if (field == ResultField::RealImag_AusTxt)
        return ComponentText(state, state.ResultValue);
    // The third field shows the angle brought into range, the second the raw one.
    const ComplexValue& value =
        field == ResultField::Expotential_AusTxt1 ? state.ResultValue : state.ResultShown;
    return ExponentialText(state, value);
}

}  // namespace phasomat::calc
