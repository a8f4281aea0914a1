// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace phasomat {

// The parts of a float pattern: "0"s, an optional ".", "0"s then "#"s, and for scientific
// notation "E+" and "0"s ("0.0#####", "000.00", "0.", "0.0000E+00").
struct FloatPattern {
    int integerZeros = 0;   // placeholders before the point, at least one
    int decimalZeros = 0;   // decimals always written
    int decimalHashes = 0;  // decimals written only while non-zero digits are left
    int exponentZeros = 0;  // minimum exponent digits; 0 for a fixed pattern

    bool Scientific() const { return exponentZeros > 0; }
    int Decimals() const { return decimalZeros + decimalHashes; }
};

// Throws std::invalid_argument for any other text.
FloatPattern ParseFloatPattern(std::string_view pattern);

}  // namespace phasomat
