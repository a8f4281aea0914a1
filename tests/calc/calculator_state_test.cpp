// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator_state.h"

#include <gtest/gtest.h>

#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

// Checks the state twice: as constructed, and after the window's initialisation has run over
// values that were changed on purpose.
TEST(CalculatorState, StartsAtZeroAndWindowCreationSetsOnlyPatternAndOperator) {
    CalculatorState state;
    EXPECT_EQ(state.NormalFormat, "");
    for (const Phasor* slot : {&state.InputValue, &state.Operand1, &state.Operand2,
                               &state.ResultValue, &state.ResultShown}) {
        ExpectSameValue(*slot, {});
    }
    // None of these is the starting value. A reset of the operator therefore shows, and so would
    // an unwanted reset of the display mode or the failure flag.
    state.OperatorIndex = 3;
    state.DisplayMode = 2;
    state.CalcFailed = true;

    InitialiseOnWindowCreation(state);

    // This pattern asks for at least one decimal and allows up to six, which gives texts such as
    // 5,0 and 35,519045.
    EXPECT_EQ(state.NormalFormat, "0.0#####");
    EXPECT_EQ(state.OperatorIndex, 0);
    EXPECT_EQ(state.DisplayMode, 2);
    EXPECT_TRUE(state.CalcFailed);
}

// Every access tests its line first: only the lines the list holds, and never more than 101.
TEST(MemoryRecords, AccessesOnlyTheLinesHeldAndHoldsAtMost101) {
    // Reads go through both the list and a const reference to it, so that const access is held to
    // the same range check.
    MemoryList memory;
    const MemoryList& readOnly = memory;
    EXPECT_EQ(FaultMessage([&] { readOnly.At(0); }), "Bereichsüberschreitung");
    for (int line = 0; line < MemoryList::kMaxLines; ++line) {
        memory.Append({{static_cast<Extended>(line), 0, 0, 0}, "Z", ""});
    }
    for (int index : {0, 100}) {
        EXPECT_EQ(memory.At(index).Value.Re(), index);
    }
    for (int index : {-1, 101}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(FaultMessage([&] { memory.At(index); }), "Bereichsüberschreitung");
        EXPECT_EQ(FaultMessage([&] { readOnly.At(index); }), "Bereichsüberschreitung");
    }
    // With 101 lines held, a further append must raise the fault and leave the count as it was.
    EXPECT_EQ(FaultMessage([&] { memory.Append({}); }), "Bereichsüberschreitung");
    EXPECT_EQ(memory.Count(), 101);

    // Cleared, a line that was there is beyond the list.
    memory.Clear();
    EXPECT_EQ(FaultMessage([&] { memory.At(0); }), "Bereichsüberschreitung");
}

}  // namespace
}  // namespace phasomat::calc
