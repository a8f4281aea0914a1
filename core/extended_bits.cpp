// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_bits.h"

namespace phasomat {

namespace {

// Splits an Extended into its two raw fields without any check, and joins them again only if they
// form a finite, canonical value.
constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

}  // namespace

ExtendedBits BitsOf(Extended value) {
    return {ExtendedLayout::SignAndExponent(value), ExtendedLayout::Significand(value)};
}

std::optional<Extended> FromBits(ExtendedBits bits) {
    const std::uint16_t exponent = bits.signAndExponent & kExponentMask;
    const bool leadingBit = (bits.significand & kLeadingBit) != 0;
    // Exponent 0 with the leading bit set has the same value as exponent 1, yet would compare as
    // smaller.
    if (exponent == kExponentMask || leadingBit != (exponent != 0)) {
        return std::nullopt;
    }
    return ExtendedLayout::Make(bits.signAndExponent, bits.significand);
}

}  // namespace phasomat
