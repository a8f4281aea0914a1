// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion_register.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

#include "core/extended_bits.h"
#include "core/fault.h"

namespace phasomat {
namespace {

// The examples give 13 decimals; the register must agree to them. Compared in Extended, since
// gtest's EXPECT_NEAR would round both sides to double first.
const Extended kThirteenDecimals = 5e-14_x;

::testing::AssertionResult Near(Extended actual, Extended expected, Extended tolerance) {
    if (Abs(checked::Sub(actual, expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::setprecision(20) << actual << " differs from " << expected;
}

struct PolarCase {
    Extended re, im, betrag, phi;
};

TEST(ConversionRegister, ComponentsToMagnitudeAndAngleByQuadrant) {
    const PolarCase cases[] = {
        {3, 4, 5, 53.1301023541560_x},
        {-3, 4, 5, 126.8698976458440_x},
        {-3, -4, 5, 233.1301023541560_x},
        {3, -4, 5, 306.8698976458440_x},
        {0, 2, 2, 90},
        {0, -2, 2, -90},
        {5, 0, 5, 0},
        {-5, 0, 5, 180},
        {-5, -0.0_x, 5, 180},
        {0, 0, 0, 0},
        {-0.0_x, 0, 0, 0},
        {10, 30, 31.6227766016838_x, 71.5650511770780_x},
    };
    ConversionRegister reg;
    for (const auto& c : cases) {
        reg.SetRealImag(c.re, c.im);
        EXPECT_TRUE(Near(reg.GetBetrag(), c.betrag, kThirteenDecimals)) << c.re << ", " << c.im;
        EXPECT_TRUE(Near(reg.GetPhi(), c.phi, kThirteenDecimals)) << c.re << ", " << c.im;
    }
}

TEST(ConversionRegister, ExactAxisAnglesAndTheRoundingTo360) {
    ConversionRegister reg;
    reg.SetRealImag(0, -2);
    EXPECT_EQ(reg.GetPhi(), -90);  // not 270
    reg.SetRealImag(-5, 0);
    EXPECT_EQ(reg.GetPhi(), 180);
    // A point just below the positive real axis: a + 360 rounds to exactly 360.
    reg.SetRealImag(1, -1e-30_x);
    EXPECT_EQ(reg.GetPhi(), 360);
}

TEST(ConversionRegister, MagnitudeAndAngleToComponents) {
    ConversionRegister reg;
    reg.SetBetragPhi(5, 30);
    EXPECT_TRUE(Near(reg.GetReal(), 4.3301270189222_x, kThirteenDecimals));
    EXPECT_TRUE(Near(reg.GetImag(), 2.5_x, kThirteenDecimals));

    reg.SetBetragPhi(2, 90);
    EXPECT_TRUE(Near(reg.GetImag(), 2, kThirteenDecimals));
    // pi/2 is not exact in Extended: a tiny real part remains instead of 0.
    EXPECT_NE(reg.GetReal(), 0);
    EXPECT_LT(Abs(reg.GetReal()), 1e-18_x);

    reg.SetBetragPhi(-5, 0);  // a negative magnitude is used as it comes
    EXPECT_EQ(reg.GetReal(), -5);
    EXPECT_EQ(reg.GetImag(), 0);
}

// Both components at once are the two read one by one, to the bit.
TEST(ConversionRegister, ComponentsTogetherAreTheComponentsOneByOne) {
    for (const Extended phi : {0.0_x, -0.0_x, 30.0_x, -179.99_x, 1e-3000_x, 720.5_x, 1e25_x}) {
        ConversionRegister reg;
        reg.SetBetragPhi(7.25_x, phi);
        const ConversionRegister::Components both = reg.GetComponents();
        EXPECT_EQ(BitsOf(both.Re), BitsOf(reg.GetReal())) << phi;
        EXPECT_EQ(BitsOf(both.Im), BitsOf(reg.GetImag())) << phi;
    }
}

TEST(ConversionRegister, AnglesBeyondTwoToTheSixtyThirdRadiansGiveZero) {
    ConversionRegister reg;
    reg.SetBetragPhi(5, 6e20_x);  // about 1.05e19 radians
    EXPECT_EQ(reg.GetReal(), 0);
    EXPECT_EQ(reg.GetImag(), 0);
}

TEST(ConversionRegister, ThePairsAreIndependent) {
    ConversionRegister reg;
    reg.SetRealImag(3, 4);
    reg.SetBetragPhi(2, 90);
    EXPECT_EQ(reg.GetBetrag(), 5);
    reg.SetRealImag(-7, 1);
    EXPECT_TRUE(Near(reg.GetImag(), 2, kThirteenDecimals));
}

TEST(ConversionRegister, OverflowReachesTheCaller) {
    ConversionRegister reg;
    reg.SetRealImag(1e2466_x, 1e2466_x);  // the sum of the squares exceeds the range
    EXPECT_THROW(reg.GetBetrag(), Fault);
    reg.SetRealImag(1e-10_x, 1e4930_x);  // the quotient Im / Re exceeds the range
    try {
        reg.GetPhi();
        ADD_FAILURE() << "no fault";
    } catch (const Fault& fault) {
        EXPECT_STREQ(fault.what(), "Überlauf bei Fließkommaoperation");
    }
    reg.SetRealImag(1e2466_x, 0);  // just inside: no fault
    EXPECT_NO_THROW(reg.GetBetrag());
}

}  // namespace
}  // namespace phasomat
