// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/input_group.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

// Drags the texts of an input group and checks the value that state.InputValue then holds in both
// forms. StartDrag reads the group's fields, applies the sign and completes the other pair. A
// field that is no number leaves InputValue alone and puts its text into state.RejectedInputText,
// which DraggedInput later raises as a fault. The last drag therefore decides what a drop gets.
// ClearInputComponent changes InputValue directly, without a drag.
struct DragCase {
    // Becomes part of the test's name, so it has to be unique within its suite and made of
    // letters, digits or underscores.
    const char* Name;
    InputDrag Drag;
    Phasor Expected;
    // Zero asks for the exact value, which works where the numbers involve no rounding.
    double Tolerance;
    // GoogleTest finds this by argument-dependent lookup and prints the name where it would
    // otherwise dump the bytes of the struct.
    friend void PrintTo(const DragCase& c, std::ostream* os) { *os << c.Name; }
};

class InputGroupDrag : public CalculatorTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(InputGroupDrag, CompletesInputValueInBothForms) {
    const DragCase& c = GetParam();
    StartDrag(c.Drag);

    ExpectNearValue(state.InputValue, c.Expected, c.Tolerance);
    EXPECT_FALSE(state.RejectedInputText);
}

// sqrt(10² + 30²) = sqrt(1000); the angle below it is atan(30 / 10) in degrees.
const Extended kBetrag10And30 = 31.6227766016838_x;
const Extended kPhi10And30 = 71.5650511770780_x;
// 5 * cos 30°, cut after eleven decimals. The cut leaves an error of about 2.2e-12, so a
// comparison with it needs a tolerance such as 5e-12.
const Extended kReal5At30 = 4.33012701892_x;

// The sign text negates when it is exactly "-"; " -" and "--" count as plus. It acts on top of the
// field's own sign, so "-" with "-30" gives 30. The derived angle is not negative: -71.565 comes
// out as 360 - 71.565 = 288.435.
INSTANTIATE_TEST_SUITE_P(
    ComponentGroup, InputGroupDrag,
    ::testing::Values(
        DragCase{"StartTexts",
                 ComponentInput("10", "+", "30"),
                 {10, 30, kBetrag10And30, kPhi10And30},
                 5e-13},
        DragCase{"MinusSign",
                 ComponentInput("10", "-", "30"),
                 {10, -30, kBetrag10And30, 288.434948822922_x},
                 5e-12},
        DragCase{"MinusInSignAndField",
                 ComponentInput("10", "-", "-30"),
                 {10, 30, kBetrag10And30, kPhi10And30},
                 5e-13},
        DragCase{"EmptySignIsPositive",
                 ComponentInput("10", "", "30"),
                 {10, 30, kBetrag10And30, kPhi10And30},
                 5e-13},
        DragCase{"BlankBeforeMinusIsPositive",
                 ComponentInput("10", " -", "30"),
                 {10, 30, kBetrag10And30, kPhi10And30},
                 5e-13},
        DragCase{"TwoMinusSignsArePositive",
                 ComponentInput("10", "--", "30"),
                 {10, 30, kBetrag10And30, kPhi10And30},
                 5e-13},
        DragCase{"CommaIsTheDecimalPoint", ComponentInput("1,5", "+", "0"), {1.5, 0, 1.5, 0}, 0},
        DragCase{
            "EmptyAndBlankFieldsCountAsZero", ComponentInput("", "-", "   "), {0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A typed angle stays as entered, so "-" and "30" give -30 and not 330, unlike the derived angle
// of the component group. A negative magnitude is not normalised either: -5 at 0 degrees has the
// real part -5 * cos 0 = -5 and keeps its angle 0.
INSTANTIATE_TEST_SUITE_P(
    ExponentialGroup, InputGroupDrag,
    ::testing::Values(
        DragCase{"StartTexts", ExponentialInput("5", "+", "30"), {kReal5At30, 2.5, 5, 30}, 5e-12},
        DragCase{"MinusSign", ExponentialInput("5", "-", "30"), {kReal5At30, -2.5, 5, -30}, 5e-12},
        DragCase{"NegativeMagnitudeIsUsedAsItComes",
                 ExponentialInput("-5", "+", "0"),
                 {-5, 0, -5, 0},
                 0},
        DragCase{
            "EmptyAndBlankFieldsCountAsZero", ExponentialInput(" ", "+", ""), {0, 0, 0, 0}, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RejectionCase {
    const char* Name;
    InputDrag Drag;
    // The offending field as it was typed, without the separate sign text.
    const char* RejectedText;
    friend void PrintTo(const RejectionCase& c, std::ostream* os) { *os << c.Name; }
};

class RejectedInput : public CalculatorTest, public ::testing::WithParamInterface<RejectionCase> {};

// A half-read number must not reach an operand or the memory: the drag keeps the last good
// value and its drop refuses with the text.
TEST_P(RejectedInput, KeepsInputValueAndMarksTheGroup) {
    const RejectionCase& c = GetParam();
    // A good drag comes first, so that InputValue holds a value that a half-read number would
    // visibly overwrite.
    StartDrag(ComponentInput("10", "+", "30"));
    const Phasor before = state.InputValue;

    StartDrag(c.Drag);

    ExpectSameValue(state.InputValue, before);
    EXPECT_EQ(state.RejectedInputText, c.RejectedText);
    // The drag itself raised nothing; the fault comes when the value is asked for.
    EXPECT_EQ(FaultMessage([&] { DraggedInput(state); }),
              "„" + std::string(c.RejectedText) + "“ ist keine gültige Zahl");
}

// A comma is read as the decimal point, so "1,000.5" is no thousands notation but a number with
// two points. With two bad fields the real part is reported, as it comes before the imaginary one.
INSTANTIATE_TEST_SUITE_P(
    TextsThatAreNoNumber, RejectedInput,
    ::testing::Values(
        RejectionCase{"TrailingLetter", ComponentInput("12.5x", "+", "30"), "12.5x"},
        RejectionCase{"SignedTrailingLetter", ComponentInput("10", "-", "-3x"), "-3x"},
        RejectionCase{"PointAndComma", ExponentialInput("1,000.5", "+", "30"), "1,000.5"},
        RejectionCase{"BareSign", ExponentialInput("5", "+", "-"), "-"},
        RejectionCase{"FirstOfTwoIsReported", ComponentInput("12.5x", "+", "-3x"), "12.5x"}),
    [](const auto& info) { return std::string(info.param.Name); });

using InputGroup = CalculatorTest;

// A good drag lifts the rejection even when it starts in the other group, so DraggedInput returns
// the new magnitude 5.
TEST_F(InputGroup, ValidDragClearsTheRejection) {
    StartDrag(ComponentInput("12.5x", "+", "30"));
    StartDrag(ExponentialInput("5", "+", "30"));

    EXPECT_FALSE(state.RejectedInputText);
    EXPECT_EQ(DraggedInput(state).Betrag(), 5);
}

// 1e5000 is well-formed text, so it is not a rejected input: the fault comes out of StartDrag
// itself and not at the drop.
TEST_F(InputGroup, NumberBeyondTheRangeRaisesOverflow) {
    EXPECT_EQ(FaultMessage([&] { StartDrag(ComponentInput("10", "+", "1e5000")); }),
              "Überlauf bei Fließkommaoperation");
}

// Clearing does not complete the value again. The pairs (1, 2) and (3, 4) do not belong together,
// so a recomputed component would show up as a difference.
TEST_F(InputGroup, EmptyingAFieldZeroesOnlyItsComponent) {
    const struct {
        InputComponent Component;
        Phasor Expected;
    } cases[] = {{InputComponent::Re, {0, 2, 3, 4}},
                 {InputComponent::Im, {1, 0, 3, 4}},
                 {InputComponent::Betrag, {1, 2, 0, 4}},
                 {InputComponent::Phi, {1, 2, 3, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Component));
        state.InputValue = {1, 2, 3, 4};
        ClearInputComponent(state, c.Component);
        ExpectSameValue(state.InputValue, c.Expected);
    }
}

}  // namespace
}  // namespace phasomat::calc
