// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "calc/saved_list.h"
#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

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
        Compute(ExponentialInput("1", "-", "200"), kTimes, ExponentialInput("1", "-", "200"));
        state.Operand1 = {1, 2, 3, 4};
        state.Operand2 = {5, 6, 7, 8};
    }
};

struct RowCase {
    const char* Name;
    DragSource Source;
    Phasor Expected;
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.Name; }
};

class MemoryRow : public MemoryList, public ::testing::WithParamInterface<RowCase> {};

TEST_P(MemoryRow, StoresTheSourcesValueInTheEntryOfTheLineCount) {
    const RowCase& c = GetParam();
    const InputDrag& drag = ClassifySource(c.Source) == SourceKind::ExponentialInputGroup
                                ? ExponentialInput("5", "+", "30")
                                : ComponentInput("10", "+", "30");
    StartDrag(drag);

    EXPECT_TRUE(StoreInMemory(state, c.Source, 3));

    ExpectNearValue(state.Memory.Entry(3), c.Expected, 5e-12);
    ExpectSameValue(state.Memory.Entry(2), {});
    ExpectSameValue(state.Memory.Entry(4), {});
}

INSTANTIATE_TEST_SUITE_P(
    EachSource, MemoryRow,
    ::testing::Values(
        RowCase{"Edit_Real", DragSource::Edit_Real, {10, 30, kBetrag10And30, kPhi10And30}},
        RowCase{
            "ImagVorzeichen", DragSource::ImagVorzeichen, {10, 30, kBetrag10And30, kPhi10And30}},
        RowCase{"Edit_Imag", DragSource::Edit_Imag, {10, 30, kBetrag10And30, kPhi10And30}},
        RowCase{"Edit_ZBetrag", DragSource::Edit_ZBetrag, {4.33012701892_x, 2.5, 5, 30}},
        RowCase{"PhiVorzeichen", DragSource::PhiVorzeichen, {4.33012701892_x, 2.5, 5, 30}},
        RowCase{"Edit_Phi", DragSource::Edit_Phi, {4.33012701892_x, 2.5, 5, 30}},
        RowCase{"RealImag_txt1", DragSource::RealImag_txt1, {1, 2, 3, 4}},
        RowCase{"Expotential_txt1", DragSource::Expotential_txt1, {1, 2, 3, 4}},
        RowCase{"RealImag_txt2", DragSource::RealImag_txt2, {5, 6, 7, 8}},
        RowCase{"Expotential_txt2", DragSource::Expotential_txt2, {5, 6, 7, 8}},
        RowCase{"RealImag_AusTxt", DragSource::RealImag_AusTxt, {kCos40, -kSin40, 1, 320}},
        RowCase{"Expotential_AusTxt1", DragSource::Expotential_AusTxt1, {kCos40, -kSin40, 1, -400}},
        RowCase{"Expotential_AusTxt2", DragSource::Expotential_AusTxt2, {kCos40, -kSin40, 1, -40}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MemoryList, ListDroppedOnItselfStoresNothingEvenWhenFull) {
    for (int lineCount : {0, 101}) {
        EXPECT_FALSE(StoreInMemory(state, DragSource::ListBox1, lineCount));
    }
    ExpectSameValue(state.Memory.Entry(0), {});
}

TEST_F(MemoryList, HoldsOneHundredAndOneLines) {
    for (int lineCount = 0; lineCount <= 100; ++lineCount) {
        state.Operand1 = {lineCount, 0, 0, 0};
        ASSERT_TRUE(StoreInMemory(state, DragSource::RealImag_txt1, lineCount));
    }
    state.Operand1 = {-1, 0, 0, 0};

    EXPECT_EQ(FaultMessage([&] { StoreInMemory(state, DragSource::RealImag_txt1, 101); }),
              "Bereichsüberschreitung");

    EXPECT_EQ(state.Memory.Entry(0).Re(), 0);
    EXPECT_EQ(state.Memory.Entry(100).Re(), 100);
}

TEST_F(MemoryList, RejectedInputIsNotStored) {
    StartDrag(ComponentInput("10", "+", "12.5x"));

    EXPECT_EQ(FaultMessage([&] { StoreInMemory(state, DragSource::Edit_Imag, 0); }),
              "„12.5x“ ist keine gültige Zahl");

    ExpectSameValue(state.Memory.Entry(0), {});
}

TEST_F(MemoryList, LineShowsBothFormsInTheModeOfTheMoment) {
    StartDrag(ComponentInput("10", "+", "30"));
    StoreInMemory(state, DragSource::Edit_Real, 0);

    EXPECT_EQ(MemoryLineText(state, 0), "Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051");
    state.DisplayMode = 2;
    EXPECT_EQ(MemoryLineText(state, 0), "Z= 1,0000E+01 +j 3,0000E+01 = 3,1623E+01 *e^j 7,1565E+01");
}

// The list's lines live beside their entries: a store appends its line, a label changes only
// its line, a clear drops the lines and keeps the entries, so the next store reuses entry 0.
TEST_F(MemoryList, LinesAndEntriesChangeTogether) {
    state.Operand1 = {1, 2, 0, 0};
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::RealImag_txt1));
    state.Operand1 = {3, 4, 0, 0};
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::RealImag_txt1));
    EXPECT_FALSE(AppendToMemoryList(state, DragSource::ListBox1));
    LabelMemoryLine(state, 1, "Motor");

    EXPECT_EQ(state.MemoryLines,
              (std::vector<std::string>{"Z= 1,0 +j 2,0 = 0,0 *e^j 0,0",
                                        "Z= 3,0 +j 4,0 = 0,0 *e^j 0,0   //...Motor"}));
    EXPECT_EQ(SavedLines(state)[1].Value.Re(), 3);

    ClearMemoryList(state);
    EXPECT_TRUE(state.MemoryLines.empty());
    EXPECT_EQ(state.Memory.Entry(1).Re(), 3);
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::RealImag_txt1));
    EXPECT_EQ(state.Memory.Entry(0).Re(), 3);
}

// A value from beside the window (the Rechenstreifen) is stored as a drop of the component
// result with that value would store it, under its label; a full list stores nothing.
TEST_F(MemoryList, ValueIsStoredAsTheComponentResultWithItsLabel) {
    const Phasor value{3, -4, 99, 99};  // only the components count
    state.ResultValue = value;
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::RealImag_AusTxt));
    AppendValueToMemoryList(state, value, "I");
    AppendValueToMemoryList(state, value, "");

    ExpectSameValue(state.Memory.Entry(1), state.Memory.Entry(0));
    EXPECT_EQ(state.MemoryLines[1], state.MemoryLines[0] + "   //...I");
    EXPECT_EQ(state.MemoryLines[2], state.MemoryLines[0]);

    while (state.MemoryLines.size() < MemoryTable::kEntries) {
        AppendValueToMemoryList(state, value, "");
    }
    EXPECT_EQ(FaultMessage([&] { AppendValueToMemoryList(state, value, "voll"); }),
              "Bereichsüberschreitung");
    EXPECT_EQ(state.MemoryLines.size(), std::size_t{MemoryTable::kEntries});
}

// A restored list longer than the table is refused before it replaces the list shown.
TEST_F(MemoryList, RestoreRefusesMoreLinesThanEntries) {
    ASSERT_TRUE(AppendToMemoryList(state, DragSource::RealImag_txt1));
    const std::vector<SavedLine> tooMany(102, SavedLine{"Z= 0,0 +j 0,0 = 0,0 *e^j 0,0", {}});

    EXPECT_EQ(FaultMessage([&] { RestoreMemoryList(state, tooMany); }), "Bereichsüberschreitung");
    EXPECT_EQ(state.MemoryLines.size(), 1u);
}

struct LabelCase {
    const char* Name;
    const char* Line;
    const char* Label;
    const char* Expected;
    friend void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.Name; }
};

class Label : public ::testing::TestWithParam<LabelCase> {};

TEST_P(Label, ReplacesEverythingFromTheFirstMarkerOn) {
    const LabelCase& c = GetParam();
    EXPECT_EQ(LabelledLine(c.Line, c.Label), c.Expected);
}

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
