// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/extended.h"

namespace phasomat {

// A magnitude as its significant digits; no digits at all means zero.
struct DecimalDigits {
    std::string digits;  // the first one non-zero
    int exponent = 0;    // the first digit stands for 10^exponent
};

// The first `count` significant digits of a finite magnitude, rounded to nearest with ties to
// even. Every number text shown starts from 18 of them, so that all texts agree on the same
// value; a text that must read back to the very same value takes `kRoundTripDigits`.
DecimalDigits SignificantDigits(Extended magnitude, int count = 18);

// Enough significant digits for every value of the 80-bit format to come back bit for bit.
inline constexpr int kRoundTripDigits = 21;

// Keeps the first `count` digits, rounding up in magnitude when the next digit is 5 or more;
// a carry out of the first digit adds a leading 1. With count 0 only a first digit of 5 or
// more survives, as a 1 one place higher; below that, and for a negative count, zero is left.
DecimalDigits RoundHalfUp(DecimalDigits value, int count);

}  // namespace phasomat
