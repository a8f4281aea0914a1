// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_bits.h"

#include <cstring>

namespace phasomat {

namespace {

constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

}  // namespace

ExtendedBits BitsOf(Extended value) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value, sizeof bits.significand);
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&value) + 8,
                sizeof bits.signAndExponent);
    return bits;
}

std::optional<Extended> FromBits(ExtendedBits bits) {
    const std::uint16_t exponent = bits.signAndExponent & kExponentMask;
    const bool leadingBit = (bits.significand & kLeadingBit) != 0;
    if (exponent == kExponentMask || leadingBit != (exponent != 0)) {
        return std::nullopt;
    }
    Extended value = 0;
    std::memcpy(&value, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return value;
}

}  // namespace phasomat
