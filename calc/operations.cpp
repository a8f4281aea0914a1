// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operations.h"

#include "calc/guarded_division.h"
#include "calc/value_completion.h"

namespace phasomat::calc {
namespace {

// -x, written as a subtraction so that a zero stays +0 and never shows as "-0,0".
Extended Negated(Extended x) {
    return checked::Sub(0, x);
}

// The angle brought into (-180, 180], exactly and for any size: whole turns are taken off
// by halving multiples of 360, each subtraction exact because the rest lies within twice
// the turn taken off. Only a full reduction makes the square root the principal one.
Extended PrincipalAngle(Extended phi) {
    const bool negative = phi < 0;
    Extended rest = negative ? Negated(phi) : phi;
    Extended turns = 360;
    while (turns <= checked::Div(rest, 2))
        turns = checked::Mul(turns, 2);
    for (; turns >= 360; turns = checked::Div(turns, 2)) {
        if (rest >= turns)
            rest = checked::Sub(rest, turns);
    }
    if (negative)
        return rest >= 180 ? checked::Sub(360, rest) : Negated(rest);
    return rest > 180 ? checked::Sub(rest, 360) : rest;
}

// Z1 * Z2 / (Z1 + Z2) as "=" would chain it: the product in exponential form, the sum in
// component form, their quotient in exponential form. Only the quotient is guarded, so a
// sum of zero (resonance, or 0 and 0) shows "Fehler!" and a single zero operand gives 0.
void Parallel(CalculatorState& state) {
    const ComplexValue& z1 = state.Operand1;
    const ComplexValue& z2 = state.Operand2;
    const Extended productBetrag = checked::Mul(z1.Betrag, z2.Betrag);
    const Extended productPhi = checked::Add(z1.Phi, z2.Phi);
    ComplexValue sum;
    sum.Re = checked::Add(z1.Re, z2.Re);
    sum.Im = checked::Add(z1.Im, z2.Im);
    CompleteFromComponents(state.Register, sum);
    GuardedDivision(state, [&] {
        ComplexValue& result = state.ResultValue;
        result.Betrag = checked::Div(productBetrag, sum.Betrag);
        result.Phi = checked::Sub(productPhi, sum.Phi);
        CompleteFromExponential(state.Register, result);
    });
}

void Reciprocal(CalculatorState& state) {
    GuardedDivision(state, [&] {
        ComplexValue& result = state.ResultValue;
        result.Betrag = checked::Div(1, state.Operand1.Betrag);
        result.Phi = Negated(state.Operand1.Phi);
        CompleteFromExponential(state.Register, result);
    });
}

void Conjugate(CalculatorState& state) {
    ComplexValue& result = state.ResultValue;
    result.Re = state.Operand1.Re;
    result.Im = Negated(state.Operand1.Im);
    CompleteFromComponents(state.Register, result);
}

// A negative magnitude, as typed, has no real root: its fault reaches the error box.
void SquareRoot(CalculatorState& state) {
    ComplexValue& result = state.ResultValue;
    result.Betrag = checked::Sqrt(state.Operand1.Betrag);
    result.Phi = checked::Div(PrincipalAngle(state.Operand1.Phi), 2);
    CompleteFromExponential(state.Register, result);
}

void Square(CalculatorState& state) {
    ComplexValue& result = state.ResultValue;
    result.Betrag = checked::Mul(state.Operand1.Betrag, state.Operand1.Betrag);
    result.Phi = checked::Add(state.Operand1.Phi, state.Operand1.Phi);
    CompleteFromExponential(state.Register, result);
}

void Negation(CalculatorState& state) {
    ComplexValue& result = state.ResultValue;
    result.Re = Negated(state.Operand1.Re);
    result.Im = Negated(state.Operand1.Im);
    CompleteFromComponents(state.Register, result);
}

}  // namespace

void ComputeOperation(CalculatorState& state, Operation operation) {
    switch (operation) {
        case Operation::Parallel:
            return Parallel(state);
        case Operation::Reciprocal:
            return Reciprocal(state);
        case Operation::Conjugate:
            return Conjugate(state);
        case Operation::SquareRoot:
            return SquareRoot(state);
        case Operation::Square:
            return Square(state);
        case Operation::Negation:
            return Negation(state);
    }
}

}  // namespace phasomat::calc
