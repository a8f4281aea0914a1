// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/decimal_digits.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace phasomat {

DecimalDigits SignificantDigits(Extended magnitude, int count) {
    if (magnitude == 0)
        return {};
    // glibc's printf converts exactly and rounds ties to even. The radix character depends on
    // the process locale, so only the ASCII digits are taken from the mantissa.
    char text[64];
    std::snprintf(text, sizeof text, "%.*Le", count - 1, magnitude);
    const char* const e = std::strchr(text, 'e');
    DecimalDigits result;
    for (const char* c = text; c != e; ++c)
        if (std::isdigit(static_cast<unsigned char>(*c)))
            result.digits += *c;
    const char* exponent = e + 1;
    if (*exponent == '+')
        ++exponent;
    std::from_chars(exponent, text + std::strlen(text), result.exponent);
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
