// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/phasor/phasor_result.h"

namespace phasomat::calc {

// The calculator's arithmetic, the one that the window's "=", its menu "Rechnen" and the
// Rechenstreifen use. Sum and difference are formed in component form, everything else in
// exponential form; only a quotient is guarded ("Fehler!"), any other fault is a Fault.
enum class BinaryOperation { Sum, Difference, Product, Quotient, Parallel };
enum class UnaryOperation { Reciprocal, Conjugate, SquareRoot, Square, Negation };

PhasorResult Compute(BinaryOperation operation, const Phasor& a, const Phasor& b);
PhasorResult Compute(UnaryOperation operation, const Phasor& z);
// A value made from one pair, with the parts computed before a fault of its completion.
PhasorResult MadeFromComponents(Extended re, Extended im);
PhasorResult MadeFromExponential(Extended betrag, Extended phi);
// An angle in -180..180 for any size: within 540 as the result field's single correction
// brings it, beyond that reduced exactly by whole turns.
Extended AngleWithinHalfTurn(Extended phi);
// a·b in component form, (ac − bd) + j(ad + bc): for products that are only summed, as a
// linear system's elimination forms them, which then never change form.
PhasorResult ProductInComponents(const Phasor& a, const Phasor& b);
// a / b in component form, scaled by the larger part of b so that no square of it can
// overflow; guarded as "/" is.
PhasorResult QuotientInComponents(const Phasor& a, const Phasor& b);
// z^n as repeated products, then the reciprocal for a negative n; z^0 is 1.
PhasorResult IntegerPower(const Phasor& z, int exponent);

}  // namespace phasomat::calc
