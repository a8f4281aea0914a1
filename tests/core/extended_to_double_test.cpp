// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_to_double.h"

#include <gtest/gtest.h>

#include <limits>

namespace phasomat {
namespace {

TEST(ExtendedToDouble, FindsThePowerOfTenOfTheLeadingDigit) {
    const struct {
        Extended x;
        int exponent;
    } cases[] = {{1234, 3},   {-1234, 3}, {0.05_x, -2},     {1, 0},
                 {9.99_x, 0}, {0, 0},     {1e4000_x, 4000}, {-3e-4000_x, -4000}};
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalExponent(c.x), c.exponent) << c.x;
    }
}

TEST(ExtendedToDouble, ScalesIntoTheDoubleRangeAndSaturatesBeyondIt) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    EXPECT_EQ(ToDouble(32.5_x), 32.5);
    // The second argument is divided out as a power of ten: 32.5 / 10^1 = 3.25.
    EXPECT_EQ(ToDouble(32.5_x, 1), 3.25);
    EXPECT_NEAR(ToDouble(-3e4000_x, 4000), -3, 1e-15);
    EXPECT_NEAR(ToDouble(2e-4000_x, -4000), 2, 1e-15);
    EXPECT_EQ(ToDouble(1e400_x), kLargest);
    EXPECT_EQ(ToDouble(-1e400_x), -kLargest);
    EXPECT_EQ(ToDouble(1e-400_x), 0);
}

// Straight from the bits: ties go to the even double, as the decimal route would round them
// too, and beyond the double's range it is the decimal route's answer.
TEST(ExtendedToDouble, NearestDoubleRoundsTheBitsToNearestEven) {
    // Above 2^53 the doubles are 2 apart: 2^53 + 1 and 2^53 + 3 are ties.
    EXPECT_EQ(NearestDouble(9007199254740993_x), 9007199254740992.0);
    EXPECT_EQ(NearestDouble(9007199254740995_x), 9007199254740996.0);
    EXPECT_EQ(NearestDouble(-9007199254740995_x), -9007199254740996.0);
    EXPECT_EQ(NearestDouble(32.5_x), 32.5);
    EXPECT_EQ(NearestDouble(0.1_x), 0.1);
    EXPECT_EQ(NearestDouble(0), 0);
    EXPECT_EQ(NearestDouble(1e400_x), std::numeric_limits<double>::max());
    EXPECT_EQ(NearestDouble(1e-400_x), 0);
    for (const Extended x : {1234.5678_x, -6.02214076e23_x, 1.602176634e-19_x, 1e300_x})
        EXPECT_EQ(NearestDouble(x), ToDouble(x)) << x;
}

}  // namespace
}  // namespace phasomat
