// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculator_state.h"

#include <gtest/gtest.h>

#include "calculator_test_support.h"

namespace phasomat::calc {
namespace {

TEST(CalculatorState, StartsAtZeroAndWindowCreationSetsOnlyPatternAndOperator) {
    CalculatorState state;
    EXPECT_EQ(state.NormalFormat, "");
    for (const Phasor* slot : {&state.InputValue, &state.Operand1, &state.Operand2,
                               &state.ResultValue, &state.ResultShown}) {
        ExpectSameValue(*slot, {});
    }
    state.OperatorIndex = 3;
    state.DisplayMode = 2;
    state.CalcFailed = true;

    InitialiseOnWindowCreation(state);

    EXPECT_EQ(state.NormalFormat, "0.0#####");
    EXPECT_EQ(state.OperatorIndex, 0);
    EXPECT_EQ(state.DisplayMode, 2);
    EXPECT_TRUE(state.CalcFailed);
}

TEST(MemoryTable, AccessesOnlyIndexesZeroTo100) {
    MemoryTable memory;
    for (int index : {0, 100}) {
        ExpectSameValue(memory.Entry(index), {});
    }
    const MemoryTable& readOnly = memory;
    for (int index : {-1, 101}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(FaultMessage([&] { memory.Entry(index); }), "Bereichsüberschreitung");
        EXPECT_EQ(FaultMessage([&] { readOnly.Entry(index); }), "Bereichsüberschreitung");
    }
}

}  // namespace
}  // namespace phasomat::calc
