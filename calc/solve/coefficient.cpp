// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solve/coefficient.h"

#include "calc/phasor/phasor_operations.h"

namespace phasomat::calc {
namespace {

// Arithmetic on coefficients that settles most cases with a Zero or One by their kind and calls
// the calculator's operations for the rest. The result of such a call goes through Step, which
// hands on a valid value and turns a failure or a fault into a thrown SolveStop, so the functions
// above it deal only with values. The shortcuts test the kind, not the number: a Value that
// happens to be 0 is still calculated with.
Phasor Step(const PhasorResult& result, int column) {
    switch (result.State) {
        case Outcome::Valid:
            break;
        case Outcome::Failed:
            throw SolveStop{LineState::Failed, {}, false};
        case Outcome::Fault:
            throw SolveStop{LineState::Refused, {result.Message, column}, false};
    }
    return result.Value;
}

Coefficient Combined(BinaryOperation operation, const Coefficient& a, const Coefficient& b,
                     int column) {
    return Coefficient::Of(Step(Compute(operation, ValueOf(a), ValueOf(b)), column));
}

}  // namespace

Phasor ValueOf(const Coefficient& c) {
    switch (c.Is) {
        case Coefficient::Kind::Zero:
            return {};
        case Coefficient::Kind::One:
            return Phasor::FromComponents(1, 0);
        case Coefficient::Kind::Value:
            break;
    }
    return c.Number;
}

Extended MagnitudeOf(const Coefficient& c) {
    return c.Is == Coefficient::Kind::Value ? Abs(c.Number.Betrag()) : Extended(c.IsZero() ? 0 : 1);
}

Coefficient Plus(const Coefficient& a, const Coefficient& b, int column) {
    if (b.IsZero())
        return a;
    if (a.IsZero())
        return b;
    return Combined(BinaryOperation::Sum, a, b, column);
}

Coefficient Minus(const Coefficient& a, const Coefficient& b, int column) {
    if (b.IsZero())
        return a;
    // 0 - b is a negation, not a difference; a One on the right thus becomes a Value of -1, as no
    // kind stands for it.
    if (a.IsZero())
        return Negated(b, column);
    return Combined(BinaryOperation::Difference, a, b, column);
}

Coefficient Negated(const Coefficient& c, int column) {
    if (c.IsZero())
        return c;
    return Coefficient::Of(Step(Compute(UnaryOperation::Negation, ValueOf(c)), column));
}

Coefficient Times(const Coefficient& a, const Coefficient& b, int column) {
    if (a.IsZero() || b.IsZero())
        return {};
    if (a.Is == Coefficient::Kind::One)
        return b;
    if (b.Is == Coefficient::Kind::One)
        return a;
    return Combined(BinaryOperation::Product, a, b, column);
}

Coefficient MinusProduct(const Coefficient& a, const Coefficient& f, const Coefficient& u,
                         int column) {
    if (f.IsZero() || u.IsZero())
        return a;
    if (f.Is == Coefficient::Kind::One)
        return Minus(a, u, column);
    if (u.Is == Coefficient::Kind::One)
        return Minus(a, f, column);
    // Number may be read directly here: the tests above leave only the kind Value for f and u,
    // while a One keeps its 1 in the kind alone.
    return Minus(a, Coefficient::Of(Step(ProductInComponents(f.Number, u.Number), column)), column);
}

Coefficient DividedBy(const Coefficient& a, const Coefficient& b, int column) {
    if (b.Is == Coefficient::Kind::One)
        return a;
    // 0 / 0 fails as the window's does; an absent term stays absent only for a divisor.
    if (a.IsZero() && !b.IsZero())
        return {};
    // A Zero divisor also arrives here, so that the operation itself decides the outcome and Step
    // reports it.
    return Quotient(a, b, column);
}

Coefficient FactorOf(const Coefficient& a, const Coefficient& b, int column) {
    if (b.Is == Coefficient::Kind::One || a.IsZero())
        return a;
    // Both sides go through ValueOf because a may still be One, whose Number holds no 1.
    return Coefficient::Of(Step(QuotientInComponents(ValueOf(a), ValueOf(b)), column));
}

Coefficient Quotient(const Coefficient& a, const Coefficient& b, int column) {
    return Combined(BinaryOperation::Quotient, a, b, column);
}

}  // namespace phasomat::calc
