// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahl_to_ing_str.h"

#include <cstdlib>
#include <stdexcept>

#include "core/format_pattern.h"

namespace phasomat {
namespace {

// Scales tiny values into the range where the truncating division below acts as a floor.
constexpr Extended kTenTo97 = ExtendedLayout::Make(0x4141, 0x95d04aee3b80ece6);  // 1e97
constexpr std::int32_t kTinyOffset = 99;                                         // 97 + 2

constexpr std::string_view kMantissaBelow10 = "0.00000000000000000";
constexpr std::string_view kMantissaBelow100 = "00.0000000000000000";
constexpr std::string_view kMantissaFrom100 = "000.000000000000000";

// Square-and-multiply from 10.0: exact up to 10^27. The base is squared only while higher bits
// remain, so 10^4932 is reached without an overflowing extra square.
Extended PowerOfTen(std::int32_t e) {
    std::uint32_t bits = e < 0 ? 0u - static_cast<std::uint32_t>(e) : static_cast<std::uint32_t>(e);
    Extended result = 1;
    Extended base = 10;
    while (bits != 0) {
        if (bits & 1u)
            result = checked::Mul(result, base);
        bits >>= 1;
        if (bits != 0)
            base = checked::Mul(base, base);
    }
    return e < 0 ? checked::Div(1, result) : result;
}

// The mantissa pattern goes by the signed integer part: every negative mantissa takes the first.
std::string_view MantissaPattern(std::int32_t integerPart) {
    if (integerPart < 10)
        return kMantissaBelow10;
    if (integerPart < 100)
        return kMantissaBelow100;
    return kMantissaFrom100;
}

}  // namespace

std::string ZahlToIngStr(std::int32_t digits, Extended x, std::string_view decimalSeparator) {
    if (digits < 1)
        throw std::invalid_argument("ZahlToIngStr needs at least one digit");

    const Extended magnitude = Abs(x);
    std::int32_t e = 0;
    Extended m = x;
    std::string_view signText = "E+";
    if (magnitude > 1) {
        const std::int32_t l = checked::Trunc(checked::Log10(magnitude));
        e = checked::MulInt(l / 3, 3);
        m = checked::Div(x, PowerOfTen(e));
    } else if (magnitude < 1 && x != 0) {
        const Extended t = checked::Mul(x, kTenTo97);
        const std::int32_t l = checked::Trunc(checked::Log10(Abs(t)));
        e = checked::MulInt(checked::SubInt(l, kTinyOffset) / 3, 3);
        m = checked::Div(x, PowerOfTen(e));
        signText = "E-";
    }

    // The mantissa is rounded only by the formatter, after e was chosen: 999.996 stays at
    // exponent 0 and is written 1000,00.
    const std::string_view pattern = MantissaPattern(checked::Trunc(m));
    const std::int32_t length = checked::AddInt(digits, 1);
    const std::string_view cut =
        length >= static_cast<std::int32_t>(pattern.size()) ? pattern : pattern.substr(0, length);
    return FormatPattern(cut, m, decimalSeparator) + std::string(signText) +
           FormatPattern("00", std::abs(e), decimalSeparator);
}

}  // namespace phasomat
