// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/str_to_zahl.h"

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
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

// Every power of ten up to 10^27 is exact in 64 bits (5^27 < 2^64), as is every integer of up
// to 19 digits: their product or quotient, rounded once, is the correctly rounded value.
constexpr int kExactPowers = 27;
constexpr std::size_t kExactDigits = 19;

Extended ExactInteger(std::uint64_t n) {
    const int shift = std::countl_zero(n);
    return ExtendedLayout::Make(static_cast<std::uint16_t>(16383 + 63 - shift), n << shift);
}

const std::array<Extended, kExactPowers + 1>& PowersOfTen() {
    static const std::array<Extended, kExactPowers + 1> powers = [] {
        std::array<Extended, kExactPowers + 1> table{};
        table[0] = 1;
        for (int k = 1; k <= kExactPowers; ++k)
            table[k] = checked::Mul(table[k - 1], 10);
        return table;
    }();
    return powers;
}

// significant × 10^exponent for short texts, without a decimal conversion.
std::optional<Extended> ShortValue(const std::string& significant, std::int64_t exponent) {
    if (significant.size() > kExactDigits || exponent < -kExactPowers || exponent > kExactPowers)
        return std::nullopt;
    std::uint64_t n = 0;
    for (const char digit : significant)
        n = n * 10 + static_cast<std::uint64_t>(digit - '0');
    const Extended power =
        PowersOfTen()[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    return exponent < 0 ? checked::Div(ExactInteger(n), power)
                        : checked::Mul(ExactInteger(n), power);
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

    const std::int64_t exponent =
        leadingExponent - static_cast<std::int64_t>(significant.size() - 1);
    if (const std::optional<Extended> value = ShortValue(significant, exponent))
        return *value;
    // Without a point the text reads the same in every locale.
    return ExtendedFromDecimal(significant + "e" + std::to_string(exponent));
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
