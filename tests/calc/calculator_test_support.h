// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/calculator_state.h"
#include "calc/input_group.h"
#include "calc/operand_loading.h"
#include "core/fault.h"

namespace phasomat::calc {

// The items of the radio group "Operator", as OperatorIndex holds them.
inline constexpr std::int32_t kPlus = 0;
inline constexpr std::int32_t kMinus = 1;
inline constexpr std::int32_t kTimes = 2;
inline constexpr std::int32_t kDivide = 3;

// The texts of one input group and the field a drag of it starts from.
struct InputDrag {
    DragSource Source;
    InputGroupTexts Texts;
};

inline InputDrag ComponentInput(std::string_view re, std::string_view sign, std::string_view im) {
    return {DragSource::ComponentInputReal, {re, sign, im}};
}

inline InputDrag ExponentialInput(std::string_view betrag, std::string_view sign,
                                  std::string_view phi) {
    return {DragSource::ExponentialInputBetrag, {betrag, sign, phi}};
}

// The message of the fault `action` raises, or "no fault".
template <typename Action>
std::string FaultMessage(Action&& action) {
    try {
        action();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

inline ::testing::AssertionResult Near(Extended actual, Extended expected, Extended tolerance) {
    if (Abs(checked::Sub(actual, expected)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected;
}

inline void ExpectNearValue(const Phasor& actual, const Phasor& expected, Extended tolerance) {
    EXPECT_TRUE(Near(actual.Re(), expected.Re(), tolerance));
    EXPECT_TRUE(Near(actual.Im(), expected.Im(), tolerance));
    EXPECT_TRUE(Near(actual.Betrag(), expected.Betrag(), tolerance));
    EXPECT_TRUE(Near(actual.Phi(), expected.Phi(), tolerance));
}

inline void ExpectSameValue(const Phasor& actual, const Phasor& expected) {
    EXPECT_EQ(actual.Re(), expected.Re());
    EXPECT_EQ(actual.Im(), expected.Im());
    EXPECT_EQ(actual.Betrag(), expected.Betrag());
    EXPECT_EQ(actual.Phi(), expected.Phi());
}

// The calculator as the window drives it right after its creation, on a German system.
class CalculatorTest : public ::testing::Test {
protected:
    CalculatorTest() { InitialiseOnWindowCreation(state); }

    void StartDrag(const InputDrag& drag) {
        if (ClassifySource(drag.Source) == SourceKind::ComponentInputGroup) {
            StartDragComponentGroup(state, drag.Texts);
        } else {
            StartDragExponentialGroup(state, drag.Texts);
        }
    }

    // A drag from an input group released over an operand field.
    void Load(OperandField target, const InputDrag& drag) {
        StartDrag(drag);
        LoadOperand(state, target, drag.Source, -1);
    }

    // Operand 1 dropped on its component field, operand 2 on its exponential field, then "=".
    void Compute(const InputDrag& first, std::int32_t operatorIndex, const InputDrag& second) {
        Load(OperandField::Operand1Component, first);
        Load(OperandField::Operand2Exponential, second);
        state.OperatorIndex = operatorIndex;
        Calculate(state);
    }

    std::array<std::string, 3> ResultTexts() const {
        std::array<std::string, 3> texts;
        for (int i = 0; i < 3; ++i)
            texts[i] = ResultText(state, kResultFieldsInWritingOrder[i]);
        return texts;
    }

    CalculatorState state;
};

}  // namespace phasomat::calc
