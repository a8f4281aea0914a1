// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/round_trip_text.h"

#include <cstdlib>

#include "core/decimal_digits.h"
#include "core/extended_bits.h"

namespace phasomat {

std::string RoundTripText(Extended value, std::string_view decimalSeparator) {
    // The sign bit, not a comparison: negative zero must come back as itself.
    const bool negative = (BitsOf(value).signAndExponent & 0x8000) != 0;
    const DecimalDigits digits = SignificantDigits(negative ? -value : value, kRoundTripDigits);
    std::string mantissa = digits.digits;
    mantissa.resize(kRoundTripDigits, '0');  // zero comes without any digit

    std::string text = negative ? "-" : "";
    text += mantissa[0];
    text += decimalSeparator;
    text.append(mantissa, 1);
    text += digits.exponent < 0 ? "E-" : "E+";
    const int exponent = std::abs(digits.exponent);
    if (exponent < 10)
        text += '0';
    text += std::to_string(exponent);
    return text;
}

}  // namespace phasomat
