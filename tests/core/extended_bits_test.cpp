// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_bits.h"

#include <gtest/gtest.h>

#include <limits>

namespace phasomat {
namespace {

// Checks the mapping between an Extended and its sign, exponent and significand bits. Known values
// go to bits through BitsOf and back through FromBits, and encodings outside the accepted set must
// come back from FromBits as an empty optional.
struct BitsCase {
    Extended value;
    ExtendedBits bits;
};

TEST(ExtendedBits, KnownEncodingsBothWays) {
    // -2.5 is -1.25 × 2^1: 0x3fff + 1 with the sign bit gives 0xc000, and 1.25 × 2^63 gives
    // 0xa000000000000000.
    const BitsCase cases[] = {
        {0.0_x, {0x0000, 0}},
        {-0.0_x, {0x8000, 0}},
        {1.0_x, {0x3fff, 0x8000000000000000}},
        {-2.5_x, {0xc000, 0xa000000000000000}},
        {std::numeric_limits<Extended>::max(), {0x7ffe, 0xffffffffffffffff}},
        {std::numeric_limits<Extended>::denorm_min(), {0x0000, 1}},
    };
    for (const BitsCase& c : cases) {
        // Bits are compared because 0.0 and -0.0 are equal as numbers.
        EXPECT_EQ(BitsOf(c.value), c.bits) << c.value;
        const std::optional<Extended> back = FromBits(c.bits);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(BitsOf(*back), c.bits);
    }
}

TEST(ExtendedBits, RefusesWhatNoKeptValueCanBe) {
    const ExtendedBits refused[] = {
        {0x7fff, 0x8000000000000000},  // infinity
        {0xffff, 0xc000000000000000},  // NaN
        {0x3fff, 0x0000000000000001},  // unnormal: exponent without its leading bit
        {0x0000, 0x8000000000000000},  // pseudo-denormal
    };
    for (const ExtendedBits& bits : refused) {
        EXPECT_FALSE(FromBits(bits).has_value()) << std::hex << bits.signAndExponent;
    }
}

}  // namespace
}  // namespace phasomat
