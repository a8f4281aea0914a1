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

// The 18 significant digits of a finite magnitude, rounded to nearest with ties to even.
// Every number text starts from these, so that all texts agree on the same value.
DecimalDigits SignificantDigits(Extended magnitude);

// Keeps the first `count` digits, rounding up in magnitude when the next digit is 5 or more;
// a carry out of the first digit adds a leading 1. With count 0 only a first digit of 5 or
// more survives, as a 1 one place higher; below that, and for a negative count, zero is left.
DecimalDigits RoundHalfUp(DecimalDigits value, int count);

}  // namespace phasomat
