// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/expression/input_refusal.h"
#include "calc/expression/tape.h"
#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// A coefficient of a linear system: none, the unknown alone, or a value. Keeping "none" and
// "alone" apart from 0 and 1 spares steps, so that Z·I gives Z itself, bit for bit, and a
// circuit's many zeros cost nothing in the elimination.
struct Coefficient {
    enum class Kind { Zero, One, Value };
    Kind Is = Kind::Zero;
    Phasor Number;

    static Coefficient Of(const Phasor& value) { return {Kind::Value, value}; }
    // The same with both forms of the value kept, for a coefficient read many times; or its
    // components only, for one that only products in component form read.
    Coefficient Completed() const { return {Is, Number.Completed()}; }
    Coefficient WithComponents() const { return {Is, Number.WithComponents()}; }
    bool IsZero() const { return Is == Kind::Zero; }
};

// Why a solve line has no values: a step that shows "Fehler!", or a refusal.
struct SolveStop {
    LineState State = LineState::Refused;
    InputRefusal Problem;
    bool RefusesInput = false;  // the typed line is not taken
};

// The steps a system is built and solved with, each one the calculator's own operation; a
// failed quotient throws SolveStop with Failed, any other fault a refusal at `column`.
Phasor ValueOf(const Coefficient& c);
Extended MagnitudeOf(const Coefficient& c);
Coefficient Plus(const Coefficient& a, const Coefficient& b, int column);
Coefficient Minus(const Coefficient& a, const Coefficient& b, int column);
Coefficient Negated(const Coefficient& c, int column);
Coefficient Times(const Coefficient& a, const Coefficient& b, int column);
// a - f·u, the product in component form: the elimination's step, whose values so stay in
// the form their differences need.
Coefficient MinusProduct(const Coefficient& a, const Coefficient& f, const Coefficient& u,
                         int column);
Coefficient DividedBy(const Coefficient& a, const Coefficient& b, int column);
// The same in component form, for the elimination's factors, which only its products read.
Coefficient FactorOf(const Coefficient& a, const Coefficient& b, int column);
// The quotient itself, as the window's "/" forms it, even by 1 or of 0.
Coefficient Quotient(const Coefficient& a, const Coefficient& b, int column);

}  // namespace phasomat::calc
