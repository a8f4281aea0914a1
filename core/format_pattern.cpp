// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format_pattern.h"

#include <algorithm>
#include <cstdlib>

#include "core/decimal_digits.h"
#include "core/float_pattern.h"

namespace phasomat {
namespace {

// Significant digits of the general form used for values too large for a fixed pattern.
constexpr int kGeneralDigits = 15;
// From this exponent on a fixed pattern would need more than 18 digits before the point.
constexpr int kGeneralFromExponent = 18;

// The digit standing for 10^weight, zero outside the digits held.
char DigitAt(const DecimalDigits& value, int weight) {
    const int index = value.exponent - weight;
    if (value.digits.empty() || index < 0 || index >= static_cast<int>(value.digits.size()))
        return '0';
    return value.digits[index];
}

// Inserted rather than concatenated to a literal: GCC 12 at -O3 warns falsely (-Wrestrict) on
// const char* + std::string.
std::string WithSign(bool negative, std::string text) {
    if (negative)
        text.insert(0, 1, '-');
    return text;
}

// A separator goes only in front of at least one digit.
std::string Joined(std::string integer, const std::string& fraction, std::string_view separator) {
    if (!fraction.empty())
        integer.append(separator).append(fraction);
    return integer;
}

std::string FormatFixed(const FloatPattern& pattern, bool negative, const DecimalDigits& digits,
                        std::string_view separator) {
    const int decimals = pattern.Decimals();
    const int kept = digits.exponent + 1 + decimals;
    // A value whose first digit stands just past the last decimal rounds to zero yet still
    // writes every decimal and its sign: 0,000000 and -0,000000 with six decimals.
    const bool signedZero = kept == 0 && !digits.digits.empty() && digits.digits[0] < '5';
    const DecimalDigits rounded = RoundHalfUp(digits, kept);

    std::string integer;
    for (int weight = rounded.exponent; weight >= 0; --weight)
        integer += DigitAt(rounded, weight);
    if (static_cast<int>(integer.size()) < pattern.integerZeros)
        integer.insert(0, pattern.integerZeros - integer.size(), '0');

    std::string fraction;
    for (int place = 1; place <= decimals; ++place)
        fraction += DigitAt(rounded, -place);
    if (!signedZero) {
        const std::size_t lastNonZero = fraction.find_last_not_of('0');
        const std::size_t written = lastNonZero == std::string::npos ? 0 : lastNonZero + 1;
        fraction.resize(std::max<std::size_t>(written, pattern.decimalZeros));
    }

    const bool sign = negative && (!rounded.digits.empty() || signedZero);
    return WithSign(sign, Joined(integer, fraction, separator));
}

std::string FormatScientific(const FloatPattern& pattern, bool negative,
                             const DecimalDigits& digits, std::string_view separator) {
    const int placeholders = 1 + pattern.decimalZeros;
    DecimalDigits rounded = RoundHalfUp(digits, placeholders);
    rounded.digits.resize(placeholders, '0');

    std::string exponent = std::to_string(std::abs(rounded.exponent));
    if (static_cast<int>(exponent.size()) < pattern.exponentZeros)
        exponent.insert(0, pattern.exponentZeros - exponent.size(), '0');

    return WithSign(negative,
                    Joined(rounded.digits.substr(0, 1), rounded.digits.substr(1), separator) + "E" +
                        (rounded.exponent < 0 ? "-" : "+") + exponent);
}

std::string FormatGeneral(bool negative, const DecimalDigits& digits, std::string_view separator) {
    DecimalDigits rounded = RoundHalfUp(digits, kGeneralDigits);
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    return WithSign(negative,
                    Joined(rounded.digits.substr(0, 1), rounded.digits.substr(1), separator) + "E" +
                        std::to_string(rounded.exponent));
}

}  // namespace

std::string FormatPattern(std::string_view pattern, Extended x, std::string_view decimalSeparator) {
    const FloatPattern parsed = ParseFloatPattern(pattern);
    const bool negative = x < 0;  // false for -0, which is written like 0
    const DecimalDigits digits = SignificantDigits(Abs(x));
    if (parsed.Scientific())
        return FormatScientific(parsed, negative, digits, decimalSeparator);
    if (digits.exponent >= kGeneralFromExponent)
        return FormatGeneral(negative, digits, decimalSeparator);
    return FormatFixed(parsed, negative, digits, decimalSeparator);
}

}  // namespace phasomat
