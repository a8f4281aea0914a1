// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/extended.h"

// The two ways of computing in the 80-bit format, with one set of operations each. Results are
// raw: an overflow gives infinity and an invalid operation NaN, for the checked layer to judge.
// Every result is the exact one rounded once to nearest, ties to even, denormals included, so
// both give the same bits; the tests hold them against each other where both exist.
namespace phasomat::backend {

// MPFR at 64 bits of precision with the exponent range of the format; builds everywhere.
namespace mpfr80 {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended x);

// A decimal text without a point, such as "12345e-7", to the nearest value.
Extended FromDecimal(const std::string& text);
// Printf's "%.*e" of a finite x: one digit, the point and `decimals` digits, then the
// exponent; exact, ties to even.
std::string ToDecimal(Extended x, int decimals);

// The functions have no exact hardware form; both builds take these.
Extended Sin(Extended x);
Extended Cos(Extended x);
Extended ArcTan(Extended x);
Extended Log10(Extended x);

}  // namespace mpfr80

#if PHASOMAT_HAVE_X87
// The x87 hardware through the compiler's long double, decimal texts through glibc.
namespace x87 {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended x);
Extended FromDecimal(const std::string& text);
std::string ToDecimal(Extended x, int decimals);

}  // namespace x87
#endif

}  // namespace phasomat::backend
