// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/operand_loading.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/memory_list.h"
#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

// Loads operands from input groups, results and memory lines, and checks the slot and the texts of
// its two fields. LoadOperand takes the source's value, keeps the pair that matches the form of
// the target field and computes the other pair from it, so the same source can give different
// angles on the two fields. Loading and writing texts are separate steps: WriteOperandTexts fills
// the stored texts from the slot, and a failure in either step empties them. A drop refused before
// loading leaves slot and texts alone.
constexpr OperandField kAllFields[] = {
    OperandField::Operand1Component, OperandField::Operand1Exponential,
    OperandField::Operand2Component, OperandField::Operand2Exponential};

// Compares addresses, not values, so it works while both operands hold equal numbers. It relies on
// OperandSlot returning a reference into the same state.
const Phasor& OtherOperand(const CalculatorState& state, OperandField field) {
    return &OperandSlot(state, field) == &state.Operand1 ? state.Operand2 : state.Operand1;
}

struct InputRowCase {
    const char* Name;
    InputDrag Drag;
    DragSource Source;
    Phasor Expected;
    // Both texts are expected whichever of the operand's fields the drop lands on.
    const char* ComponentText;
    const char* ExponentialText;
    friend void PrintTo(const InputRowCase& c, std::ostream* os) { *os << c.Name; }
};

class InputGroupDrop : public CalculatorTest, public ::testing::WithParamInterface<InputRowCase> {};

// Any field of an input group loads the whole group's value, on either field of an operand.
TEST_P(InputGroupDrop, LoadsTheGroupsValueIntoTheFieldsOperand) {
    const InputRowCase& c = GetParam();
    for (OperandField target : kAllFields) {
        SCOPED_TRACE(static_cast<int>(target));
        // A fresh state for each target, so that the check for an untouched other operand is not
        // disturbed by the load of the previous round.
        state = CalculatorState{};
        InitialiseOnWindowCreation(state);
        StartDrag(c.Drag);

        // -1 stands for no selected memory line; an input source does not need one.
        LoadOperand(state, target, c.Source, -1);

        ExpectNearValue(OperandSlot(state, target), c.Expected, 5e-12);
        // The other operand keeps its zeros, which shows that the field was mapped to the right
        // slot.
        ExpectSameValue(OtherOperand(state, target), {});
        EXPECT_EQ(OperandComponentText(state, target), c.ComponentText);
        EXPECT_EQ(OperandExponentialText(state, target), c.ExponentialText);
    }
}

// The three fields of a group give the same result, so a drag may begin on the sign as well as on
// a number. The real part 4.33012701892 is rounded to six decimals in the text, 4,330127, while
// the slot keeps the full value.
INSTANTIATE_TEST_SUITE_P(
    EachSourceOfTheGroups, InputGroupDrop,
    ::testing::Values(InputRowCase{"Edit_Real",
                                   ComponentInput("10", "+", "30"),
                                   DragSource::ComponentInputReal,
                                   {10, 30, 31.6227766016838_x, 71.5650511770780_x},
                                   "10,0 +j 30,0",
                                   "31,622777 *e^j 71,565051"},
                      InputRowCase{"ImagVorzeichen",
                                   ComponentInput("10", "+", "30"),
                                   DragSource::ComponentInputSign,
                                   {10, 30, 31.6227766016838_x, 71.5650511770780_x},
                                   "10,0 +j 30,0",
                                   "31,622777 *e^j 71,565051"},
                      InputRowCase{"Edit_Imag",
                                   ComponentInput("10", "+", "30"),
                                   DragSource::ComponentInputImag,
                                   {10, 30, 31.6227766016838_x, 71.5650511770780_x},
                                   "10,0 +j 30,0",
                                   "31,622777 *e^j 71,565051"},
                      InputRowCase{"Edit_ZBetrag",
                                   ExponentialInput("5", "+", "30"),
                                   DragSource::ExponentialInputBetrag,
                                   {4.33012701892_x, 2.5, 5, 30},
                                   "4,330127 +j 2,5",
                                   "5,0 *e^j 30,0"},
                      InputRowCase{"PhiVorzeichen",
                                   ExponentialInput("5", "+", "30"),
                                   DragSource::ExponentialInputSign,
                                   {4.33012701892_x, 2.5, 5, 30},
                                   "4,330127 +j 2,5",
                                   "5,0 *e^j 30,0"},
                      InputRowCase{"Edit_Phi",
                                   ExponentialInput("5", "+", "30"),
                                   DragSource::ExponentialInputPhi,
                                   {4.33012701892_x, 2.5, 5, 30},
                                   "4,330127 +j 2,5",
                                   "5,0 *e^j 30,0"}),
    [](const auto& info) { return std::string(info.param.Name); });

using OperandLoading = CalculatorTest;

TEST_F(OperandLoading, WritesTheTextsInTheCurrentDisplayMode) {
    Load(OperandField::Operand1Component, ComponentInput("10", "+", "30"));
    const struct {
        std::int32_t DisplayMode;
        const char* ComponentText;
        const char* ExponentialText;
    } cases[] = {{1, "10,000E+00 +j 30,000E+00", "31,623E+00 *e^j 71,565E+00"},
                 {2, "1,0000E+01 +j 3,0000E+01", "3,1623E+01 *e^j 7,1565E+01"}};
    for (const auto& c : cases) {
        state.DisplayMode = c.DisplayMode;
        // The component text is asked for through the exponential field and the other way round:
        // the field selects the operand, and the function selects the form.
        EXPECT_EQ(OperandComponentText(state, OperandField::Operand1Exponential), c.ComponentText);
        EXPECT_EQ(OperandExponentialText(state, OperandField::Operand1Component),
                  c.ExponentialText);
    }
}

// A denormal magnitude has no engineering text: the fields must not go on showing the operand
// that was there before, while "=" computes with the new one.
TEST_F(OperandLoading, TextsThatCannotBeWrittenLeaveTheOperandsFieldsEmpty) {
    // Gives the fields real texts first, since empty ones at the end would otherwise prove
    // nothing.
    Load(OperandField::Operand1Component, ComponentInput("10", "+", "0"));
    WriteOperandTexts(state, OperandField::Operand1Component);
    ASSERT_EQ(state.Operand1Texts.Component, "10,0 +j 0,0");
    // Switched after the first texts were written, as the fault depends on this mode.
    state.DisplayMode = 1;

    // The load itself succeeds; the fault belongs to the formatting that follows.
    Load(OperandField::Operand1Exponential, ExponentialInput("1e-4940", "+", "30"));

    EXPECT_EQ(FaultMessage([&] { WriteOperandTexts(state, OperandField::Operand1Exponential); }),
              "Überlauf bei Fließkommaoperation");
    // Emptied together, including the angle, so that no part of the old operand stays beside a new
    // value.
    EXPECT_EQ(state.Operand1Texts.Component, "");
    EXPECT_EQ(state.Operand1Texts.Exponential, "");
    EXPECT_EQ(state.Operand1Texts.Angle, "");
    // The tiny magnitude was loaded and not flushed to zero, so the empty fields stand for a value
    // that exists.
    EXPECT_NE(state.Operand1.Betrag(), 0);
}

// 10^3000 at 30 degrees is a result, but its components' squares overflow when it is dropped on
// a component field: the operand keeps the parts computed, so its old texts must go.
TEST_F(OperandLoading, ACompletionThatFailsLeavesTheOperandsFieldsEmpty) {
    Load(OperandField::Operand1Component, ComponentInput("10", "+", "0"));
    WriteOperandTexts(state, OperandField::Operand1Component);
    // Set directly, because the exponential form completes without trouble. Dropped on a component
    // field, the magnitude is recomputed from squares of the order of 10^6000, which are out of
    // range.
    state.ResultValue = Phasor::FromExponential(1e3000_x, 30).Completed();

    // Here the fault comes out of LoadOperand, before WriteOperandTexts gets a chance to run, so
    // the load has to empty the texts itself.
    EXPECT_EQ(FaultMessage([&] {
                  LoadOperand(state, OperandField::Operand1Component, DragSource::ResultComponent,
                              -1);
              }),
              "Überlauf bei Fließkommaoperation");
    EXPECT_EQ(state.Operand1Texts.Component, "");
    EXPECT_EQ(state.Operand1Texts.Exponential, "");

    // A drop refused before anything is loaded leaves the texts as they are.
    Load(OperandField::Operand2Component, ComponentInput("10", "+", "0"));
    WriteOperandTexts(state, OperandField::Operand2Component);
    StartDrag(ComponentInput("12.5x", "+", "0"));
    // It matters here that the drop is refused, not with which message.
    EXPECT_NE(FaultMessage([&] {
                  LoadOperand(state, OperandField::Operand2Component,
                              DragSource::ComponentInputReal, -1);
              }),
              "no fault");
    // Operand 2 was not changed, so its text still describes it and has to stay.
    EXPECT_EQ(state.Operand2Texts.Component, "10,0 +j 0,0");
}

TEST_F(OperandLoading, InputOfARejectedDragIsRefusedAndNothingChanges) {
    // An exponential value with a derived real part gives the operand four components, which a
    // partial load would disturb.
    Load(OperandField::Operand1Component, ExponentialInput("5", "+", "30"));
    const Phasor before = state.Operand1;
    // One bad field in each group, once in the first number and once in the last. The drag carries
    // the source it started from, which the drop below reuses.
    for (const InputDrag& drag :
         {ComponentInput("12.5x", "+", "30"), ExponentialInput("5", "+", "12.5x")}) {
        StartDrag(drag);
        for (OperandField target :
             {OperandField::Operand1Component, OperandField::Operand1Exponential}) {
            EXPECT_EQ(FaultMessage([&] { LoadOperand(state, target, drag.Source, -1); }),
                      "„12.5x“ ist keine gültige Zahl");
            // Compared after each target, so a change cannot be hidden by a later refusal.
            ExpectSameValue(state.Operand1, before);
        }
    }
}

// A result not yet computed counts as zero and raises no fault. The operands are filled beforehand
// to show that the zeros are really written.
TEST_F(OperandLoading, ResultBeforeAnyCalculationLoadsZero) {
    for (OperandField target : kAllFields) {
        state.Operand1 = state.Operand2 = {1, 2, 3, 4};
        LoadOperand(state, target, DragSource::ResultShownExponential, -1);
        ExpectSameValue(OperandSlot(state, target), {});
    }
}

struct ResultRowCase {
    const char* Name;
    InputDrag First;
    std::int32_t Operator;
    InputDrag Second;
    // Decides the expected angle: an exponential target keeps the raw one, a component target gets
    // one recomputed from Re and Im.
    OperandField Target;
    Phasor Expected;
    friend void PrintTo(const ResultRowCase& c, std::ostream* os) { *os << c.Name; }
};

class ResultDrop : public CalculatorTest, public ::testing::WithParamInterface<ResultRowCase> {};

// All three result fields load the same ResultValue with its raw angle; the dropped-on field's
// form decides which pair is taken and which is computed anew.
TEST_P(ResultDrop, TakesThePairOfTheTargetsForm) {
    const ResultRowCase& c = GetParam();
    Compute(c.First, c.Operator, c.Second);
    for (DragSource source : {DragSource::ResultComponent, DragSource::ResultExponential,
                              DragSource::ResultShownExponential}) {
        SCOPED_TRACE(static_cast<int>(source));
        // Emptied before each source, otherwise the value of the previous round would pass for a
        // load that did nothing.
        OperandSlot(state, c.Target) = {};
        LoadOperand(state, c.Target, source, -1);
        ExpectNearValue(OperandSlot(state, c.Target), c.Expected, 5e-12);
    }
}

// Written out because 150 + 100 = 250 lies in the third quadrant, where both components are
// negative and a wrong quadrant would show in the signs.
const Extended kCos250 = -0.342020143325668733_x;
const Extended kSin250 = -0.939692620785908384_x;
const Extended kCos30 = 0.866025403784438647_x;

// 250 comes out the same on both forms, as it already lies between 0 and 360. The division tells
// them apart: 0 - 30 = -30 is kept by the exponential target, while the component target
// recomputes it as 330.
INSTANTIATE_TEST_SUITE_P(RawAndShownAngle, ResultDrop,
                         ::testing::Values(ResultRowCase{"ExponentialTargetKeepsRaw250",
                                                         ExponentialInput("1", "+", "150"),
                                                         kTimes,
                                                         ExponentialInput("1", "+", "100"),
                                                         OperandField::Operand1Exponential,
                                                         {kCos250, kSin250, 1, 250}},
                                           ResultRowCase{"ComponentTargetRecomputes250",
                                                         ExponentialInput("1", "+", "150"),
                                                         kTimes,
                                                         ExponentialInput("1", "+", "100"),
                                                         OperandField::Operand1Component,
                                                         {kCos250, kSin250, 1, 250}},
                                           ResultRowCase{"ExponentialTargetKeepsRawMinus30",
                                                         ExponentialInput("1", "+", "0"),
                                                         kDivide,
                                                         ExponentialInput("1", "+", "30"),
                                                         OperandField::Operand2Exponential,
                                                         {kCos30, -0.5, 1, -30}},
                                           ResultRowCase{"ComponentTargetRecomputes330",
                                                         ExponentialInput("1", "+", "0"),
                                                         kDivide,
                                                         ExponentialInput("1", "+", "30"),
                                                         OperandField::Operand2Component,
                                                         {kCos30, -0.5, 1, 330}}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The result field shows 250 - 360 = -110, yet the drop takes the raw 250 behind it. The operand's
// text prints the slot's angle without reducing it, so the two fields show different angles for
// the same phasor.
TEST_F(OperandLoading, ResultTextsShowTheSlotsOwnAngle) {
    Compute(ExponentialInput("1", "+", "150"), kTimes, ExponentialInput("1", "+", "100"));
    ASSERT_EQ(ResultText(state, ResultField::ShownExponential), "1,0 *e^j -110,0");

    LoadOperand(state, OperandField::Operand1Exponential, DragSource::ResultShownExponential, -1);

    EXPECT_EQ(OperandExponentialText(state, OperandField::Operand1Exponential), "1,0 *e^j 250,0");
    EXPECT_EQ(OperandComponentText(state, OperandField::Operand1Exponential),
              "-0,34202 +j -0,939693");
}

class MemoryRecall : public CalculatorTest {
protected:
    // Line 0 holds 10 +j 30, line 1 the result 1 *e^j 250 stored with its angle shown, -110.
    MemoryRecall() {
        // The input is stored before the calculation brings its own inputs, and the order of the
        // two stores fixes the line numbers that the tests use.
        StartDrag(ComponentInput("10", "+", "30"));
        AppendToMemoryList(state, DragSource::ComponentInputReal);
        Compute(ExponentialInput("1", "+", "150"), kTimes, ExponentialInput("1", "+", "100"));
        AppendToMemoryList(state, DragSource::ResultShownExponential);
    }
};

TEST_F(MemoryRecall, TakesThePairOfTheTargetsFormFromTheSelectedEntry) {
    // The stored -110 is the pair of the exponential form and is taken over unchanged; the raw 250
    // of the result is no longer known to the record.
    LoadOperand(state, OperandField::Operand2Exponential, DragSource::MemoryList, 1);
    ExpectNearValue(state.Operand2, {kCos250, kSin250, 1, -110}, 5e-12);

    // The same line on a component field: cos 250° and sin 250° are taken, and the angle computed
    // from them is -110 + 360 = 250.
    LoadOperand(state, OperandField::Operand2Component, DragSource::MemoryList, 1);
    ExpectNearValue(state.Operand2, {kCos250, kSin250, 1, 250}, 5e-12);

    LoadOperand(state, OperandField::Operand1Component, DragSource::MemoryList, 0);
    ExpectNearValue(state.Operand1, {10, 30, 31.6227766016838_x, 71.5650511770780_x}, 5e-13);
}

// -1 is passed through as the missing selection and fails the range check. That happens before the
// operand is touched, even though the list holds two lines.
TEST_F(MemoryRecall, WithoutSelectionRaisesTheRangeFaultAndChangesNothing) {
    state.Operand1 = {1, 2, 3, 4};
    for (OperandField target :
         {OperandField::Operand1Component, OperandField::Operand1Exponential}) {
        EXPECT_EQ(FaultMessage([&] { LoadOperand(state, target, DragSource::MemoryList, -1); }),
                  "Bereichsüberschreitung");
        ExpectSameValue(state.Operand1, {1, 2, 3, 4});
    }
}

TEST_F(MemoryRecall, AfterClearingLoadsTheNewEntry) {
    StartDrag(ExponentialInput("5", "+", "30"));
    // "clear_Speicher" left no lines, so the next store is line 0 again.
    ClearMemoryList(state);
    AppendToMemoryList(state, DragSource::ExponentialInputPhi);

    LoadOperand(state, OperandField::Operand1Exponential, DragSource::MemoryList, 0);

    ExpectNearValue(state.Operand1, {4.33012701892_x, 2.5, 5, 30}, 5e-12);
}

// An operand is no source for another operand or for itself: such a drop returns without a fault
// and without a change.
TEST_F(OperandLoading, OtherSourcesLoadNothing) {
    // Nines in the result and input slots would appear in an operand if an unhandled source fell
    // through to one of them.
    state.ResultValue = state.InputValue = {9, 9, 9, 9};
    for (DragSource source :
         {DragSource::Operand1Component, DragSource::Operand1Exponential,
          DragSource::Operand2Component, DragSource::Operand2Exponential, DragSource::Other}) {
        SCOPED_TRACE(static_cast<int>(source));
        // Pairs that disagree show that nothing was completed either.
        state.Operand1 = {1, 2, 3, 4};
        // Set again for each source, so the trace names the source that caused a change.
        state.Operand2 = {5, 6, 7, 8};
        for (OperandField target : kAllFields)
            LoadOperand(state, target, source, 0);
        ExpectSameValue(state.Operand1, {1, 2, 3, 4});
        ExpectSameValue(state.Operand2, {5, 6, 7, 8});
    }
}

// Two calls clear one operand: the first zeroes Re and Im and leaves 3 and 4, the second zeroes
// magnitude and angle. Neither completes the value, otherwise the state in between would not be
// {0, 0, 3, 4}.
TEST_F(OperandLoading, DoubleClickZeroesTheWholeOperandOfEitherField) {
    for (OperandField field : kAllFields) {
        SCOPED_TRACE(static_cast<int>(field));
        // Both operands start out equal and not zero, so clearing the wrong one shows in both
        // comparisons.
        state.Operand1 = state.Operand2 = {1, 2, 3, 4};
        ClearOperandComponents(state, field);
        ExpectSameValue(OperandSlot(state, field), {0, 0, 3, 4});
        ClearOperandExponential(state, field);
        ExpectSameValue(OperandSlot(state, field), {});
        ExpectSameValue(OtherOperand(state, field), {1, 2, 3, 4});
        // Zero is written as "0,0" in both forms; a cleared operand has texts, unlike one whose
        // formatting failed.
        EXPECT_EQ(OperandComponentText(state, field), "0,0 +j 0,0");
        EXPECT_EQ(OperandExponentialText(state, field), "0,0 *e^j 0,0");
    }
}

}  // namespace
}  // namespace phasomat::calc
