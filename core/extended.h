// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <utility>

namespace phasomat {

// All arithmetic of the calculator is done in the 80-bit extended format: a sign, a 15-bit
// exponent and a 64-bit significand with its leading bit written out, denormals included.
// Every machine computes the same bits: the build picks the processor's own 80-bit arithmetic
// where the compiler has it, and an exact software emulation everywhere else.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(int value);     // exact
    constexpr Extended(double value);  // exact: every double is an Extended

    friend constexpr bool operator==(Extended a, Extended b) {
        return Compare(a, b) == std::partial_ordering::equivalent;
    }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        return Compare(a, b);
    }
    constexpr Extended operator-() const {
        return Extended(signAndExponent_ ^ kSignBit, significand_);
    }

private:
    friend struct ExtendedLayout;

    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7fff;

    constexpr Extended(std::uint16_t signAndExponent, std::uint64_t significand)
        : significand_(significand), signAndExponent_(signAndExponent) {}

    constexpr bool IsNaN() const {
        return (signAndExponent_ & kExponentMask) == kExponentMask && (significand_ << 1) != 0;
    }
    constexpr bool IsZero() const { return significand_ == 0; }
    constexpr bool IsNegative() const { return (signAndExponent_ & kSignBit) != 0; }

    // On canonical encodings the magnitude orders like the pair (exponent, significand).
    static constexpr std::partial_ordering Compare(Extended a, Extended b) {
        if (a.IsNaN() || b.IsNaN())
            return std::partial_ordering::unordered;
        if (a.IsZero() && b.IsZero())
            return std::partial_ordering::equivalent;
        if (a.IsNegative() != b.IsNegative())
            return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
        const auto magnitude = [](Extended x) {
            return std::pair{x.signAndExponent_ & kExponentMask, x.significand_};
        };
        const std::partial_ordering byMagnitude = magnitude(a) <=> magnitude(b);
        return a.IsNegative() ? 0 <=> byMagnitude : byMagnitude;
    }

    // The order of the x87 format in memory, so that the hardware back end loads it directly.
    std::uint64_t significand_ = 0;
    std::uint16_t signAndExponent_ = 0;
};

// The bits themselves, for the back ends in core/ and for BitsOf and FromBits.
struct ExtendedLayout {
    static constexpr Extended Make(std::uint16_t signAndExponent, std::uint64_t significand) {
        return Extended(signAndExponent, significand);
    }
    static constexpr std::uint16_t SignAndExponent(Extended x) { return x.signAndExponent_; }
    static constexpr std::uint64_t Significand(Extended x) { return x.significand_; }
};

constexpr Extended Abs(Extended x) {
    return ExtendedLayout::Make(ExtendedLayout::SignAndExponent(x) & 0x7fff,
                                ExtendedLayout::Significand(x));
}

// A literal read exactly like a field text, to the nearest Extended: 0.1_x, 1e-4000_x.
Extended operator""_x(const char* text);

// Writes the 21 significant digits that bring the value back bit for bit.
std::ostream& operator<<(std::ostream& out, Extended x);

constexpr Extended::Extended(int value) {
    if (value == 0)
        return;
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    significand_ = magnitude << shift;
    signAndExponent_ = static_cast<std::uint16_t>((negative ? kSignBit : 0) | (16383 + 63 - shift));
}

constexpr Extended::Extended(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const std::uint16_t sign = (bits >> 63) != 0 ? kSignBit : 0;
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    signAndExponent_ = sign;
    if (exponent == 0x7ff) {
        signAndExponent_ |= kExponentMask;
        significand_ = (std::uint64_t{1} << 63) | (fraction << 11);
    } else if (exponent != 0) {
        signAndExponent_ |= static_cast<std::uint16_t>(exponent - 1023 + 16383);
        significand_ = (std::uint64_t{1} << 63) | (fraction << 11);
    } else if (fraction != 0) {
        // A double denormal is a normal Extended.
        const int shift = std::countl_zero(fraction);
        signAndExponent_ |= static_cast<std::uint16_t>(-1022 - (shift - 11) + 16383);
        significand_ = fraction << shift;
    }
}

// Checked operations: each raises its Fault at the operation that goes wrong (invalid,
// division by zero, overflow), so no NaN or infinity ever reaches a kept value or a text.
// Underflow, denormals and inexact results pass silently. Operands are always finite.
// Every result is the exact value rounded once to the nearest Extended, ties to even.
namespace checked {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended x);
Extended ArcTan(Extended x);
Extended Sin(Extended x);  // 0 for |x| >= 2^63, as the x87 FSIN leaves such arguments
Extended Cos(Extended x);  // likewise
struct SineAndCosine {
    Extended Sin;
    Extended Cos;
};
SineAndCosine SinCos(Extended x);  // both, exactly as Sin and Cos give them
Extended Log10(Extended x);

// Truncation toward zero into a 32-bit signed integer.
std::int32_t Trunc(Extended x);
std::int32_t AddInt(std::int32_t a, std::int32_t b);
std::int32_t SubInt(std::int32_t a, std::int32_t b);
std::int32_t MulInt(std::int32_t a, std::int32_t b);

}  // namespace checked
}  // namespace phasomat

template <>
class std::numeric_limits<phasomat::Extended> {
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool has_denorm_loss = false;
    static constexpr int digits = 64;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent = -16381;

    static constexpr phasomat::Extended max() { return Make(0x7ffe, ~std::uint64_t{0}); }
    static constexpr phasomat::Extended lowest() { return -max(); }
    static constexpr phasomat::Extended min() { return Make(0x0001, kLeadingBit); }
    static constexpr phasomat::Extended denorm_min() { return Make(0x0000, 1); }
    static constexpr phasomat::Extended epsilon() { return Make(16383 - 63, kLeadingBit); }

private:
    static constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
    static constexpr phasomat::Extended Make(std::uint16_t signAndExponent,
                                             std::uint64_t significand) {
        return phasomat::ExtendedLayout::Make(signAndExponent, significand);
    }
};
