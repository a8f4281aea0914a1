// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include "calc/guarded_division.h"
#include "calc/operations.h"
#include "calc/value_completion.h"
#include "calc/value_text.h"

namespace phasomat::calc {
namespace {

using Arithmetic = Extended (*)(Extended, Extended);

void CombineComponents(CalculatorState& state, Arithmetic op) {
    ComplexValue& result = state.ResultValue;
    result.Re = op(state.Operand1.Re, state.Operand2.Re);
    result.Im = op(state.Operand1.Im, state.Operand2.Im);
    CompleteFromComponents(state.Register, result);
}

void CombineExponential(CalculatorState& state, Arithmetic betragOp, Arithmetic phiOp) {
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
            GuardedDivision(state, [&] { CombineExponential(state, checked::Div, checked::Sub); });
            break;
    }
}

// Every calculation: the result computed, its angle brought into range for the third field,
// and a failed one zeroed.
template <typename Compute>
void RunCalculation(CalculatorState& state, Compute&& compute) {
    state.CalcFailed = false;
    compute();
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
    RunCalculation(state, [&] { Combine(state); });
}

void Calculate(CalculatorState& state, Operation operation) {
    RunCalculation(state, [&] { ComputeOperation(state, operation); });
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
