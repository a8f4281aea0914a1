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

}  // namespace
}  // namespace phasomat
