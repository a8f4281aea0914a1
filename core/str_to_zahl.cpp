// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/str_to_zahl.h"

#include <cstdint>
#include <string>

#include "core/extended_decimal.h"
#include "core/fault.h"

namespace phasomat {
namespace {

// Beyond these decimal exponents of the first digit the value is out of range either way,
// so the conversion is decided here and never sees an exponent of absurd length.
constexpr std::int64_t kAboveRange = 4933;   // 1e4933 exceeds the largest Extended
constexpr std::int64_t kBelowRange = -4952;  // 1e-4952 is below half the smallest denormal
// Exponent digits beyond this only push a value further out of range; stopping here keeps
// the sum with the digit counts far from the limits of int64.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ';
}
bool IsSign(char c) {
    return c == '+' || c == '-';
}
bool IsPoint(char c) {
    return c == '.' || c == ',';
}  // a comma serves as well
bool IsExponentMark(char c) {
    return c == 'e' || c == 'E';
}

// digits × 10^scale, correctly rounded.
Extended ValueOf(const std::string& digits, std::int64_t scale) {
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const std::size_t last = digits.find_last_not_of('0');
    const std::string significant = digits.substr(first, last - first + 1);
    const std::int64_t leadingExponent =
        scale + static_cast<std::int64_t>(digits.size() - 1 - first);
    if (leadingExponent >= kAboveRange)
        throw OverflowFault();
    if (leadingExponent < kBelowRange)
        return 0;

    // Without a point the text reads the same in every locale.
    return ExtendedFromDecimal(
        significant + "e" +
        std::to_string(leadingExponent - static_cast<std::int64_t>(significant.size() - 1)));
}

}  // namespace

bool StrToZahl(std::string_view text, Extended& value) {
    std::size_t i = 0;
    const auto at = [&](bool (*accepts)(char)) { return i < text.size() && accepts(text[i]); };

    while (at(IsBlank))
        ++i;
    bool negative = false;
    if (at(IsSign))
        negative = text[i++] == '-';

    std::string mantissa;
    std::int64_t fractionDigits = 0;
    bool valid = i < text.size();  // a text may not end after blanks and sign
    for (; at(IsDigit); ++i)
        mantissa += text[i];
    if (at(IsPoint)) {
        for (++i; at(IsDigit); ++i, ++fractionDigits)
            mantissa += text[i];
    }

    std::int64_t exponent = 0;
    if (at(IsExponentMark)) {
        ++i;
        bool negativeExponent = false;
        if (at(IsSign))
            negativeExponent = text[i++] == '-';
        valid = at(IsDigit);
        for (; at(IsDigit); ++i)
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    valid = valid && i == text.size();

    // A text that is no number still yields the digits read before the failing character.
    if (!valid) {
        value = ValueOf(mantissa, 0);
        return false;
    }
    const Extended magnitude = ValueOf(mantissa, exponent - fractionDigits);
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace phasomat
