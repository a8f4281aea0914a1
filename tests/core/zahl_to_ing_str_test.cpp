// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/zahl_to_ing_str.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "core/extended_bits.h"
#include "core/fault.h"
#include "tests/core/with_point.h"

namespace phasomat {
namespace {

// Checks the engineering notation of ZahlToIngStr, whose exponents are multiples of three, against
// exact texts for a given number of digits. ExpectIng runs a table at one digit count with both
// separators, and FaultOf turns a raised Fault into its message for the inputs near the limits.
// Digit counts below one are tested apart, as they raise std::invalid_argument.
constexpr Extended kMax = std::numeric_limits<Extended>::max();

struct IngCase {
    Extended x;
    const char* text;  // with the German separator ","
};

void ExpectIng(std::int32_t digits, std::initializer_list<IngCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(ZahlToIngStr(digits, c.x, ","), c.text) << c.x;
        EXPECT_EQ(ZahlToIngStr(digits, c.x, "."), WithPoint(c.text)) << c.x;
    }
}

// Catches Fault alone, so an std::invalid_argument for a bad digit count would not be reported as
// "no fault".
std::string FaultOf(std::int32_t digits, Extended x) {
    try {
        ZahlToIngStr(digits, x, ",");
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(ZahlToIngStr, WorkedExamples) {
    // 12345.678 is 12.345678 times 10^3, and five digits leave 12,346. The exponent is settled
    // before the rounding, so 999.996 becomes 1000,00E+00 and not 1,0000E+03. The mantissa can
    // also fall below 1: 5e-100 is written with -99 as 0,5000.
    ExpectIng(5, {
                     {12345.678_x, "12,346E+03"},
                     {0.00123_x, "1,2300E-03"},
                     {0.5_x, "500,00E-03"},
                     {250, "250,00E+00"},
                     {-250, "-250,0000E+00"},  // negative mantissas all take "0.0000"
                     {-4700, "-4,7000E+03"},
                     {1, "1,0000E+00"},
                     {0, "0,0000E+00"},
                     {999.996_x, "1000,00E+00"},
                     {5e-100_x, "0,5000E-99"},
                 });
}

TEST(ZahlToIngStr, ExponentsAreMultiplesOfThreeOnBothSides) {
    // 1e-97 shows the order of steps: its mantissa truncates to 99 and takes the pattern with
    // three decimals, then rounds up to 100,000. The maximum needs no shift, since 4932 is itself
    // a multiple of three.
    ExpectIng(5, {
                     {-1, "-1,0000E+00"},
                     {1000, "1,0000E+03"},
                     {0.001_x, "1,0000E-03"},
                     {0.000999_x, "999,00E-06"},
                     // m lands just below 100: the pattern goes by trunc(m), the rounding after.
                     {1e-97_x, "100,000E-99"},
                     {-31.6227766016838_x, "-31,6228E+00"},
                     {kMax, "1,1897E+4932"},
                     {-kMax, "-1,1897E+4932"},
                 });
}

// log10 rounds to the whole number just below a power of ten; the exponent follows log10.
TEST(ZahlToIngStr, JustBelowAPowerOfTenTakesItsExponent) {
    // The bit patterns are the largest Extended values below 1 and below 1000. The first keeps a
    // minus sign in its exponent, "E-00", although the mantissa is written as 1,0000.
    ExpectIng(5, {
                     {*FromBits({0x3ffe, 0xffffffffffffffff}), "1,0000E-00"},
                     {*FromBits({0x4008, 0xf9ffffffffffffff}), "1,0000E+03"},
                 });
}

TEST(ZahlToIngStr, DigitsCutTheMantissaPattern) {
    // The cut never removes integer digits: one digit still gives 12 for 12.345678, and the third
    // brings the first decimal. A count beyond the pattern's length, such as 25, adds nothing.
    ExpectIng(1, {{12345.678_x, "12E+03"}, {4.7_x, "5E+00"}});
    ExpectIng(2, {{12345.678_x, "12E+03"}, {4.75_x, "4,8E+00"}});
    ExpectIng(3, {{12345.678_x, "12,3E+03"}});
    ExpectIng(18, {{0.125_x, "125,000000000000000E-03"}});
    ExpectIng(25, {{2, "2,00000000000000000E+00"}});
}

TEST(ZahlToIngStr, RejectsFewerThanOneDigit) {
    EXPECT_THROW(ZahlToIngStr(0, 1, ","), std::invalid_argument);
    EXPECT_THROW(ZahlToIngStr(-1, 1, ","), std::invalid_argument);
}

TEST(ZahlToIngStr, IntegerStepOverflowRaisesTheIntegerFault) {
    // A large count such as 25 is harmless, but the largest int32 raises a fault and is not cut
    // down to the pattern's length.
    EXPECT_EQ(FaultOf(std::numeric_limits<std::int32_t>::max(), 1), "Integer-Überlauf");
}

// Below about 10^-4933 the exponent reaches -4935 and 10^4935 exceeds the Extended range.
TEST(ZahlToIngStr, DenormalMagnitudesOverflowThePowerOfTen) {
    // 2e-4933 still gets the exponent -4932 and the mantissa 0.2, so it is the last magnitude here
    // that can be written. 5e-4934 already needs the next step of three, and a negative sign
    // changes nothing.
    EXPECT_EQ(FaultOf(5, 2e-4933_x), "no fault");
    EXPECT_EQ(ZahlToIngStr(5, 2e-4933_x, ","), "0,2000E-4932");
    EXPECT_EQ(FaultOf(5, 5e-4934_x), "Überlauf bei Fließkommaoperation");
    EXPECT_EQ(FaultOf(5, -1e-4940_x), "Überlauf bei Fließkommaoperation");
}

}  // namespace
}  // namespace phasomat
