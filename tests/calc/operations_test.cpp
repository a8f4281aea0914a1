// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "calculator_test_support.h"
#include "exact_complex.h"

namespace phasomat::calc {
namespace {

using Texts = std::array<std::string, 3>;
// Each mode is also the index of its row in WorkedCase::Expected, so the values have to stay 0, 1
// and 2 in step with that array.
constexpr std::int32_t kDisplayModes[] = {0, 1, 2};

// One input group as typed: its drag for the calculator, its exact value for the reference.
struct TypedInput {
    // Chooses between magnitude with angle in degrees and real with imaginary part; Drag and Exact
    // both branch on it, so the calculator and the reference read the texts the same way.
    bool Exponential;
    const char* First;
    const char* Sign;
    const char* Second;

    InputDrag Drag() const {
        return Exponential ? ExponentialInput(First, Sign, Second)
                           : ComponentInput(First, Sign, Second);
    }
    // Goes from the typed texts straight to the exact type, without passing through Extended, so
    // that the rounding of the calculator's own input counts as a deviation and does not slip into
    // the reference.
    ExactComplex Exact() const {
        // The sign is folded into the number's text: "-" and "100" become "-100", while "+" leaves
        // "100" as it is. Wrapping Sign in a std::string makes == compare characters; on a bare
        // pointer it would compare addresses.
        const std::string second = std::string(Sign) == "-" ? std::string("-") + Second : Second;
        return Exponential ? ExactComplex::FromPolar(First, second.c_str())
                           : ExactComplex::FromComponents(First, second.c_str());
    }
};

constexpr TypedInput Component(const char* re, const char* sign, const char* im) {
    return {false, re, sign, im};
}
constexpr TypedInput Polar(const char* betrag, const char* sign, const char* phi) {
    return {true, betrag, sign, phi};
}

// Gives the reference by the textbook formula for each operation. z2 enters into the parallel
// connection alone, as z1 * z2 / (z1 + z2): for 100 and -j100 the product is -j10000, the sum 100
// - j100, and the quotient 50 - j50, as the table expects.
ExactComplex ExactResult(Operation operation, const ExactComplex& z1, const ExactComplex& z2) {
    switch (operation) {
        case Operation::Parallel:
            return z1 * z2 / (z1 + z2);
        case Operation::Reciprocal:
            return ExactComplex::FromComponents("1", "0") / z1;
        case Operation::Conjugate:
            return z1.Conjugate();
        case Operation::SquareRoot:
            return z1.PrincipalRoot();
        case Operation::Square:
            return z1 * z1;
        case Operation::Negation:
            return -z1;
    }
    return {};
}

// One row of the table, used by both tests of WorkedOperation: the exact comparison takes Op and
// the two inputs, the text comparison also takes Expected. Name becomes the suffix of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct WorkedCase {
    const char* Name;
    Operation Op;
    TypedInput First;
    TypedInput Second;              // read by the parallel connection only
    // The outer index is the display mode, the inner one the result field. The second and third
    // texts of a row may differ by whole turns: -405 beside -45, or 330 beside -30.
    std::array<Texts, 3> Expected;  // "Normal", "Ingieneuring", "Wissenschaftlich"
    friend void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.Name; }
};

class WorkedOperation : public CalculatorTest, public ::testing::WithParamInterface<WorkedCase> {
protected:
    // Loads both operands before calculating. The fields are fixed whatever the form of the input:
    // operand 1 takes its drag in the component field, operand 2 in the exponential one, so a
    // Polar first operand or a Component second operand is dropped on a field of the other form.
    void Run(const WorkedCase& c) {
        Load(OperandField::Operand1Component, c.First.Drag());
        Load(OperandField::Operand2Exponential, c.Second.Drag());
        Calculate(state, c.Op);
    }
};

// Against the exact result of the exact inputs: the chained conversions may cost a few of
// the 64 bits, no more.
TEST_P(WorkedOperation, AgreesWithTheExactResult) {
    const WorkedCase& c = GetParam();
    Run(c);
    const ExactComplex exact = ExactResult(c.Op, c.First.Exact(), c.Second.Exact());
    const ExactReal betrag = exact.Betrag();
    // Relative above magnitude 1 and absolute below it: 7.07E-16 for 70.71, but 1E-17 for 0.2.
    // Neighbouring Extended values just above 1 lie 2^-63, about 1.1E-19, apart, so this leaves
    // room for roughly 90 such steps.
    const double tolerance = 1e-17 * std::max(1.0, betrag.Approximately());
    // Subtracts in ExactReal and narrows to double only afterwards. Doubles just above 1 are about
    // 2.2E-16 apart, so narrowing both values first would hide deviations far larger than the
    // tolerance.
    const auto offBy = [](Extended value, const ExactReal& exactValue) {
        return (ExactReal(value) - exactValue).Approximately();
    };

    // Both parts are judged by the tolerance of the magnitude: the root of -4 has an exact real
    // part of 0, and the register's 1.6667E-19 passes since 2E-17 is allowed.
    EXPECT_NEAR(offBy(state.ResultValue.Re(), exact.Re), 0, tolerance) << exact.Re.Text();
    EXPECT_NEAR(offBy(state.ResultValue.Im(), exact.Im), 0, tolerance) << exact.Im.Text();
    EXPECT_NEAR(offBy(state.ResultValue.Betrag(), betrag), 0, tolerance) << betrag.Text();
    const ExactReal turn("360");
    for (const Phasor& value : {state.ResultValue, state.ResultShown}) {
        // Whole turns are taken out before judging: -405 against the exact -45 differs by -360 and
        // counts as 0.
        const ExactReal off = (ExactReal(value.Phi()) - exact.PhiDegrees()).TurnsOff(turn);
        EXPECT_NEAR(off.Approximately(), 0, 1e-15) << exact.PhiDegrees().Text();
    }
}

// Calculates once and then changes only the display mode, so the texts have to be formed anew from
// the stored result at each reading.
TEST_P(WorkedOperation, WritesTheResultFieldsInEveryDisplayMode) {
    const WorkedCase& c = GetParam();
    Run(c);
    for (std::int32_t mode : kDisplayModes) {
        state.DisplayMode = mode;
        EXPECT_EQ(ResultFieldColour(state), ResultColour::Lime);
        EXPECT_EQ(ResultTexts(), c.Expected[mode]) << "display mode " << mode;
    }
}

// The 1,6667E-19 written for the real part of a result at 90 degrees is not in the exact value:
// it is the register's cos(90) with the nearest Extended pi, as for any such value.
INSTANTIATE_TEST_SUITE_P(
    Worked, WorkedOperation,
    ::testing::Values(
        WorkedCase{
            "ParallelOfTheWorkedOperands",
            Operation::Parallel,
            Component("10", "+", "30"),
            Polar("5", "+", "30"),
            {Texts{"3,630404 +j 2,576089", "4,451524 *e^j 35,359028", "4,451524 *e^j 35,359028"},
             Texts{"3,6304E+00 +j 2,5761E+00", "4,4515E+00 *e^j 35,359E+00",
                   "4,4515E+00 *e^j 35,359E+00"},
             Texts{"3,6304E+00 +j 2,5761E+00", "4,4515E+00 *e^j 3,5359E+01",
                   "4,4515E+00 *e^j 3,5359E+01"}}},
        WorkedCase{"ParallelOfResistorAndCapacitor",
                   Operation::Parallel,
                   Component("100", "+", "0"),
                   Component("0", "-", "100"),
                   {Texts{"50,0 +j -50,0", "70,710678 *e^j -405,0", "70,710678 *e^j -45,0"},
                    Texts{"50,000E+00 +j -50,0000E+00", "70,711E+00 *e^j -405,0000E+00",
                          "70,711E+00 *e^j -45,0000E+00"},
                    Texts{"5,0000E+01 +j -5,0000E+01", "7,0711E+01 *e^j -4,0500E+02",
                          "7,0711E+01 *e^j -4,5000E+01"}}},
        WorkedCase{"ReciprocalOfThreePlusJFour",
                   Operation::Reciprocal,
                   Component("3", "+", "4"),
                   Component("0", "+", "0"),
                   {Texts{"0,12 +j -0,16", "0,2 *e^j -53,130102", "0,2 *e^j -53,130102"},
                    Texts{"120,00E-03 +j -160,0000E-03", "200,00E-03 *e^j -53,1301E+00",
                          "200,00E-03 *e^j -53,1301E+00"},
                    Texts{"1,2000E-01 +j -1,6000E-01", "2,0000E-01 *e^j -5,3130E+01",
                          "2,0000E-01 *e^j -5,3130E+01"}}},
        WorkedCase{"ConjugateOfFiveAtThirtyDegrees",
                   Operation::Conjugate,
                   Polar("5", "+", "30"),
                   Component("0", "+", "0"),
                   {Texts{"4,330127 +j -2,5", "5,0 *e^j 330,0", "5,0 *e^j -30,0"},
                    Texts{"4,3301E+00 +j -2,5000E+00", "5,0000E+00 *e^j 330,00E+00",
                          "5,0000E+00 *e^j -30,0000E+00"},
                    Texts{"4,3301E+00 +j -2,5000E+00", "5,0000E+00 *e^j 3,3000E+02",
                          "5,0000E+00 *e^j -3,0000E+01"}}},
        WorkedCase{"RootOfMinusFour",
                   Operation::SquareRoot,
                   Component("-4", "+", "0"),
                   Component("0", "+", "0"),
                   {Texts{"0,0 +j 2,0", "2,0 *e^j 90,0", "2,0 *e^j 90,0"},
                    Texts{"166,67E-21 +j 2,0000E+00", "2,0000E+00 *e^j 90,000E+00",
                          "2,0000E+00 *e^j 90,000E+00"},
                    Texts{"1,6667E-19 +j 2,0000E+00", "2,0000E+00 *e^j 9,0000E+01",
                          "2,0000E+00 *e^j 9,0000E+01"}}},
        WorkedCase{"SquareOfOnePlusJOne",
                   Operation::Square,
                   Component("1", "+", "1"),
                   Component("0", "+", "0"),
                   {Texts{"0,0 +j 2,0", "2,0 *e^j 90,0", "2,0 *e^j 90,0"},
                    Texts{"166,67E-21 +j 2,0000E+00", "2,0000E+00 *e^j 90,000E+00",
                          "2,0000E+00 *e^j 90,000E+00"},
                    Texts{"1,6667E-19 +j 2,0000E+00", "2,0000E+00 *e^j 9,0000E+01",
                          "2,0000E+00 *e^j 9,0000E+01"}}},
        WorkedCase{"NegationOfThreePlusJFour",
                   Operation::Negation,
                   Component("3", "+", "4"),
                   Component("0", "+", "0"),
                   {Texts{"-3,0 +j -4,0", "5,0 *e^j 233,130102", "5,0 *e^j -126,869898"},
                    Texts{"-3,0000E+00 +j -4,0000E+00", "5,0000E+00 *e^j 233,13E+00",
                          "5,0000E+00 *e^j -126,8699E+00"},
                    Texts{"-3,0000E+00 +j -4,0000E+00", "5,0000E+00 *e^j 2,3313E+02",
                          "5,0000E+00 *e^j -1,2687E+02"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

using Operations = CalculatorTest;

// The principal root, whatever the angle's size or turn: its angle lies in (-90, 90].
TEST_F(Operations, RootTakesTheAngleIntoMinus180To180First) {
    // Folding comes before halving: 190 becomes -170 and gives -85, whereas halving first would
    // give 95, the other root. Both -180 and -900 land on the edge, which counts as +180, and so
    // give 90.
    const struct {
        const char* Sign;
        const char* Phi;
        Extended RootPhi;
    } cases[] = {{"+", "180", 90},  {"-", "180", 90}, {"+", "190", -85}, {"-", "190", 85},
                 {"-", "90", -45},  {"+", "540", 90}, {"+", "720", 0},   {"-", "900", 90},
                 {"+", "1E20", -40}};  // 10^20 is exact, and 280 more than whole turns
    for (const auto& c : cases) {
        Load(OperandField::Operand1Exponential, ExponentialInput("4", c.Sign, c.Phi));
        Calculate(state, Operation::SquareRoot);
        EXPECT_EQ(state.ResultValue.Betrag(), 2) << c.Sign << c.Phi;
        EXPECT_EQ(state.ResultValue.Phi(), c.RootPhi) << c.Sign << c.Phi;
    }
}

// A single zero operand is a short circuit: the quotient's magnitude is 0.
TEST_F(Operations, ParallelWithOneZeroOperandIsZero) {
    for (const bool zeroFirst : {true, false}) {
        const InputDrag other = ComponentInput("10", "+", "30");
        const InputDrag zero = ComponentInput("0", "+", "0");
        Load(OperandField::Operand1Component, zeroFirst ? zero : other);
        Load(OperandField::Operand2Component, zeroFirst ? other : zero);
        Calculate(state, Operation::Parallel);
        // The sum 10 + j30 is not zero, so the division succeeds; with two zeros the divisor
        // vanishes, and that row stands among the failed cases.
        EXPECT_FALSE(state.CalcFailed);
        EXPECT_EQ(ResultTexts(), (Texts{"0,0 +j 0,0", "0,0 *e^j 0,0", "0,0 *e^j 0,0"}));
    }
}

struct FailedCase {
    const char* Name;
    Operation Op;
    InputDrag First;
    InputDrag Second;
    friend void PrintTo(const FailedCase& c, std::ostream* os) { *os << c.Name; }
};

class FailedOperation : public CalculatorTest, public ::testing::WithParamInterface<FailedCase> {};

TEST_P(FailedOperation, ShowsFehlerLikeTheDivisionUntilTheNextCalculation) {
    const FailedCase& c = GetParam();
    // A successful product comes first so that the result holds something other than zero; the
    // zeros checked below then show that the failed calculation cleared it.
    Compute(ComponentInput("10", "+", "30"), kTimes, ExponentialInput("5", "+", "30"));
    Load(OperandField::Operand1Component, c.First);
    Load(OperandField::Operand2Component, c.Second);

    // The call has to return normally here: a fault in the quotient is turned into CalcFailed and
    // does not leave Calculate.
    Calculate(state, c.Op);

    EXPECT_TRUE(state.CalcFailed);
    EXPECT_EQ(ResultFieldColour(state), ResultColour::Red);
    EXPECT_EQ(ResultTexts(), (Texts{"Fehler!", "Fehler!", "Fehler!"}));
    ExpectSameValue(state.ResultValue, {});
    EXPECT_EQ(state.ResultShown.Betrag(), 0);
    EXPECT_EQ(state.ResultShown.Phi(), 0);

    // Runs on the operands of the failed row, still loaded; the colour has to return to Lime,
    // which shows that the failure does not outlast the next calculation.
    Calculate(state);
    EXPECT_EQ(ResultFieldColour(state), ResultColour::Lime);
}

// Four rows make the divisor exactly zero, such as -j50 + j50 or 3 + j4 added to its negative. The
// overflowing one divides by 1E-4940, which Extended can still hold as a denormal, and 1E4940 lies
// beyond its maximum of about 1.19E4932.
INSTANTIATE_TEST_SUITE_P(
    FaultsOfTheQuotient, FailedOperation,
    ::testing::Values(FailedCase{"ReciprocalOfZero", Operation::Reciprocal,
                                 ComponentInput("0", "+", "0"), ComponentInput("1", "+", "0")},
                      FailedCase{"ReciprocalOverflowing", Operation::Reciprocal,
                                 ComponentInput("1E-4940", "+", "0"),
                                 ComponentInput("1", "+", "0")},
                      // A capacitance of -j50 and an inductance of +j50 ohms at resonance.
                      FailedCase{"ParallelAtResonance", Operation::Parallel,
                                 ComponentInput("0", "-", "50"), ComponentInput("0", "+", "50")},
                      FailedCase{"ParallelOfOppositeValues", Operation::Parallel,
                                 ComponentInput("3", "+", "4"), ComponentInput("-3", "-", "4")},
                      FailedCase{"ParallelOfTwoZeros", Operation::Parallel,
                                 ComponentInput("0", "+", "0"), ComponentInput("0", "+", "0")}),
    [](const auto& info) { return std::string(info.param.Name); });

struct UncaughtCase {
    const char* Name;
    Operation Op;
    // Set directly in the state and not loaded, so the parts need not agree: a magnitude of 1E3000
    // can stand beside components of 0 and direct the fault to one step. The order is real part,
    // imaginary part, magnitude, angle.
    Phasor First;
    Phasor Second;
    const char* Message;
    // Shows how far the assignment came: the conjugate of 1E3000 + j1 has already stored 1E3000
    // and -1 when squaring for the magnitude overflows, so 9 and 10 remain from the preset.
    Phasor ResultAfterFault;
    friend void PrintTo(const UncaughtCase& c, std::ostream* os) { *os << c.Name; }
};

class UncaughtOperationFault : public CalculatorTest,
                               public ::testing::WithParamInterface<UncaughtCase> {};

// Outside the quotient nothing is caught: the error box shows the fault, the result fields
// stay as they were, and the result keeps what was assigned before the fault.
TEST_P(UncaughtOperationFault, ReachesTheCallerWithTheStateAsFarAsItGot) {
    const UncaughtCase& c = GetParam();
    // Distinct values in the four fields make it visible which of them Calculate has written.
    state.ResultValue = {7, 8, 9, 10};
    state.ResultShown = {0, 0, 9, 10};
    // Preset to true so that the later check proves it was reset before the fault struck.
    state.CalcFailed = true;
    state.Operand1 = c.First;
    state.Operand2 = c.Second;

    EXPECT_EQ(FaultMessage([&] { Calculate(state, c.Op); }), c.Message);

    EXPECT_FALSE(state.CalcFailed);
    ExpectSameValue(state.ResultValue, c.ResultAfterFault);
    ExpectSameValue(state.ResultShown, {0, 0, 9, 10});
}

constexpr const char* kOverflow = "Überlauf bei Fließkommaoperation";

// In the product row 1E3000 times itself is 1E6000, far above the limit of about 1.19E4932. In the
// sum row the magnitudes are 1, so the product passes, and the real parts add up to 2E4932. The
// root of a magnitude of -4 is an invalid operation and has its own message.
INSTANTIATE_TEST_SUITE_P(OutsideTheQuotient, UncaughtOperationFault,
                         ::testing::Values(UncaughtCase{"ParallelProduct",
                                                        Operation::Parallel,
                                                        {0, 0, 1e3000_x, 0},
                                                        {0, 0, 1e3000_x, 0},
                                                        kOverflow,
                                                        {7, 8, 9, 10}},
                                           UncaughtCase{"ParallelSum",
                                                        Operation::Parallel,
                                                        {1e4932_x, 0, 1, 0},
                                                        {1e4932_x, 0, 1, 0},
                                                        kOverflow,
                                                        {7, 8, 9, 10}},
                                           UncaughtCase{"Square",
                                                        Operation::Square,
                                                        {0, 0, 1e3000_x, 0},
                                                        {},
                                                        kOverflow,
                                                        {7, 8, 9, 10}},
                                           UncaughtCase{"MagnitudeOfTheConjugate",
                                                        Operation::Conjugate,
                                                        {1e3000_x, 1, 0, 0},
                                                        {},
                                                        kOverflow,
                                                        {1e3000_x, -1, 9, 10}},
                                           UncaughtCase{"MagnitudeOfTheNegation",
                                                        Operation::Negation,
                                                        {1e3000_x, 1, 0, 0},
                                                        {},
                                                        kOverflow,
                                                        {-1e3000_x, -1, 9, 10}},
                                           UncaughtCase{"RootOfANegativeMagnitude",
                                                        Operation::SquareRoot,
                                                        {0, 0, -4, 0},
                                                        {},
                                                        "Fehler bei Fließkommaoperation",
                                                        {7, 8, 9, 10}}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace phasomat::calc
