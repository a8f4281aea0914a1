// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_to_double.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "core/decimal_digits.h"
#include "core/extended_bits.h"

namespace phasomat {

int DecimalExponent(Extended x) {
    return x == 0 ? 0 : SignificantDigits(Abs(x)).exponent;
}

double ToDouble(Extended x, int shift) {
    if (x == 0) {
        return 0;
    }
    // Through the exact decimal digits, so that the shift costs no rounding of its own and the
    // same bits come out on every back end.
    const DecimalDigits decimal = SignificantDigits(Abs(x));
    const int lastDigitExponent = decimal.exponent - static_cast<int>(decimal.digits.size()) + 1;
    const std::string text =
        (x < 0 ? "-" : "") + decimal.digits + "e" + std::to_string(lastDigitExponent - shift);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const double largest = std::numeric_limits<double>::max();
        const bool beyond = decimal.exponent - shift > 0;
        return beyond ? (x < 0 ? -largest : largest) : 0.0;
    }
    return value;
}

double NearestDouble(Extended x) {
    const ExtendedBits bits = BitsOf(x);
    const int exponent = (bits.signAndExponent & 0x7FFF) - 16383;  // of the leading bit
    // The integer's conversion rounds the 64 bits to 53; scaling a normal double is exact.
    if (bits.significand == 0 || exponent < -1021 || exponent > 1022) {
        return ToDouble(x);
    }
    const double magnitude = std::ldexp(static_cast<double>(bits.significand), exponent - 63);
    return (bits.signAndExponent & 0x8000) != 0 ? -magnitude : magnitude;
}

}  // namespace phasomat
