// SPDX-License-Identifier: GPL-3.0-or-later
// The complex functions against mpmath at 300 digits, rounded once to the 80-bit format by
// complex_function_values.py: every part must be the correctly rounded one, to the last bit.
#include <gtest/gtest.h>

#include <limits>

#include "core/complex_functions.h"
#include "core/extended_bits.h"

namespace phasomat {
namespace {

// Runs the complex functions through Apply, Power, Root and Decibels and checks the outcome, which
// carries a fault beside a complex value. The two tables filled from the generated include hold
// expected results as raw bit patterns, and ExpectPart compares each part with them. The remaining
// tests use arguments whose results follow from the mathematics: short values in degrees, quarter
// turns, poles, overflows and denormals. The tests share only constant tables, so they can run in
// any order.
struct Bits {
    std::uint16_t SignAndExponent;
    std::uint64_t Significand;
};

// Zeros are compared as zeros: the sign of a zero part is the library's choice on a cut.
void ExpectPart(Extended actual, Bits expected) {
    const ExtendedBits bits = BitsOf(actual);
    // A zero significand stands for zero whatever the exponent field says, since a normal number
    // has its leading bit set. Returning here skips the sign, so -0 passes where +0 is listed.
    if (expected.Significand == 0) {
        EXPECT_EQ(bits.significand, 0u);
        return;
    }
    EXPECT_EQ(bits.signAndExponent, expected.SignAndExponent);
    EXPECT_EQ(bits.significand, expected.Significand);
}

struct ElementaryCase {
    ComplexFunction Function;
    // A double widens to the 80-bit format without rounding, so the function receives exactly the
    // number in the table.
    double Re;
    double Im;
    Bits ExpectedRe;
    Bits ExpectedIm;
};

// The same include file fills both tables. The macro is defined only around this inclusion, which
// lets the file tell which set of rows to supply.
constexpr ElementaryCase kElementary[] = {
#define PHASOMAT_ELEMENTARY
#include "tests/core/complex_function_values.inc"
#undef PHASOMAT_ELEMENTARY
};

// Gives the unit in which a table row is to be read, so it has to match the unit behind the
// expected values. A function not listed here, the hyperbolic ones among them, is run in radians.
bool InDegrees(ComplexFunction function) {
    switch (function) {
        case ComplexFunction::Sin:
        case ComplexFunction::Cos:
        case ComplexFunction::Tan:
        case ComplexFunction::ArcSin:
        case ComplexFunction::ArcCos:
        case ComplexFunction::ArcTan:
            return true;
        default:
            return false;
    }
}

TEST(ComplexFunctions, EveryFunctionIsCorrectlyRoundedInBothParts) {
    for (const ElementaryCase& c : kElementary) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.Function) << " of " << c.Re << " + j" << c.Im);
        const AngleUnit unit = InDegrees(c.Function) ? AngleUnit::Degrees : AngleUnit::Radians;
        const ComplexOutcome outcome = Apply(c.Function, {c.Re, c.Im}, unit);
        // A fault ends the whole test here, so later rows are not tried. A wrong bit in ExpectPart
        // is only recorded and the loop goes on.
        ASSERT_EQ(outcome.Fault, ComplexFault::None);
        ExpectPart(outcome.Value.Re, c.ExpectedRe);
        ExpectPart(outcome.Value.Im, c.ExpectedIm);
    }
}

enum class Kind { Power, Root, Decibels };
struct OtherCase {
    Kind Of;
    Complex Z;
    Complex W;  // the exponent, or the root's degree as its real part
    Bits ExpectedRe;
    Bits ExpectedIm;
};

constexpr OtherCase kOthers[] = {
#include "tests/core/complex_function_values.inc"
};

TEST(ComplexFunctions, PowersRootsAndDecibelsAreCorrectlyRounded) {
    for (const OtherCase& c : kOthers) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.Of) << " of " << c.Z.Re << " + j"
                                          << c.Z.Im << " and " << c.W.Re << " + j" << c.W.Im);
        ComplexOutcome outcome;
        // Root takes a whole degree, so W.Re is truncated and cast to unsigned; a root row
        // therefore needs a degree that is not negative. Decibels leaves W unused.
        if (c.Of == Kind::Power)
            outcome = Power(c.Z, c.W);
        else if (c.Of == Kind::Root)
            outcome = Root(c.Z, static_cast<unsigned>(checked::Trunc(c.W.Re)));
        else
            outcome = Decibels(c.Z);
        ASSERT_EQ(outcome.Fault, ComplexFault::None);
        ExpectPart(outcome.Value.Re, c.ExpectedRe);
        ExpectPart(outcome.Value.Im, c.ExpectedIm);
    }
}

// Whole degrees whose values are short: exactly those, and the zero parts exactly zero.
struct DegreeCase {
    ComplexFunction Function;
    Complex Z;
    Complex Expected;
};

// Some angles lie outside one turn to exercise the reduction: 390 is 360 + 30 and gives 0.5, 3600
// is ten full turns and gives 1, and -225 is -180 - 45 and gives -1.
constexpr DegreeCase kExactDegrees[] = {
    {ComplexFunction::Sin, {30, 0}, {0.5, 0}},    {ComplexFunction::Sin, {-150, 0}, {-0.5, 0}},
    {ComplexFunction::Sin, {180, 0}, {0, 0}},     {ComplexFunction::Sin, {-90, 0}, {-1, 0}},
    {ComplexFunction::Sin, {390, 0}, {0.5, 0}},   {ComplexFunction::Cos, {90, 0}, {0, 0}},
    {ComplexFunction::Cos, {120, 0}, {-0.5, 0}},  {ComplexFunction::Cos, {3600, 0}, {1, 0}},
    {ComplexFunction::Tan, {45, 0}, {1, 0}},      {ComplexFunction::Tan, {-225, 0}, {-1, 0}},
    {ComplexFunction::Tan, {180, 0}, {0, 0}},     {ComplexFunction::ArcSin, {0.5, 0}, {30, 0}},
    {ComplexFunction::ArcSin, {-1, 0}, {-90, 0}}, {ComplexFunction::ArcCos, {-1, 0}, {180, 0}},
    {ComplexFunction::ArcCos, {0.5, 0}, {60, 0}}, {ComplexFunction::ArcCos, {0, 0}, {90, 0}},
    {ComplexFunction::ArcTan, {1, 0}, {45, 0}},   {ComplexFunction::ArcTan, {-1, 0}, {-45, 0}},
};

TEST(ComplexFunctions, ShortValuesInDegreesComeOutExactly) {
    for (const DegreeCase& c : kExactDegrees) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.Function) << " of " << c.Z.Re);
        const ComplexOutcome outcome = Apply(c.Function, c.Z, AngleUnit::Degrees);
        ASSERT_EQ(outcome.Fault, ComplexFault::None);
        // Compared by value, not by bits, so a zero of either sign is accepted.
        EXPECT_EQ(outcome.Value.Re, c.Expected.Re);
        EXPECT_EQ(outcome.Value.Im, c.Expected.Im);
    }
}

TEST(ComplexFunctions, AWholeQuarterTurnLeavesItsZeroPartExactlyZero) {
    // sin(90° + j·y) = cosh(y·π/180) and cos(180° + j·y) = -cosh(y·π/180): real alone.
    const ComplexOutcome sine = Apply(ComplexFunction::Sin, {90, 30}, AngleUnit::Degrees);
    const ComplexOutcome cosine = Apply(ComplexFunction::Cos, {180, 30}, AngleUnit::Degrees);
    EXPECT_EQ(sine.Value.Im, 0);
    EXPECT_EQ(cosine.Value.Im, 0);
    // Both are the same cosh, about 1.14, apart from the sign. Rounding to nearest is symmetric
    // about zero, so exact equality can be asked for.
    EXPECT_EQ(cosine.Value.Re, -sine.Value.Re);
    const ComplexOutcome tangent = Apply(ComplexFunction::Tan, {90, 30}, AngleUnit::Degrees);
    EXPECT_EQ(tangent.Value.Re, 0);
    EXPECT_GT(tangent.Value.Im, 1);  // j·coth
}

TEST(ComplexFunctions, RadiansAreTakenAsTheyAre) {
    const ComplexOutcome degrees = Apply(ComplexFunction::Sin, {0.5, 0}, AngleUnit::Degrees);
    const ComplexOutcome radians = Apply(ComplexFunction::Sin, {0.5, 0}, AngleUnit::Radians);
    // sin(0.5 rad) is about 0.4794: exponent 0x3ffd scales by 2^-2, and the significand is about
    // 1.918. Read as degrees, the same argument gives only about 0.0087, which the next check
    // tells apart.
    EXPECT_EQ(BitsOf(radians.Value.Re), (ExtendedBits{0x3ffd, 0xf57743a2582f7f44ULL}));
    EXPECT_LT(degrees.Value.Re, 0.01);
}

struct FaultCase {
    ComplexFunction Function;
    Complex Z;
    ComplexFault Expected;
};

// The range ends near e^11356, so 12000 overflows Exp and Sinh. Sin is run in degrees: 1e7 degrees
// is about 174,533 radians, far too large for the cosh in its result.
constexpr FaultCase kFaults[] = {
    {ComplexFunction::Ln, {0, 0}, ComplexFault::Undefined},
    {ComplexFunction::Lg, {0, 0}, ComplexFault::Undefined},
    {ComplexFunction::Tan, {90, 0}, ComplexFault::Undefined},
    {ComplexFunction::Tan, {-270, 0}, ComplexFault::Undefined},
    {ComplexFunction::ArTanh, {1, 0}, ComplexFault::Undefined},
    {ComplexFunction::ArTanh, {-1, 0}, ComplexFault::Undefined},
    {ComplexFunction::ArcTan, {0, 1}, ComplexFault::Undefined},
    {ComplexFunction::Exp, {12000, 0}, ComplexFault::Overflow},
    {ComplexFunction::Sinh, {-12000, 1}, ComplexFault::Overflow},
    {ComplexFunction::Cosh, {0, 12000}, ComplexFault::None},  // cos(12000 rad)
    {ComplexFunction::Sin, {0, 1e7}, ComplexFault::Overflow},
};

TEST(ComplexFunctions, PolesAndOverflowsAreFaultsNeverInfinities) {
    for (const FaultCase& c : kFaults) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.Function) << " of " << c.Z.Re << " + j" << c.Z.Im);
        // Only the Tan and Sin rows depend on degrees here. ArcTan runs in radians, unlike in
        // InDegrees, but its pole at j is the same in either unit.
        const bool degrees =
            c.Function == ComplexFunction::Tan || c.Function == ComplexFunction::Sin;
        EXPECT_EQ(Apply(c.Function, c.Z, degrees ? AngleUnit::Degrees : AngleUnit::Radians).Fault,
                  c.Expected);
    }
    EXPECT_EQ(Power({0, 0}, {-0.5, 0}).Fault, ComplexFault::Undefined);
    // 10^5000 lies beyond the largest finite value, about 1.19e4932.
    EXPECT_EQ(Power({10, 0}, {5000, 0}).Fault, ComplexFault::Overflow);
    EXPECT_EQ(Decibels({0, 0}).Fault, ComplexFault::Undefined);
}

TEST(ComplexFunctions, ResultsBelowTheNormalRangeAreRoundedAsDenormals) {
    // exp(-11400) lies near 2^-16447.0: below half the smallest denormal it is zero, and
    // e^-11390 is a denormal of few bits, rounded once.
    EXPECT_EQ(Apply(ComplexFunction::Exp, {-11400, 0}, AngleUnit::Radians).Value.Re, 0);
    const Extended denormal = Apply(ComplexFunction::Exp, {-11390, 0}, AngleUnit::Radians).Value.Re;
    EXPECT_GT(denormal, 0);
    EXPECT_LT(denormal, std::numeric_limits<Extended>::min());
    // Exponent field 0 marks a denormal, counted in units of 2^-16445. 0x1a0e is 6670 units, so
    // just 13 significant bits remain, and rounding to 64 bits beforehand could change the last
    // one.
    EXPECT_EQ(BitsOf(denormal), (ExtendedBits{0x0000, 0x1a0eULL}));
}

}  // namespace
}  // namespace phasomat
