// SPDX-License-Identifier: GPL-3.0-or-later
// A typed line gives, bit for bit and as the tape writes it, what the window gives for the same
// operands and operation: random operands typed into an input group and dropped on the
// operand fields, then "=" or the menu "Rechnen", against the same operands on the tape.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <variant>

#include "calc/calculation.h"
#include "calc/expression/tape.h"
#include "calc/expression/tape_number_text.h"
#include "calc/input_group.h"
#include "calc/operand_loading.h"
#include "calc/phasor/phasor_operations.h"
#include "core/extended_bits.h"
#include "core/fault.h"
#include "core/round_trip_text.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

// An operand as typed into one input group: "First +j Second" or "First∠Second".
struct Operand {
    bool Polar = false;
    std::string First;
    std::string Second;
};

std::string Typed(const Operand& operand) {
    return operand.First + (operand.Polar ? "∠" : " +j ") + operand.Second;
}

class RandomOperands {
public:
    RandomOperands(std::uint64_t seed, std::string separator)
        : random_(seed), separator_(std::move(separator)) {}

    Operand Next() {
        Operand operand;
        operand.Polar = Chance(2);
        if (operand.Polar) {
            operand.First = Text(std::abs(Number()));
            operand.Second = Text(std::uniform_real_distribution<double>(-720, 720)(random_));
        } else {
            operand.First = Chance(8) ? Text(0) : Text(Number());
            operand.Second = Chance(8) ? Text(0) : Text(Number());
        }
        return operand;
    }

    // The negative of a component operand, so that sums and parallel connections meet zero.
    // A zero stays as it is: "-0" typed is -0 in a field but 0 - 0 on the tape.
    Operand Opposite(const Operand& operand) {
        if (operand.Polar)
            return Next();
        const auto negated = [&](const std::string& text) {
            Extended value = 0;
            StrToZahl(text, value);
            return value == 0 ? text : RoundTripText(-value, separator_);
        };
        return {false, negated(operand.First), negated(operand.Second)};
    }

    bool Chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random_) == 1; }

private:
    double Number() {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random_);
        return mantissa * std::pow(10.0, std::uniform_int_distribution<int>(-30, 30)(random_));
    }
    std::string Text(double value) const { return RoundTripText(Extended(value), separator_); }

    std::mt19937_64 random_;
    std::string separator_;
};

struct Step {
    const char* Typed;  // with A and B
    std::variant<std::int32_t, Operation> WindowOperation;
};

const Step kSteps[] = {
    {"A + B", 0},
    {"A - B", 1},
    {"A * B", 2},
    {"A / B", 3},
    {"A ∥ B", Operation::Parallel},
    {"-A", Operation::Negation},
    {"konj(A)", Operation::Conjugate},
    {"wurzel(A)", Operation::SquareRoot},
    {"A^2", Operation::Square},
    {"A^-1", Operation::Reciprocal},
};

void DropOnOperand(CalculatorState& state, const Operand& operand, bool first) {
    const InputGroupTexts texts{operand.First, "+", operand.Second};
    if (operand.Polar) {
        StartDragExponentialGroup(state, texts);
        LoadOperand(state,
                    first ? OperandField::Operand1Exponential : OperandField::Operand2Exponential,
                    DragSource::ExponentialInputBetrag, -1);
    } else {
        StartDragComponentGroup(state, texts);
        LoadOperand(state,
                    first ? OperandField::Operand1Component : OperandField::Operand2Component,
                    DragSource::ComponentInputReal, -1);
    }
}

// The window: both operands dropped, the operation run, the result fields read; or the
// message of the error box.
struct WindowOutcome {
    std::string Fault;
    bool Failed = false;
    Phasor Value;
    std::string Component;
    std::string Exponential;
};

WindowOutcome InWindow(int displayMode, const std::string& separator, const Operand& a,
                       const Operand& b, const Step& step) {
    CalculatorState state;
    InitialiseOnWindowCreation(state);
    state.DisplayMode = displayMode;
    state.DecimalSeparator = separator;
    WindowOutcome outcome;
    try {
        DropOnOperand(state, a, true);
        DropOnOperand(state, b, false);
        if (const auto* index = std::get_if<std::int32_t>(&step.WindowOperation)) {
            state.OperatorIndex = *index;
            Calculate(state);
        } else {
            Calculate(state, std::get<Operation>(step.WindowOperation));
        }
        outcome.Failed = state.CalcFailed;
        outcome.Value = state.ResultValue;
        outcome.Component = ResultText(state, ResultField::Component);
        outcome.Exponential = ResultText(state, ResultField::ShownExponential);
    } catch (const Fault& fault) {
        outcome.Fault = fault.what();
    }
    return outcome;
}

void ExpectAgreement(const TapeLine& line, const WindowOutcome& window, const NumberStyle& style) {
    if (!window.Fault.empty()) {
        EXPECT_EQ(line.State, LineState::Refused);
        EXPECT_EQ(line.Message.substr(0, window.Fault.size()), window.Fault);
        return;
    }
    EXPECT_EQ(line.State, window.Failed ? LineState::Failed : LineState::Valid) << line.Message;
    // The tape writes the window's result in its own texts, which keep more digits, with every
    // angle brought into -180..180 where the window's third field corrects it only once.
    if (window.Failed) {
        EXPECT_EQ(line.ComponentText, window.Component);
        EXPECT_EQ(line.ExponentialText, window.Exponential);
    } else {
        EXPECT_EQ(line.ComponentText, TapeComponentText(style, window.Value));
        EXPECT_EQ(line.ExponentialText,
                  TapeExponentialText(style, window.Value.Betrag(),
                                      AngleWithinHalfTurn(window.Value.Phi())));
    }
    EXPECT_EQ(BitsOf(line.Value.Re()), BitsOf(window.Value.Re()));
    EXPECT_EQ(BitsOf(line.Value.Im()), BitsOf(window.Value.Im()));
    EXPECT_EQ(BitsOf(line.Value.Betrag()), BitsOf(window.Value.Betrag()));
    EXPECT_EQ(BitsOf(line.Value.Phi()), BitsOf(window.Value.Phi()));
}

class TapeAgreesWithWindow : public ::testing::TestWithParam<std::tuple<int, const char*>> {};

TEST_P(TapeAgreesWithWindow, ForRandomOperandsInEveryOperation) {
    const auto [displayMode, separator] = GetParam();
    RandomOperands operands(20261216 + displayMode, separator);
    TapeContext context;
    context.Style.Kind = static_cast<DisplayKind>(displayMode);
    context.Style.DecimalSeparator = separator;
    for (int pair = 0; pair < 150; ++pair) {
        const Operand a = operands.Next();
        const Operand b = operands.Chance(6) ? operands.Opposite(a) : operands.Next();
        Tape tape(context);
        ASSERT_FALSE(tape.Append("A = " + Typed(a))) << Typed(a);
        ASSERT_FALSE(tape.Append("B = " + Typed(b))) << Typed(b);
        for (const Step& step : kSteps) {
            SCOPED_TRACE(std::string(step.Typed) + " with A = " + Typed(a) + ", B = " + Typed(b));
            ASSERT_FALSE(tape.Append(step.Typed));
            ExpectAgreement(tape.Lines().back(), InWindow(displayMode, separator, a, b, step),
                            context.Style);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDisplayKind, TapeAgreesWithWindow,
                         ::testing::Combine(::testing::Values(0, 1, 2),
                                            ::testing::Values(",", ".")));

}  // namespace
}  // namespace phasomat::calc
