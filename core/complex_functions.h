// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

namespace phasomat {

// The elementary functions of a complex number, each part of the result the exact value
// rounded once to the nearest Extended (ties to even, denormals included), on every back
// end: GNU MPC computes them at a working precision that grows until the rounding is decided.
struct Complex {
    Extended Re = 0;
    Extended Im = 0;
};

enum class ComplexFunction {
    Exp,
    Ln,
    Lg,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Sinh,
    Cosh,
    Tanh,
    ArSinh,
    ArCosh,
    ArTanh,
};

// In degrees sin, cos and tan read their argument as z·π/180 and the arc functions give
// their value times 180/π, both done at the working precision, so that sin(30) is 0.5.
enum class AngleUnit { Radians, Degrees };

// A pole (ln 0, tan 90°, artanh 1, 0 to a negative power) or a part beyond the format.
enum class ComplexFault { None, Undefined, Overflow };

struct ComplexOutcome {
    Complex Value;
    ComplexFault Fault = ComplexFault::None;
};

// Principal values throughout: the branch cuts are MPC's, those of C99's complex functions.
ComplexOutcome Apply(ComplexFunction function, Complex z, AngleUnit unit);
// z^w = exp(w·ln z), ln on its principal branch; 0^w is 0 for Re w > 0 and 1 for w = 0.
ComplexOutcome Power(Complex z, Complex w);
// The principal n-th root, exp(ln(z)/n), for n >= 1.
ComplexOutcome Root(Complex z, unsigned n);
// 20·lg|z|, a real number.
ComplexOutcome Decibels(Complex z);

// The same by MPC alone, without the shortcut for real arguments that must agree with it bit
// for bit.
namespace complex_plane {
ComplexOutcome Apply(ComplexFunction function, Complex z, AngleUnit unit);
ComplexOutcome Power(Complex z, Complex w);
ComplexOutcome Root(Complex z, unsigned n);
}  // namespace complex_plane

}  // namespace phasomat
