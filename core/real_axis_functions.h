// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <mpfr.h>

#include "core/complex_functions.h"

// The functions at a real argument where their value is real too. MPFR's real functions round
// that value once to 64 bits, which is the complex path's correctly rounded part in a fraction
// of its time, and the imaginary part is the zero MPC gives, with its sign. They give nothing
// where the value is complex or zero, or lies outside a binade inside the normal range: the
// complex path decides those, faults included.
namespace phasomat {

// z.Im is zero; sin, cos and tan only in radians.
std::optional<Complex> OnRealAxis(ComplexFunction function, Complex z, AngleUnit unit);
// sin, cos or tan of a real angle in degrees, brought exactly into (-180, 180) and not a whole
// quarter turn; `im` is the argument's zero imaginary part.
std::optional<Complex> DegreesOnRealAxis(ComplexFunction function, mpfr_srcptr reduced,
                                         Extended im);
// x^w and the n-th root of a positive real z, w real and not zero.
std::optional<Complex> PowerOnRealAxis(Complex z, Complex w);
std::optional<Complex> RootOnRealAxis(Complex z, unsigned n);

}  // namespace phasomat
