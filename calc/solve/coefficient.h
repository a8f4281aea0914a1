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
Coefficient DividedBy(const Coefficient& a, const Coefficient& b, int column);
// The quotient itself, as the window's "/" forms it, even by 1 or of 0.
Coefficient Quotient(const Coefficient& a, const Coefficient& b, int column);

}  // namespace phasomat::calc
