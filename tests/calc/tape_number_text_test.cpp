// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's result texts: seven significant digits in every display kind, an SI prefix or
// scientific form where the window's Normal pattern would cut digits, and the sign of an
// imaginary part in the joint.
#include <gtest/gtest.h>

#include "calc/expression/tape_number_text.h"
#include "core/extended_bits.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

Extended Read(const char* text) {
    Extended value = 0;
    StrToZahl(text, value);
    return value;
}

NumberStyle Style(DisplayKind kind, std::string separator = ",") {
    NumberStyle style;
    style.Kind = kind;
    style.DecimalSeparator = std::move(separator);
    return style;
}

struct NumberCase {
    const char* Value;  // as StrToZahl reads it
    const char* Normal;
    const char* Engineering;
    const char* Scientific;
};

constexpr NumberCase kNumbers[] = {
    // the window's Normal pattern where it keeps seven digits
    {"0", "0,0", "0,000000E+00", "0,000000E+00"},
    {"230", "230,0", "230,0000E+00", "2,300000E+02"},
    {"3,2989479", "3,298948", "3,298948E+00", "3,298948E+00"},
    {"-12345,6789012", "-12345,678901", "-12,34568E+03", "-1,234568E+04"},
    {"999999,9999994", "999999,999999", "1,000000E+06", "1,000000E+06"},
    // below 1: more decimals, down to 0,001
    {"0,5", "0,5", "500,0000E-03", "5,000000E-01"},
    {"0,0012345678", "0,001234568", "1,234568E-03", "1,234568E-03"},
    {"0,0015", "0,0015", "1,500000E-03", "1,500000E-03"},
    {"0,00099999999", "0,001", "1,000000E-03", "1,000000E-03"},
    // SI prefixes the grammar reads
    {"1,5e-6", "1,5µ", "1,500000E-06", "1,500000E-06"},
    {"22,1e-6", "22,1µ", "22,10000E-06", "2,210000E-05"},
    {"0,00012345678", "123,4568µ", "123,4568E-06", "1,234568E-04"},
    {"-4,7e-9", "-4,7n", "-4,700000E-09", "-4,700000E-09"},
    {"1e-12", "1,0p", "1,000000E-12", "1,000000E-12"},
    {"999999,99999996", "1,0M", "1,000000E+06", "1,000000E+06"},
    {"1234567,891", "1,234568M", "1,234568E+06", "1,234568E+06"},
    {"2,5e13", "25,0T", "25,00000E+12", "2,500000E+13"},
    // beyond the prefixes: scientific
    {"1,5e-15", "1,5E-15", "1,500000E-15", "1,500000E-15"},
    {"-6,02214076e23", "-6,022141E+23", "-602,2141E+21", "-6,022141E+23"},
    {"1e4000", "1,0E+4000", "10,00000E+3999", "1,000000E+4000"},
};

TEST(TapeNumberText, KeepsSevenDigitsInEveryDisplayKind) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.Value);
        const Extended x = Read(c.Value);
        EXPECT_EQ(TapeNumberText(Style(DisplayKind::Normal), x), c.Normal);
        EXPECT_EQ(TapeNumberText(Style(DisplayKind::Engineering), x), c.Engineering);
        EXPECT_EQ(TapeNumberText(Style(DisplayKind::Scientific), x), c.Scientific);
    }
}

TEST(TapeNumberText, TakesTheDecimalSeparatorAndIgnoresTheWindowsPattern) {
    NumberStyle style = Style(DisplayKind::Normal, ".");
    style.NormalFormat = "0.0";
    EXPECT_EQ(TapeNumberText(style, Read("0,0012345678")), "0.001234568");
    EXPECT_EQ(TapeNumberText(style, Read("1,5e-6")), "1.5µ");
}

TEST(TapeComponentText, WritesTheImaginarySignInTheJoint) {
    const NumberStyle normal = Style(DisplayKind::Normal);
    EXPECT_EQ(TapeComponentText(normal, {Read("3,2989479"), Read("-2,0717391"), 0, 0}),
              "3,298948 \u2212j 2,071739");
    EXPECT_EQ(TapeComponentText(normal, {Read("-1,5e-6"), Read("2,5e13"), 0, 0}), "-1,5µ +j 25,0T");
    EXPECT_EQ(TapeComponentText(normal, {0, 0, 0, 0}), "0,0 +j 0,0");
    // cos 90° is not 0 in any binary format: a residue far below the magnitude is written 0,
    // a small part of a small value is not.
    EXPECT_EQ(TapeComponentText(normal, {Read("6,1e-17"), Read("-2"), 2, -90}), "0,0 \u2212j 2,0");
    EXPECT_EQ(TapeComponentText(normal, {Read("1e-15"), Read("1e-12"), Read("1e-12"), 90}),
              "1,0E-15 +j 1,0p");
    EXPECT_EQ(TapeComponentText(Style(DisplayKind::Scientific), {0, Read("-0,5"), 0, 0}),
              "0,000000E+00 \u2212j 5,000000E-01");
    EXPECT_EQ(TapeExponentialText(normal, Read("31,830989"), Read("-90")), "31,830989 *e^j -90,0");
}

TEST(AllDigitsText, WritesEveryDigitAndReadsBackBitForBit) {
    EXPECT_EQ(AllDigitsComponentText({Read("0,75"), Read("-2,5"), 0, 0}, ","),
              "7,50000000000000000000E-01 +j -2,50000000000000000000E+00");
    EXPECT_EQ(AllDigitsExponentialText(Read("5"), Read("-30"), "."),
              "5.00000000000000000000E+00 *e^j -3.00000000000000000000E+01");
    for (const char* im : {"-1,5e-6", "3,2989478810541895", "1e4000"}) {
        SCOPED_TRACE(im);
        const Phasor value{Read("0,1"), Read(im), 0, 0};
        const std::string text = AllDigitsComponentText(value, ",");
        const std::size_t joint = text.find(" +j ");
        Extended re = 0;
        Extended back = 0;
        ASSERT_TRUE(StrToZahl(text.substr(0, joint), re));
        ASSERT_TRUE(StrToZahl(text.substr(joint + 4), back));
        EXPECT_EQ(BitsOf(re), BitsOf(value.Re()));
        EXPECT_EQ(BitsOf(back), BitsOf(value.Im()));
    }
}

}  // namespace
}  // namespace phasomat::calc
