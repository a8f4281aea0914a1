// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/extended.h"

namespace phasomat {

// Exact decimal conversion, the same on every machine.

// A decimal text without a point, such as "12345e-7", to the nearest Extended, ties to even.
// Raises the overflow fault for a value beyond the largest Extended.
Extended ExtendedFromDecimal(const std::string& text);

// printf's "%.*e" of the exact value: one digit, a point, `decimals` digits and the exponent,
// rounded to nearest with ties to even.
std::string DecimalOfExtended(Extended x, int decimals);

}  // namespace phasomat
