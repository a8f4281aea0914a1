// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tests/core/x87_long_double.h"

namespace phasomat::fuzz {

// What a fixed pattern such as "0.0#####", "00.000" or "00" asks for.
struct FixedLayout {
    int integerZeros = 0;      // "0"s before the point
    int requiredDecimals = 0;  // "0"s after it
    int optionalDecimals = 0;  // "#"s after those

    int Decimals() const { return requiredDecimals + optionalDecimals; }
};

FixedLayout LayoutOf(std::string_view fixedPattern);

// The value a written number stands for, read by strtold with the separator turned into a point.
long double ValueOfText(std::string_view text, std::string_view separator);

// How far a text rounded at the position worth `unit` may lie from x: half that unit, plus
// what the formatter's first rounding to 18 significant digits may move, plus the last bits
// of x and of the text's value.
long double RoundingTolerance(long double x, long double textValue, long double unit);

// The digits of an exponent written by "00": at least two, no further leading zeros.
std::optional<int> ReadPaddedExponent(std::string_view digits);

// Each returns an empty text when `text` is a way of writing x, else what is wrong with it.
// `allowance` widens the distance to x by how far the caller's own x may be off.
std::string FixedProblem(std::string_view text, long double x, const FixedLayout& layout,
                         std::string_view separator, long double allowance = 0);
// "0.0000E+00": five significant digits and a signed exponent of at least two digits.
std::string ScientificProblem(std::string_view text, long double x, std::string_view separator);
// The form fixed patterns switch to from 10^18 on: up to 15 significant digits, as in 1,5E20.
std::string GeneralProblem(std::string_view text, long double x, std::string_view separator);

}  // namespace phasomat::fuzz
