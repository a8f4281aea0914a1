// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

#include "core/extended.h"

namespace phasomat {

// The 80-bit format as it lies in memory: the sign and the 15-bit biased exponent, then the
// 64-bit significand with its explicit leading bit. Saved values travel in this form, so that
// they come back bit for bit on every machine.
struct ExtendedBits {
    std::uint16_t signAndExponent = 0;
    std::uint64_t significand = 0;

    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

ExtendedBits BitsOf(Extended value);

// Only finite values in their canonical encoding: no infinity, no NaN, and the leading bit set
// exactly when the exponent is not zero. Anything else is no value the calculator could hold.
std::optional<Extended> FromBits(ExtendedBits bits);

}  // namespace phasomat
