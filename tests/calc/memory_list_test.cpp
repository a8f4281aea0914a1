// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

// Stores values in the memory list and checks the value, text and label of the resulting records.
// AppendToMemoryList picks the value by drag source, completes it where the source calls for that,
// writes its text in the current display mode and appends the record; LabelMemoryLine,
// ClearMemoryList and Replace then work on the same state.Memory. The list takes 101 lines and
// raises the range fault beyond that. ShownLine and RecordOfLine convert between a record and its
// line, with the marker "   //..." between text and label.
const Extended kBetrag10And30 = 31.6227766016838_x;
const Extended kPhi10And30 = 71.5650511770780_x;
const Extended kCos40 = 0.766044443118978035_x;
const Extended kSin40 = 0.642787609686539326_x;

// Every slot a row can copy from holds a value of its own: the inputs 10 +j 30 and 5 *e^j 30,
// the product 1 *e^j -400 (shown as -40, 320 from the register), and operands whose pairs
// disagree, so that any completion of rows 3 and 4 would show.
class MemoryList : public CalculatorTest {
protected:
    MemoryList() {
        // -200 + -200 = -400, which lies outside one turn, so the raw, shown and recomputed angles
        // all differ.
        Compute(ExponentialInput("1", "-", "200"), kTimes, ExponentialInput("1", "-", "200"));
        // Assigned after the calculation, so that these values stand whatever Compute left in the
        // operands.
        state.Operand1 = {1, 2, 3, 4};
        state.Operand2 = {5, 6, 7, 8};
    }
};

// A drag source and the value that a store from it has to leave in the new record.
struct RowCase {
    const char* Name;
    DragSource Source;
    Phasor Expected;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.Name; }
};

// The list as the user sees it, with label and marker joined to the text. Comparing whole lines
// catches an extra or missing record as well.
std::vector<std::string> ShownLines(const CalculatorState& state) {
    std::vector<std::string> lines;
    for (const MemoryRecord& record : state.Memory.Records()) {
        lines.push_back(ShownLine(record));
    }
    return lines;
}

class MemoryRow : public MemoryList, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MemoryRow, StoresTheSourcesValueBehindTheLastLine) {
    const RowCase& c = GetParam();
    // The input value must come from the group being dragged. Operand and result sources get the
    // component drag too, but store their own values.
    const InputDrag& drag = ClassifySource(c.Source) == SourceKind::ExponentialInputGroup
                                ? ExponentialInput("5", "+", "30")
                                : ComponentInput("10", "+", "30");
    StartDrag(drag);
    state.Memory.Replace(std::vector<MemoryRecord>(3));

    EXPECT_TRUE(AppendToMemoryList(state, c.Source));

    ExpectNearValue(state.Memory.At(3).Value, c.Expected, 5e-12);
    // The line before the new one is still an empty record, so the store overwrote nothing.
    ExpectSameValue(state.Memory.At(2).Value, {});
    EXPECT_EQ(state.Memory.Count(), 4);
}

// The operand rows keep their mismatched pairs unchanged. The result rows differ in the angle: the
// exponential field stores the raw -400, the shown field -400 + 360 = -40, and the component field
// recomputes it from the components as -40 + 360 = 320.
INSTANTIATE_TEST_SUITE_P(
    EachSource, MemoryRow,
    ::testing::Values(
        RowCase{"Edit_Real", DragSource::ComponentInputReal, {10, 30, kBetrag10And30, kPhi10And30}},
        RowCase{"ImagVorzeichen",
                DragSource::ComponentInputSign,
                {10, 30, kBetrag10And30, kPhi10And30}},
        RowCase{"Edit_Imag", DragSource::ComponentInputImag, {10, 30, kBetrag10And30, kPhi10And30}},
        RowCase{"Edit_ZBetrag", DragSource::ExponentialInputBetrag, {4.33012701892_x, 2.5, 5, 30}},
        RowCase{"PhiVorzeichen", DragSource::ExponentialInputSign, {4.33012701892_x, 2.5, 5, 30}},
        RowCase{"Edit_Phi", DragSource::ExponentialInputPhi, {4.33012701892_x, 2.5, 5, 30}},
        RowCase{"RealImag_txt1", DragSource::Operand1Component, {1, 2, 3, 4}},
        RowCase{"Expotential_txt1", DragSource::Operand1Exponential, {1, 2, 3, 4}},
        RowCase{"RealImag_txt2", DragSource::Operand2Component, {5, 6, 7, 8}},
        RowCase{"Expotential_txt2", DragSource::Operand2Exponential, {5, 6, 7, 8}},
        RowCase{"RealImag_AusTxt", DragSource::ResultComponent, {kCos40, -kSin40, 1, 320}},
        RowCase{"Expotential_AusTxt1", DragSource::ResultExponential, {kCos40, -kSin40, 1, -400}},
        RowCase{
            "Expotential_AusTxt2", DragSource::ResultShownExponential, {kCos40, -kSin40, 1, -40}}),
    [](const auto& info) { return std::string(info.param.Name); });

// The return value false means that nothing was stored. With 101 lines a normal store would raise
// the range fault, so the source has to be checked before the room in the list.
TEST_F(MemoryList, ListDroppedOnItselfStoresNothingEvenWhenFull) {
    for (int lineCount : {0, 101}) {
        state.Memory.Replace(std::vector<MemoryRecord>(static_cast<std::size_t>(lineCount)));
        EXPECT_FALSE(AppendToMemoryList(state, DragSource::MemoryList));
        EXPECT_EQ(state.Memory.Count(), lineCount);
    }
}

// A full list raises the range fault before the source is read, so before its own fault too.
TEST_F(MemoryList, HoldsOneHundredAndOneLines) {
    for (int lineCount = 0; lineCount <= 100; ++lineCount) {
        // The line number serves as the value, so that a lost or overwritten line can be told by
        // its real part.
        state.Operand1 = {lineCount, 0, 0, 0};
        ASSERT_TRUE(AppendToMemoryList(state, DragSource::Operand1Component));
    }
    // No stored line holds -1, so it would betray a refused store that still wrote something.
    state.Operand1 = {-1, 0, 0, 0};

    EXPECT_EQ(FaultMessage([&] { AppendToMemoryList(state, DragSource::Operand1Component); }),
              "Bereichsüberschreitung");
    // This source has a fault of its own waiting, the rejected text, so the message shows which
    // check runs first.
    StartDrag(ComponentInput("10", "+", "12.5x"));
    EXPECT_EQ(FaultMessage([&] { AppendToMemoryList(state, DragSource::ComponentInputImag); }),
              "Bereichsüberschreitung");

    // First and last line are unchanged: a full list neither drops its oldest line nor overwrites
    // its newest.
    EXPECT_EQ(state.Memory.At(0).Value.Re(), 0);
    EXPECT_EQ(state.Memory.At(100).Value.Re(), 100);
    EXPECT_EQ(state.Memory.Count(), 101);
}

// With room in the list the input's own fault comes through, and it comes before a record is
// appended.
TEST_F(MemoryList, RejectedInputIsNotStored) {
    StartDrag(ComponentInput("10", "+", "12.5x"));

    EXPECT_EQ(FaultMessage([&] { AppendToMemoryList(state, DragSource::ComponentInputImag); }),
              "„12.5x“ ist keine gültige Zahl");

    EXPECT_EQ(state.Memory.Count(), 0);
}

// The text is written in the display kind of the moment, and the line keeps it as written.
TEST_F(MemoryList, LineShowsBothFormsInTheModeOfTheMoment) {
    StartDrag(ComponentInput("10", "+", "30"));
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::ComponentInputReal));
    const Phasor& value = state.Memory.At(0).Value;

    // In the start mode numbers are rounded to six decimals and lose trailing zeros down to one
    // decimal: 31.6227766 becomes 31,622777 and 10 becomes 10,0.
    EXPECT_EQ(MemoryLineText(state, value), "Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051");
    state.DisplayMode = 2;
    EXPECT_EQ(MemoryLineText(state, value),
              "Z= 1,0000E+01 +j 3,0000E+01 = 3,1623E+01 *e^j 7,1565E+01");
    // The mode is still 2 here, so the old text proves that the record holds a string and not a
    // value formatted on reading.
    EXPECT_EQ(state.Memory.At(0).Text, "Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051");
}

// Each line is one record: a store appends it, a label changes only its line, a clear leaves
// no lines, so the next store is line 0 again.
TEST_F(MemoryList, LinesAndEntriesChangeTogether) {
    // The magnitude and angle of 0 do not fit 1 +j 2. They appear in the text as they are, because
    // an operand is stored without completion.
    state.Operand1 = {1, 2, 0, 0};
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::Operand1Component));
    state.Operand1 = {3, 4, 0, 0};
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::Operand1Component));
    // The refused drop sits between store and label to show that it adds no line that would shift
    // index 1.
    EXPECT_FALSE(AppendToMemoryList(state, DragSource::MemoryList));
    LabelMemoryLine(state, 1, "Motor");

    EXPECT_EQ(ShownLines(state),
              (std::vector<std::string>{"Z= 1,0 +j 2,0 = 0,0 *e^j 0,0",
                                        "Z= 3,0 +j 4,0 = 0,0 *e^j 0,0   //...Motor"}));
    EXPECT_EQ(state.Memory.At(1).Value.Re(), 3);
    EXPECT_EQ(state.Memory.At(1).Label, "Motor");

    ClearMemoryList(state);
    EXPECT_EQ(state.Memory.Count(), 0);
    // Index 1 was valid until the clear, so a value left behind in a separate store would be
    // loaded here without a fault.
    EXPECT_EQ(FaultMessage([&] {
                  LoadOperand(state, OperandField::Operand2Component, DragSource::MemoryList, 1);
              }),
              "Bereichsüberschreitung");
    // Operand1 still holds 3 +j 4, as the failed load was aimed at operand 2.
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::Operand1Component));
    EXPECT_EQ(state.Memory.At(0).Value.Re(), 3);
    EXPECT_EQ(state.Memory.Count(), 1);
}

// A value from beside the window (the Rechenstreifen) is stored as a drop of the component
// result with that value would store it, under its label; a full list stores nothing.
TEST_F(MemoryList, ValueIsStoredAsTheComponentResultWithItsLabel) {
    // The 99s have to give way to the pair computed from 3 and -4, whose magnitude is 5.
    const Phasor value{3, -4, 99, 99};  // only the components count
    state.ResultValue = value;
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::ResultComponent));
    AppendValueToMemoryList(state, value, "I");
    AppendValueToMemoryList(state, value, "");

    const std::vector<std::string> lines = ShownLines(state);
    ExpectSameValue(state.Memory.At(1).Value, state.Memory.At(0).Value);
    // A label adds the marker and itself to the line; an empty one adds no marker either.
    EXPECT_EQ(lines[1], lines[0] + "   //...I");
    EXPECT_EQ(lines[2], lines[0]);

    // The full qualification is needed: inside this test the plain name MemoryList means the
    // fixture, which has no kMaxLines.
    while (state.Memory.Count() < phasomat::calc::MemoryList::kMaxLines) {
        AppendValueToMemoryList(state, value, "");
    }
    EXPECT_EQ(FaultMessage([&] { AppendValueToMemoryList(state, value, "voll"); }),
              "Bereichsüberschreitung");
    EXPECT_EQ(state.Memory.Count(), phasomat::calc::MemoryList::kMaxLines);
}

// A restored list longer than 101 lines is refused before it replaces the list shown.
TEST_F(MemoryList, RestoreRefusesMoreLinesThanEntries) {
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::Operand1Component));
    // 102 is the smallest count that is too large.
    const std::vector<MemoryRecord> tooMany(102, RecordOfLine("Z= 0,0 +j 0,0 = 0,0 *e^j 0,0", {}));

    EXPECT_EQ(FaultMessage([&] { state.Memory.Replace(tooMany); }), "Bereichsüberschreitung");
    // The single line from before is still there, so the size is checked before the old records
    // are given up.
    EXPECT_EQ(state.Memory.Count(), 1);
}

// A line read back is the record that shows it again byte for byte, a marker with no label
// after it included; "Merker" then treats it as it treats the line.
TEST_F(MemoryList, RecordOfALineShowsThatLine) {
    // The split is at the first marker, so "a   //...b" is one label that contains a marker. A
    // marker with nothing behind it stays in the text: with an empty label ShownLine adds none,
    // and the line would otherwise come back shorter.
    const struct {
        const char* line;
        const char* text;
        const char* label;
    } rows[] = {
        {"Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949", "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949", ""},
        {"Z= 1   //...Z1  Motor1", "Z= 1", "Z1  Motor1"},
        {"Z= 1   //...a   //...b", "Z= 1", "a   //...b"},
        {"Z= 1   //... ", "Z= 1", " "},
        {"Z= 1   //...", "Z= 1   //...", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        // The numbers come from the second argument and are not parsed from the line, which is why
        // they may disagree with it.
        const MemoryRecord record = RecordOfLine(row.line, {1, 2, 3, 4});
        EXPECT_EQ(record.Text, row.text);
        EXPECT_EQ(record.Label, row.label);
        EXPECT_EQ(ShownLine(record), row.line);
        ExpectSameValue(record.Value, {1, 2, 3, 4});
    }

    // The text still ends in a marker here. Labelling cuts it off before adding its own, so the
    // line does not get two, and the empty label then removes the marker for good.
    state.Memory.Replace({RecordOfLine("Z= 1   //...", {})});
    LabelMemoryLine(state, 0, "x");
    EXPECT_EQ(ShownLines(state), std::vector<std::string>{"Z= 1   //...x"});
    EXPECT_EQ(state.Memory.At(0).Label, "x");
    LabelMemoryLine(state, 0, "");
    EXPECT_EQ(ShownLines(state), std::vector<std::string>{"Z= 1"});
    // With one line in the list, index 1 is the first one out of range.
    EXPECT_EQ(FaultMessage([&] { LabelMemoryLine(state, 1, "y"); }), "Bereichsüberschreitung");
}

struct LabelCase {
    const char* Name;
    const char* Line;
    const char* Label;
    const char* Expected;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.Name; }
};

// Needs no calculator state, as LabelledLine works on the two strings alone.
class Label : public ::testing::TestWithParam<LabelCase> {};

TEST_P(Label, ReplacesEverythingFromTheFirstMarkerOn) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(LabelledLine(c.Line, c.Label), c.Expected);
}

// A blank label is a label, and just the empty one removes the marker. Since a label may contain
// the marker, the cut has to be at the first one: relabelling "...   //...a   //...b" with "c"
// leaves "...   //...c", where a cut at the last marker would keep "a".
INSTANTIATE_TEST_SUITE_P(
    Merker, Label,
    ::testing::Values(
        LabelCase{"DefaultLabel", "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949", "Z1  Motor1",
                  "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949   //...Z1  Motor1"},
        LabelCase{"Relabel", "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949   //...Z1  Motor1", "Pumpe",
                  "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949   //...Pumpe"},
        LabelCase{"EmptyLabelRemoves", "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949   //...Pumpe", "",
                  "Z= 1,0 +j 2,0 = 2,236068 *e^j 63,434949"},
        LabelCase{"BlankLabelCounts", "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0", " ",
                  "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0   //... "},
        LabelCase{"LabelHoldingTheMarker", "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0", "a   //...b",
                  "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0   //...a   //...b"},
        LabelCase{"CutAtTheFirstMarker", "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0   //...a   //...b", "c",
                  "Z= 0,0 +j 0,0 = 0,0 *e^j 0,0   //...c"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace phasomat::calc
