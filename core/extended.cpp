// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <cmath>

#include "core/fault.h"

namespace phasomat::checked {
namespace {

// Operands are finite, so a non-finite result tells which fault happened: NaN only comes from
// an invalid operation, infinity from overflow (division by zero is told apart in Div).
Extended Checked(Extended result) {
    if (std::isnan(result))
        throw InvalidOperationFault();
    if (std::isinf(result))
        throw OverflowFault();
    return result;
}

// Beyond 2^63 the x87 leaves the argument unreduced; the calculator has always read that as 0.
constexpr Extended kTrigLimit = 9223372036854775808.0L;

std::int32_t CheckedInt(std::int64_t wide) {
    if (wide < std::numeric_limits<std::int32_t>::min() ||
        wide > std::numeric_limits<std::int32_t>::max())
        throw IntegerOverflowFault();
    return static_cast<std::int32_t>(wide);
}

}  // namespace

Extended Add(Extended a, Extended b) {
    return Checked(a + b);
}
Extended Sub(Extended a, Extended b) {
    return Checked(a - b);
}
Extended Mul(Extended a, Extended b) {
    return Checked(a * b);
}

Extended Div(Extended a, Extended b) {
    if (b == 0) {
        if (a == 0)
            throw InvalidOperationFault();
        throw DivisionByZeroFault();
    }
    return Checked(a / b);
}

Extended Sqrt(Extended x) {
    if (x < 0)
        throw InvalidOperationFault();
    return std::sqrt(x);
}

Extended ArcTan(Extended x) {
    return std::atan(x);
}

Extended Sin(Extended x) {
    return std::fabs(x) >= kTrigLimit ? 0.0L : std::sin(x);
}
Extended Cos(Extended x) {
    return std::fabs(x) >= kTrigLimit ? 0.0L : std::cos(x);
}

Extended Log10(Extended x) {
    if (x < 0)
        throw InvalidOperationFault();
    if (x == 0)
        throw DivisionByZeroFault();
    return std::log10(x);
}

std::int32_t Trunc(Extended x) {
    const Extended truncated = std::trunc(x);
    if (!(truncated >= -2147483648.0L && truncated <= 2147483647.0L))
        throw IntegerOverflowFault();
    return static_cast<std::int32_t>(truncated);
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

}  // namespace phasomat::checked
