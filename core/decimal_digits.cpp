// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_digits.h"

#include <cctype>
#include <charconv>

#include "core/extended_decimal.h"

namespace phasomat {

DecimalDigits SignificantDigits(Extended magnitude) {
    if (magnitude == 0)
        return {};
    // The conversion is exact and rounds ties to even. The radix character depends on the
    // process locale, so only the ASCII digits are taken from the mantissa.
    const std::string text = DecimalOfExtended(magnitude, 17);
    const std::size_t e = text.find('e');
    DecimalDigits result;
    for (std::size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i])))
            result.digits += text[i];
    std::size_t exponent = e + 1;
    if (text[exponent] == '+')
        ++exponent;
    std::from_chars(text.data() + exponent, text.data() + text.size(), result.exponent);
    return result;
}

DecimalDigits RoundHalfUp(DecimalDigits value, int count) {
    if (count >= static_cast<int>(value.digits.size()))
        return value;
    if (count < 0)
        return {};
    const bool up = value.digits[count] >= '5';
    value.digits.resize(count);
    if (!up)
        return value.digits.empty() ? DecimalDigits{} : value;
    int i = count - 1;
    while (i >= 0 && value.digits[i] == '9')
        value.digits[i--] = '0';
    if (i >= 0) {
        ++value.digits[i];
    } else {
        value.digits.insert(0, 1, '1');
        ++value.exponent;
    }
    return value;
}

}  // namespace phasomat
