// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "core/extended_backend.h"
#include "core/extended_binary128.h"
#include "core/extended_decimal.h"
#include "core/fault.h"

namespace phasomat {
namespace {

#if PHASOMAT_EXTENDED_X87
namespace arithmetic = backend::x87;
#else
namespace arithmetic = backend::mpfr80;
#endif
// The functions are correctly rounded only in MPFR, so every build takes them from there,
// after a binary128 evaluation, which decides nearly every result in a fraction of the time.
namespace functions = backend::mpfr80;
namespace fast = backend::binary128;

constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr int kBias = 16383;

bool IsNaN(Extended x) {
    return x != x;
}
bool IsInfinite(Extended x) {
    return (ExtendedLayout::SignAndExponent(x) & kExponentMask) == kExponentMask && !IsNaN(x);
}

// Operands are finite, so a non-finite result tells which fault happened: NaN only comes from
// an invalid operation, infinity from overflow (division by zero is told apart in Div).
Extended Checked(Extended result) {
    if (IsNaN(result))
        throw InvalidOperationFault();
    if (IsInfinite(result))
        throw OverflowFault();
    return result;
}

// Beyond 2^63 the x87 leaves the argument unreduced; the calculator has always read that as 0.
constexpr Extended kTrigLimit = ExtendedLayout::Make(kBias + 63, std::uint64_t{1} << 63);

Extended FastOrExact(std::optional<Extended> decided, Extended (*exact)(Extended), Extended x) {
    return decided ? *decided : exact(x);
}

std::int32_t CheckedInt(std::int64_t wide) {
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        throw IntegerOverflowFault();
    return static_cast<std::int32_t>(wide);
}

}  // namespace

Extended ExtendedFromDecimal(const std::string& text) {
    const Extended value = arithmetic::FromDecimal(text);
    if (IsInfinite(value))
        throw OverflowFault();
    return value;
}

std::string DecimalOfExtended(Extended x, int decimals) {
    return arithmetic::ToDecimal(x, decimals);
}

Extended operator""_x(const char* text) {
    // The literal's point goes into the exponent, as the conversion wants no point.
    const std::string_view literal(text);
    const std::size_t mark = literal.find_first_of("eE");
    const std::string_view mantissa = literal.substr(0, mark);
    const std::size_t point = mantissa.find('.');
    std::string digits(mantissa.substr(0, point));
    long long exponent =
        mark == literal.npos ? 0 : std::stoll(std::string(literal.substr(mark + 1)));
    if (point != mantissa.npos) {
        digits += mantissa.substr(point + 1);
        exponent -= static_cast<long long>(mantissa.size() - point - 1);
    }
    return ExtendedFromDecimal(digits + "e" + std::to_string(exponent));
}

std::ostream& operator<<(std::ostream& out, Extended x) {
    return out << DecimalOfExtended(x, 20);
}

namespace checked {

Extended Add(Extended a, Extended b) {
    return Checked(arithmetic::Add(a, b));
}
Extended Sub(Extended a, Extended b) {
    return Checked(arithmetic::Sub(a, b));
}
Extended Mul(Extended a, Extended b) {
    return Checked(arithmetic::Mul(a, b));
}

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            throw InvalidOperationFault();
        throw DivisionByZeroFault();
    }
    return Checked(arithmetic::Div(a, b));
}

Extended Sqrt(Extended x) {
    if (x < 0)
        throw InvalidOperationFault();
    return arithmetic::Sqrt(x);
}

Extended ArcTan(Extended x) {
    return FastOrExact(fast::ArcTan(x), functions::ArcTan, x);
}

Extended Sin(Extended x) {
    return Abs(x) >= kTrigLimit ? Extended() : FastOrExact(fast::Sin(x), functions::Sin, x);
}
Extended Cos(Extended x) {
    return Abs(x) >= kTrigLimit ? Extended() : FastOrExact(fast::Cos(x), functions::Cos, x);
}

SineAndCosine SinCos(Extended x) {
    if (Abs(x) >= kTrigLimit)
        return {};
    const fast::SineAndCosine both = fast::SinCos(x);
    return {FastOrExact(both.Sin, functions::Sin, x), FastOrExact(both.Cos, functions::Cos, x)};
}

Extended Log10(Extended x) {
    if (x < 0)
        throw InvalidOperationFault();
    if (x == 0)
        throw DivisionByZeroFault();
    return functions::Log10(x);
}

std::int32_t Trunc(Extended x) {
    const int exponent = (ExtendedLayout::SignAndExponent(x) & kExponentMask) - kBias;
    if (exponent < 0)
        return 0;
    // Infinity and NaN land here as well.
    if (exponent > 31)
        throw IntegerOverflowFault();
    const auto magnitude =
        static_cast<std::int64_t>(ExtendedLayout::Significand(x) >> (63 - exponent));
    return CheckedInt(x < 0 ? -magnitude : magnitude);
}

std::int32_t AddInt(std::int32_t a, std::int32_t b) {
    return CheckedInt(std::int64_t{a} + std::int64_t{b});
}
std::int32_t SubInt(std::int32_t a, std::int32_t b) {
    return CheckedInt(std::int64_t{a} - std::int64_t{b});
}
std::int32_t MulInt(std::int32_t a, std::int32_t b) {
    return CheckedInt(std::int64_t{a} * std::int64_t{b});
}

}  // namespace checked
}  // namespace phasomat
