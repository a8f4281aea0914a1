// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

namespace phasomat {

// For drawing only: a picture needs neither the last digits nor the exponent range of an
// Extended, so values leave it as doubles, after a shared power of ten has been taken out.

// The power of ten of |x|'s leading digit (3 for 1234, -2 for 0.05); 0 for zero.
int DecimalExponent(Extended x);

// x / 10^shift rounded to a double; a quotient beyond the double range gives the largest
// double of its sign, one below it zero.
double ToDouble(Extended x, int shift = 0);

// x rounded to the nearest double (ties to even) straight from its bits, for the many points
// of a curve; the same on every back end. Outside the double's normal range as ToDouble.
double NearestDouble(Extended x);

}  // namespace phasomat
