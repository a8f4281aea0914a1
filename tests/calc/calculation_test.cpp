// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

using Texts = std::array<std::string, 3>;

// One operator and display mode with the three texts they must give. Expected is in the order in
// which ResultTexts collects them: component, exponential, then the exponential form with the
// angle brought into range.
struct WorkedExampleCase {
    std::int32_t Operator;
    std::int32_t DisplayMode;
    Texts Expected;
    // GoogleTest finds this friend through argument-dependent lookup and prints a failing case
    // with it; without it the parameter would appear as raw bytes.
    friend void PrintTo(const WorkedExampleCase& c, std::ostream* os) {
        *os << "operator " << c.Operator << ", display mode " << c.DisplayMode;
    }
};

class WorkedExample : public CalculatorTest,
                      public ::testing::WithParamInterface<WorkedExampleCase> {};

TEST_P(WorkedExample, WritesAllThreeResultFields) {
    const WorkedExampleCase& c = GetParam();
    // Compute sets the operator but leaves the display mode alone. The mode takes effect when
    // ResultTexts builds the strings, so it has to be set before that call.
    state.DisplayMode = c.DisplayMode;
    Compute(ComponentInput("10", "+", "30"), c.Operator, ExponentialInput("5", "+", "30"));

    EXPECT_FALSE(state.CalcFailed);
    EXPECT_EQ(ResultFieldColour(state), ResultColour::Lime);
    EXPECT_EQ(ResultTexts(), c.Expected);
}

// 10 +j 30 is 31.622777 at 71.565051 degrees, and 5 at 30 degrees is 4.330127 +j 2.5. The product
// is therefore 158.113883 at 71.565051 + 30 = 101.565051 degrees, and the quotient 6.324555 at
// 41.565051. Modes 1 and 2 write that same product with exponents, its magnitude as 158,11E+00 and
// 1,5811E+02. No angle here leaves -180 to 180, so the second and third texts agree in each row.
INSTANTIATE_TEST_SUITE_P(
    TenPlusJThirtyWithFiveAtThirtyDegrees, WorkedExample,
    ::testing::Values(
        WorkedExampleCase{
            kPlus,
            0,
            {"14,330127 +j 32,5", "35,519045 *e^j 66,206023", "35,519045 *e^j 66,206023"}},
        WorkedExampleCase{
            kMinus, 0, {"5,669873 +j 27,5", "28,078416 *e^j 78,35016", "28,078416 *e^j 78,35016"}},
        WorkedExampleCase{kTimes,
                          0,
                          {"-31,69873 +j 154,903811", "158,113883 *e^j 101,565051",
                           "158,113883 *e^j 101,565051"}},
        WorkedExampleCase{kTimes,
                          1,
                          {"-31,6987E+00 +j 154,90E+00", "158,11E+00 *e^j 101,57E+00",
                           "158,11E+00 *e^j 101,57E+00"}},
        WorkedExampleCase{kTimes,
                          2,
                          {"-3,1699E+01 +j 1,5490E+02", "1,5811E+02 *e^j 1,0157E+02",
                           "1,5811E+02 *e^j 1,0157E+02"}},
        WorkedExampleCase{
            kDivide,
            0,
            {"4,732051 +j 4,196152", "6,324555 *e^j 41,565051", "6,324555 *e^j 41,565051"}}));

using Calculation = CalculatorTest;

// The angles add up to 71.565051 + 150 = 221.565051 degrees. The second text keeps this raw sum,
// while the third shows 221.565051 - 360 = -138.434949. The two differ only in how the angle is
// written, for they name the same direction.
TEST_F(Calculation, BringsOnlyTheThirdFieldsAngleIntoRange) {
    Compute(ComponentInput("10", "+", "30"), kTimes, ExponentialInput("5", "+", "150"));

    EXPECT_EQ(ResultTexts(), (Texts{"-118,30127 +j -104,903811", "158,113883 *e^j 221,565051",
                                    "158,113883 *e^j -138,434949"}));
}

// Nothing is loaded here: the fixture has just initialised the state, so both operands are zero
// and operator index 0 selects the sum. A zero result must come out as plain zeros with angle 0,
// not as a fault.
TEST_F(Calculation, AddsTheZeroOperandsRightAfterStart) {
    Calculate(state);

    EXPECT_EQ(ResultTexts(), (Texts{"0,0 +j 0,0", "0,0 *e^j 0,0", "0,0 *e^j 0,0"}));
}

// RawPhi is the angle expected in ResultValue and ShownPhi the one expected in ResultShown. Name
// also becomes part of the test's name, so it must be unique within the suite and hold only
// letters, digits and underscores.
struct AngleCase {
    const char* Name;
    InputDrag First;
    std::int32_t Operator;
    InputDrag Second;
    Extended RawPhi;
    Extended ShownPhi;
    const char* ShownText;
    friend void PrintTo(const AngleCase& c, std::ostream* os) { *os << c.Name; }
};

class AngleCorrection : public CalculatorTest, public ::testing::WithParamInterface<AngleCase> {};

// At most one turn is added or subtracted, so a raw angle more than a turn outside the range stays
// outside it. The cases pin this down by comparing the stored angles as well as the text.
TEST_P(AngleCorrection, IsASingleStepIntoMinus180To180) {
    const AngleCase& c = GetParam();
    Compute(c.First, c.Operator, c.Second);

    // Some expected angles are given to six decimals, so the tolerance is half a unit of the sixth
    // decimal.
    EXPECT_TRUE(Near(state.ResultValue.Phi(), c.RawPhi, 5e-7));
    EXPECT_TRUE(Near(state.ResultShown.Phi(), c.ShownPhi, 5e-7));
    // The correction touches the angle alone, so the magnitudes must be exactly equal, without a
    // tolerance.
    EXPECT_EQ(state.ResultShown.Betrag(), state.ResultValue.Betrag());
    EXPECT_EQ(ResultText(state, ResultField::ShownExponential), c.ShownText);
}

INSTANTIATE_TEST_SUITE_P(
    ProductsAndSums, AngleCorrection,
    ::testing::Values(AngleCase{"Exactly180Stays", ExponentialInput("1", "+", "90"), kTimes,
                                ExponentialInput("1", "+", "90"), 180, 180, "1,0 *e^j 180,0"},
                      AngleCase{"ExactlyMinus180Stays", ExponentialInput("1", "-", "90"), kTimes,
                                ExponentialInput("1", "-", "90"), -180, -180, "1,0 *e^j -180,0"},
                      AngleCase{"BelowMinus180GainsOneTurn", ExponentialInput("1", "-", "100"),
                                kTimes, ExponentialInput("1", "-", "100"), -200, 160,
                                "1,0 *e^j 160,0"},
                      AngleCase{"Raw540Shows180", ExponentialInput("1", "+", "270"), kTimes,
                                ExponentialInput("1", "+", "270"), 540, 180, "1,0 *e^j 180,0"},
                      AngleCase{"Raw600Shows240", ExponentialInput("1", "+", "300"), kTimes,
                                ExponentialInput("1", "+", "300"), 600, 240, "1,0 *e^j 240,0"},
                      AngleCase{"SquareNearThePositiveRealAxisStaysAbove180",
                                ComponentInput("1", "-", "0,01"), kTimes,
                                ComponentInput("1", "-", "0,01"), 718.854123, 358.854123,
                                "1,0001 *e^j 358,854123"},
                      AngleCase{"SumOnTheNegativeRealAxis", ComponentInput("5", "+", "0"), kPlus,
                                ComponentInput("-10", "+", "0"), 180, 180, "5,0 *e^j 180,0"},
                      AngleCase{"SumOnTheNegativeImaginaryAxis", ComponentInput("0", "+", "5"),
                                kPlus, ComponentInput("0", "-", "10"), -90, -90, "5,0 *e^j -90,0"}),
    [](const auto& info) { return std::string(info.param.Name); });

// A dividend and divisor whose quotient cannot be formed. The drags go through Compute, so the
// dividend lands on operand 1's component field and the divisor on operand 2's exponential field.
struct FailedDivisionCase {
    const char* Name;
    InputDrag Dividend;
    InputDrag Divisor;
    friend void PrintTo(const FailedDivisionCase& c, std::ostream* os) { *os << c.Name; }
};

class FailedDivision : public CalculatorTest,
                       public ::testing::WithParamInterface<FailedDivisionCase> {};

// Runs three calculations on one state: a good product, the failing division, and a good division.
// The state must pass from valid to failed and back without being initialised again.
TEST_P(FailedDivision, ShowsFehlerAndZeroesTheResultUntilTheNextCalculation) {
    // Leaves a nonzero result behind. Without it the checks for zero below would also pass if the
    // failed division had left the result untouched.
    Compute(ComponentInput("10", "+", "30"), kTimes, ExponentialInput("5", "+", "30"));
    const FailedDivisionCase& c = GetParam();

    Compute(c.Dividend, kDivide, c.Divisor);

    EXPECT_TRUE(state.CalcFailed);
    EXPECT_EQ(ResultFieldColour(state), ResultColour::Red);
    EXPECT_EQ(ResultTexts(), (Texts{"Fehler!", "Fehler!", "Fehler!"}));
    ExpectSameValue(state.ResultValue, {});
    EXPECT_EQ(state.ResultShown.Betrag(), 0);
    EXPECT_EQ(state.ResultShown.Phi(), 0);

    // Only the divisor is replaced, by 2 at 0 degrees. The operator is still the division and the
    // dividend still the one from the case, so recovery needs nothing but a divisor that works.
    Load(OperandField::Operand2Exponential, ExponentialInput("2", "+", "0"));
    Calculate(state);

    EXPECT_FALSE(state.CalcFailed);
    EXPECT_EQ(ResultFieldColour(state), ResultColour::Lime);
    EXPECT_NE(ResultText(state, ResultField::Component), "Fehler!");
}

// Each fault must end in the same failed state. In the last case both operands are representable,
// but 1e4000 / 1e-4000 = 1e8000 exceeds the extended range, which ends near 1.19e4932.
INSTANTIATE_TEST_SUITE_P(
    FaultsOfTheQuotient, FailedDivision,
    ::testing::Values(FailedDivisionCase{"ByZeroMagnitude", ComponentInput("10", "+", "30"),
                                         ComponentInput("0", "+", "0")},
                      FailedDivisionCase{"ZeroByZero", ComponentInput("0", "+", "0"),
                                         ExponentialInput("0", "+", "30")},
                      FailedDivisionCase{"OverflowingQuotient",
                                         ExponentialInput("1e4000", "+", "0"),
                                         ExponentialInput("1e-4000", "+", "0")}),
    [](const auto& info) { return std::string(info.param.Name); });

// Phasor values are listed as real part, imaginary part, magnitude and angle. ResultAfterFault
// mixes the parts assigned before the fault with the old markers for the parts not reached.
struct UncaughtFaultCase {
    const char* Name;
    std::int32_t Operator;
    Phasor First;
    Phasor Second;
    Phasor ResultAfterFault;
    friend void PrintTo(const UncaughtFaultCase& c, std::ostream* os) { *os << c.Name; }
};

class UncaughtFault : public CalculatorTest,
                      public ::testing::WithParamInterface<UncaughtFaultCase> {};

// Only the division is guarded: any other fault leaves what was assigned before it.
TEST_P(UncaughtFault, ReachesTheCallerWithTheStateAsFarAsItGot) {
    const UncaughtFaultCase& c = GetParam();
    // The markers 7, 8, 9 and 10 are distinct, so a part that was overwritten can be told from one
    // that was not.
    state.ResultValue = {7, 8, 9, 10};
    state.ResultShown = {0, 0, 9, 10};
    // Set to true so that finding it false afterwards proves that the flag is reset before the
    // arithmetic that faults.
    state.CalcFailed = true;
    // The operands are assigned directly rather than dragged in, because some cases need parts
    // that do not belong together, such as a real part of 0 beside a magnitude of 1e3000.
    state.Operand1 = c.First;
    state.Operand2 = c.Second;
    state.OperatorIndex = c.Operator;

    EXPECT_EQ(FaultMessage([&] { Calculate(state); }), "Überlauf bei Fließkommaoperation");

    EXPECT_FALSE(state.CalcFailed);
    ExpectSameValue(state.ResultValue, c.ResultAfterFault);
    ExpectSameValue(state.ResultShown, {0, 0, 9, 10});
}

// The rows fix the order of assignment. 1 + 2 = 3 is stored before the imaginary sum 2e4932
// overflows, giving {3, 8, 9, 10}. The difference overflows at its real part, so nothing changes.
// The sum 2e3000 is stored with both components, but its square, needed for the magnitude, is
// 4e6000. The product's magnitude 1e6000 overflows before anything is stored.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheDivision, UncaughtFault,
    ::testing::Values(
        UncaughtFaultCase{
            "ImaginarySum", kPlus, {1, 1e4932_x, 0, 0}, {2, 1e4932_x, 0, 0}, {3, 8, 9, 10}},
        UncaughtFaultCase{
            "RealDifference", kMinus, {-1e4932_x, 1, 0, 0}, {1e4932_x, 1, 0, 0}, {7, 8, 9, 10}},
        UncaughtFaultCase{"MagnitudeOfTheSum",
                          kPlus,
                          {1e3000_x, 0, 0, 0},
                          {1e3000_x, 0, 0, 0},
                          {2e3000_x, 0, 9, 10}},
        UncaughtFaultCase{
            "Product", kTimes, {0, 0, 1e3000_x, 1}, {0, 0, 1e3000_x, 2}, {7, 8, 9, 10}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The magnitude 1e-2470 * 1e-2470 = 1e-4940 lies below the smallest normal extended value, about
// 3.4e-4932. Calculate accepts it, so the fault appears only when a text containing that magnitude
// is asked for.
TEST_F(Calculation, TextFaultIsRaisedByTheFieldThatWritesIt) {
    // At 10^21 degrees sine and cosine are 0, so only the magnitude comes out denormal.
    Compute(ExponentialInput("1e-2470", "+", "1e21"), kTimes,
            ExponentialInput("1e-2470", "+", "0"));
    // The mode can change after the calculation because the stored result does not depend on it;
    // only the texts built from now on do.
    state.DisplayMode = 1;

    EXPECT_EQ(ResultFieldColour(state), ResultColour::Lime);
    EXPECT_EQ(ResultText(state, ResultField::Component), "0,0000E+00 +j 0,0000E+00");
    for (ResultField field : {ResultField::Exponential, ResultField::ShownExponential}) {
        EXPECT_EQ(FaultMessage([&] { ResultText(state, field); }),
                  "Überlauf bei Fließkommaoperation");
    }
}

// Kept for the fields: the one that could not be written and those after it stay empty rather
// than showing the result before.
TEST_F(Calculation, WrittenTextsEndEmptyAtTheFieldThatCannotBeWritten) {
    // A first result is written so that all three texts hold something. Otherwise the empty
    // strings expected at the end could simply be the initial ones.
    Calculate(state);
    WriteResultTexts(state);
    ASSERT_EQ(state.ResultFieldTexts.ShownExponential, "0,0 *e^j 0,0");
    Compute(ExponentialInput("1e-2470", "+", "1e21"), kTimes,
            ExponentialInput("1e-2470", "+", "0"));
    state.DisplayMode = 1;

    // The texts are written in the order component, exponential, shown exponential. The component
    // text is finished before the magnitude stops the second one, so it keeps its new value while
    // the third is not reached.
    EXPECT_EQ(FaultMessage([&] { WriteResultTexts(state); }), "Überlauf bei Fließkommaoperation");
    EXPECT_EQ(state.ResultFieldTexts.Component, "0,0000E+00 +j 0,0000E+00");
    EXPECT_EQ(state.ResultFieldTexts.Exponential, "");
    EXPECT_EQ(state.ResultFieldTexts.ShownExponential, "");
}

}  // namespace
}  // namespace phasomat::calc
