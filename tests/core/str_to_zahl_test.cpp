// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/str_to_zahl.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/extended_bits.h"
#include "core/extended_decimal.h"
#include "core/fault.h"

namespace phasomat {
namespace {

// The tests check both results of StrToZahl, the returned bool and the value it writes, since a
// rejected text still leaves a partial value. Tables of ReadCase go through ExpectReads, and texts
// too large for the range go through FaultOf, which turns the thrown Fault into its message.
// Random short texts are compared bit for bit with ExtendedFromDecimal.
struct ReadCase {
    std::string text;
    bool result;
    Extended value;
};

// The start value -123 is expected by no case, so a call that leaves the value unwritten shows up
// as a mismatch.
void ExpectReads(std::initializer_list<ReadCase> cases) {
    for (const auto& c : cases) {
        Extended value = -123;
        EXPECT_EQ(StrToZahl(c.text, value), c.result) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

// The returned bool is dropped, so "no fault" covers accepted and rejected texts alike.
std::string FaultOf(const std::string& text) {
    Extended value = 0;
    try {
        StrToZahl(text, value);
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

TEST(StrToZahl, EdgeCases) {
    // "1,000.5" shows that the comma is a decimal separator, not a thousands mark: the second
    // separator ends the reading and the digits 1000 remain. A lone "." or "E5" counts as a valid
    // zero, while a lone "-" does not.
    ExpectReads({
        {"10", true, 10},
        {"12,5", true, 12.5_x},
        {" 7", true, 7},
        {"7 ", false, 7},
        {"-3x", false, 3},
        {"12.5x", false, 125},
        {"1,000.5", false, 1000},
        {"", false, 0},
        {"abc", false, 0},
        {"-", false, 0},
        {".", true, 0},
        {"E5", true, 0},
        {"1e3", true, 1000},
        {"1E+2", true, 100},
        {"1e", false, 1},
        {"+5", true, 5},
    });
}

TEST(StrToZahl, AcceptsTheWholeSyntax) {
    ExpectReads({
        {".5", true, 0.5_x},
        {"5.", true, 5},
        {"   -12.5e-1", true, -1.25_x},
        {"-,5E1", true, -5},
        {"007", true, 7},
        {"0.1", true, 0.1_x},
        {"3.14159265358979323846", true, 3.14159265358979323846_x},
        {"1.18973149535723176502e4932", true, std::numeric_limits<Extended>::max()},
        {"3.6e-4951", true, std::numeric_limits<Extended>::denorm_min()},
    });
}

// The partial value is the mantissa's digits alone: no sign, point or exponent applied.
TEST(StrToZahl, FailureKeepsTheMantissaDigitsReadSoFar) {
    ExpectReads({
        {"   ", false, 0},
        {"+", false, 0},
        {"--1", false, 0},
        {"1 2", false, 1},
        {"-1.5e+", false, 15},
        {"1e5x", false, 1},
        {"2.5e-3.", false, 25},
        {"1.2.3", false, 12},
        {"\t1", false, 0},
    });
}

TEST(StrToZahl, ValuesBeyondTheRangeOverflow) {
    const std::string manyDigits(5000, '9');
    // The digits followed by "x" are malformed as well as too large, and the overflow fault takes
    // precedence over returning false.
    for (const std::string& text :
         {std::string("1e4933"), std::string("-1e4933"), manyDigits, manyDigits + "x",
          std::string("1e99999999999999999999"), std::string("1.2e4932")})
        EXPECT_EQ(FaultOf(text), "Überlauf bei Fließkommaoperation") << text.substr(0, 30);
}

TEST(StrToZahl, ValuesBelowTheRangeBecomeZero) {
    const std::string zeros(5000, '0');
    // The range applies to the whole value, not to mantissa or exponent alone: 5000 zeros after
    // the point put the 1 at 10^-5001, and e5001 brings it back to exactly 1.
    ExpectReads({
        {"1e-5000", true, 0},
        {"1e-99999999999999999999", true, 0},
        {"0e999999999999", true, 0},
        {"0." + zeros + "1e5001", true, 1},
        {"1" + zeros + "e-5000", true, 1},
    });
}

// Short texts are read without a decimal conversion: every one must still be the correctly
// rounded value, which the decimal conversion gives.
TEST(StrToZahl, ShortTextsAreReadAsTheDecimalConversionReadsThem) {
    std::mt19937_64 random(0x5374'725a'6168'6c21);
    for (int i = 0; i < 20'000; ++i) {
        // Up to 19 digits always fit a 64-bit significand, as 10^19 - 1 is below 2^64. The
        // exponents run from -28 to 28, just past 10^27, the largest power of ten that a 64-bit
        // significand holds exactly.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::string text;
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + random() % 10);
        const int exponent = static_cast<int>(random() % 57) - 28;
        text += "e" + std::to_string(exponent);
        Extended read = 0;
        ASSERT_TRUE(StrToZahl(text, read)) << text;
        EXPECT_EQ(BitsOf(read), BitsOf(ExtendedFromDecimal(text))) << text;
    }
}

// The field texts use "," or "." whatever the process locale says.
TEST(StrToZahl, IgnoresTheProcessLocale) {
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    ExpectReads({{"12.5", true, 12.5_x}, {"12,5", true, 12.5_x}, {"1.5e-1", true, 0.15_x}});
    // The locale belongs to the whole process and would otherwise carry over into later tests. The
    // checks in ExpectReads are non-fatal, so a mismatch still reaches this reset.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace phasomat
