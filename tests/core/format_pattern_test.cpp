// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/format_pattern.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/with_point.h"

namespace phasomat {
namespace {

// Tables of pattern, value and exact text pin down what FormatPattern writes for an Extended. Most
// tests hand such a table to ExpectFormats, which runs each row with a comma and again with a
// point, deriving the second text through WithPoint. The locale and rejection tests call
// FormatPattern directly, because they need a changed process locale or an exception. A row's
// value is an Extended from the start, so the texts describe the nearest representable number and
// not the decimal literal.
struct FormatCase {
    const char* pattern;
    Extended value;
    const char* text;  // with the German separator ","
};

// Each table runs with both separators: the window passes the one of the system locale.
void ExpectFormats(const std::vector<FormatCase>& cases) {
    // The pattern and value follow each failure message, since a mismatch inside the shared loop
    // would not otherwise tell which row of the table it came from.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.pattern, c.value, ","), c.text) << c.pattern << " " << c.value;
        EXPECT_EQ(FormatPattern(c.pattern, c.value, "."), WithPoint(c.text))
            << c.pattern << " " << c.value;
    }
}

TEST(FormatPattern, WorkedExamples) {
    // The zeros before the point are a minimum width, so 3 under "00" gains a zero while 102 keeps
    // its three digits. Rounding may widen the number too: 999.996 under "000.00" carries into
    // 1000,00.
    ExpectFormats({
        {"0.0#####", 10, "10,0"},
        {"0.0#####", 31.6227766016838_x, "31,622777"},
        {"0.0#####", 1234.5_x, "1234,5"},
        {"0.0#####", -31.6987298107781_x, "-31,69873"},
        {"0.0000E+00", 12345.678_x, "1,2346E+04"},
        {"0.0000E+00", -0.000123456_x, "-1,2346E-04"},
        {"00.000", 12.345678_x, "12,346"},
        {"000.00", 999.996_x, "1000,00"},
        {"00", 3, "03"},
        {"00", 102, "102"},
    });
}

TEST(FormatPattern, FixedPadsIntegerDigitsAndDropsTrailingOptionalZeros) {
    // A "#" decimal appears only as far as a nonzero digit needs it, while a "0" decimal is
    // written regardless: 1.5 under "000.00" keeps its last zero, but -2.5 under "0.0#####" stops
    // at one decimal. Negative zero is written without a sign.
    ExpectFormats({
        {"0.0#####", 0.05_x, "0,05"},
        {"0.0#####", 0, "0,0"},
        {"0.0#####", -0.0_x, "0,0"},
        {"0.0#####", 1.123456789_x, "1,123457"},
        {"0.0#####", -2.5_x, "-2,5"},
        {"00.000", 12345.678_x, "12345,678"},
        {"000.00", 1.5_x, "001,50"},
        {"0.00000000000000000", 1.25_x, "1,25000000000000000"},
        {"00", 0, "00"},
        {"00", 4932, "4932"},
    });
}

TEST(FormatPattern, CutPatternsWithoutDecimalsWriteNoSeparator) {
    // A pattern that ends in its point behaves like one without a point, so "0." gives 12 and not
    // "12,". The dropped decimals still round: 999.5 under "000" becomes 1000.
    ExpectFormats({
        {"0.", 12.345_x, "12"},
        {"0", 12.345_x, "12"},
        {"00.", 7, "07"},
        {"000", 999.5_x, "1000"},
        {"0.", -3.25_x, "-3"},
    });
}

// The cut rounds half up in magnitude, never to even.
TEST(FormatPattern, RoundsHalfUpInMagnitudeAtTheLastWrittenPlace) {
    // The ties 2.5, 0.5 and 0.25 are exact in binary, so they tell the two rules apart: to even
    // they would give 2, 0 and 0,2. In the last two rows the carry runs through all the nines,
    // after which "#" drops the new zeros and "0" keeps them.
    ExpectFormats({
        {"0", 2.5_x, "3"},
        {"0", 0.5_x, "1"},
        {"0.0", 0.25_x, "0,3"},
        {"0.0", -0.25_x, "-0,3"},
        {"0.0#####", 9.9999995_x, "10,0"},
        {"0.0000", 9.99996_x, "10,0000"},
    });
}

// The reduction to 18 digits happens first, with ties to even; only then the half-up cut.
TEST(FormatPattern, ReducesToEighteenDigitsBeforeTheCut) {
    ExpectFormats({
        {"0.0#####", 1.0000005_x, "1,000001"},  // the nearest Extended lies just below
        // 10000000000000000.25 and .75 are exact: 19 digits ending in 5 round to even.
        {"0.0#####", 10000000000000000.25_x, "10000000000000000,2"},
        {"0.0#####", 10000000000000000.75_x, "10000000000000000,8"},
    });
}

TEST(FormatPattern, ValuesRoundingToZeroLoseTheirSignUnlessJustPastTheLastDecimal) {
    // What counts is where the first nonzero digit stands. With six decimals, 0.0000001 has it in
    // the seventh place and gets all six zeros, while 0.000000099999 has it in the eighth and
    // shrinks to 0,0. With "00", -0.4 keeps its sign in the same way and -0.04 loses it.
    ExpectFormats({
        {"0.0#####", 0.0000004_x, "0,000000"},
        {"0.0#####", -0.0000004_x, "-0,000000"},
        {"0.0#####", 0.0000001_x, "0,000000"},
        {"0.0#####", -0.00000004_x, "0,0"},
        {"0.0#####", 0.000000099999_x, "0,0"},
        {"0.0#####", -0.0000005_x, "-0,000001"},
        {"0.0#####", -1e-4940_x, "0,0"},
        {"00", -0.4_x, "-00"},
        {"00", -0.04_x, "00"},
    });
}

TEST(FormatPattern, FixedSwitchesToGeneralFormFromTenToTheEighteenth) {
    // The switch is decided after the reduction to 18 digits: 999999999999999999.9 becomes 10^18
    // there and leaves the fixed form, though the value itself is smaller. The general form
    // ignores the pattern, keeps at most 15 digits and writes the exponent without plus sign or
    // padding.
    ExpectFormats({
        {"0.0#####", 999999999999999999.0_x, "999999999999999999,0"},
        {"0.0#####", 999999999999999999.9_x, "1E18"},
        {"0.0#####", 1.5e20_x, "1,5E20"},
        {"0.0#####", -2.5e30_x, "-2,5E30"},
        {"00", 123456789012345678901.0_x, "1,23456789012346E20"},
        {"000.00", std::numeric_limits<Extended>::max(), "1,18973149535723E4932"},
        {"0", -1e18_x, "-1E18"},
    });
}

TEST(FormatPattern, ScientificWritesFiveDigitsAndTheExponentOfTheFirst) {
    const Extended smallestDenormal = std::numeric_limits<Extended>::denorm_min();
    // A carry out of the mantissa moves the exponent: 9.99996 rounds to 10.0000 and is written
    // 1,0000E+01. The exponent's zeros are a minimum width, so "E+00" still allows four digits and
    // "E+0" writes a single one.
    ExpectFormats({
        {"0.0000E+00", 9.99996_x, "1,0000E+01"},
        {"0.0000E+00", 9.99994_x, "9,9999E+00"},
        {"0.0000E+00", 0, "0,0000E+00"},
        {"0.0000E+00", -0.0_x, "0,0000E+00"},
        {"0.0000E+00", 1, "1,0000E+00"},
        {"0.0000E+00", 0.1_x, "1,0000E-01"},
        {"0.0000E+00", -1e100_x, "-1,0000E+100"},
        {"0.0000E+00", std::numeric_limits<Extended>::max(), "1,1897E+4932"},
        {"0.0000E+00", smallestDenormal, "3,6452E-4951"},
        {"0.0000E+00", -1.5e20_x, "-1,5000E+20"},
        {"0E+0", 25, "3E+1"},
    });
}

// Qt sets the process locale from the system; the digits must not depend on it.
TEST(FormatPattern, IgnoresTheProcessLocale) {
    // A null result means that the locale was not changed, so the checks below would prove nothing
    // and there is nothing to restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(FormatPattern("0.0#####", 1234.5_x, "."), "1234.5");
    EXPECT_EQ(FormatPattern("0.0000E+00", -0.000123456_x, "."), "-1.2346E-04");
    // The locale belongs to the whole process; left in place, it would reach the tests that run
    // after this one.
    std::setlocale(LC_ALL, "C");
}

TEST(FormatPattern, RejectsOtherPatterns) {
    // These patterns lack a digit before the point, put a "0" after a "#", repeat the point, use a
    // comma for it, or vary the scientific shape. "0,0" is refused even though the output
    // separator is a comma: patterns are written with a point.
    for (const char* pattern : {"", ".", ".0", "#", "0#", "0.#0", "0.0.0", "0,0", "0.0E+",
                                "0.0E-00", "00.0E+00", "0.0#E+00", "0.0E+00 ", "x"})
        EXPECT_THROW(FormatPattern(pattern, 1, ","), std::invalid_argument) << pattern;
}

}  // namespace
}  // namespace phasomat
