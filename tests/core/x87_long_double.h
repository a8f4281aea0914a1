// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstring>
#include <limits>

#include "core/extended_bits.h"

namespace phasomat {

// Converts between Extended and the native long double by copying bits, without rounding, so that
// hardware results can be compared with Extended ones.
static_assert(std::numeric_limits<long double>::digits == 64,
              "only where long double is the x87 format can it serve as a reference");

// A finite long double as the Extended with the same bits.
inline Extended FromX87(long double x) {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &x, sizeof bits.significand);
    // In memory the 16 bits of sign and exponent follow the 8 bytes of the significand.
    std::memcpy(&bits.signAndExponent, reinterpret_cast<const char*>(&x) + 8,
                sizeof bits.signAndExponent);
    // The result is dereferenced unchecked, so x must be finite.
    return *FromBits(bits);
}

inline long double ToX87(Extended x) {
    const ExtendedBits bits = BitsOf(x);
    // The copies below fill ten bytes, while the type may occupy more.
    long double native = 0;
    std::memcpy(&native, &bits.significand, sizeof bits.significand);
    std::memcpy(reinterpret_cast<char*>(&native) + 8, &bits.signAndExponent,
                sizeof bits.signAndExponent);
    return native;
}

}  // namespace phasomat
