// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/input_group.h"

#include <optional>

#include "calc/value_completion.h"
#include "core/fault.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

struct NumberPair {
    Extended First;
    Extended Second;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == text.npos;
}

// Both number fields are read before anything is assigned: a text that is no number keeps
// InputValue as the last good drag left it and marks the group, so that its drop refuses
// instead of using a half-read number. Empty and blank fields count as 0.
std::optional<NumberPair> ReadNumbers(CalculatorState& state, const InputGroupTexts& texts) {
    NumberPair numbers{};
    const bool firstIsNumber = StrToZahl(texts.First, numbers.First);
    const bool secondIsNumber = StrToZahl(texts.Second, numbers.Second);
    for (const auto& [isNumber, text] :
         {std::pair{firstIsNumber, texts.First}, std::pair{secondIsNumber, texts.Second}}) {
        if (!isNumber && !IsBlank(text)) {
            state.RejectedInputText = std::string(text);
            return std::nullopt;
        }
    }
    state.RejectedInputText.reset();
    return numbers;
}

// Only an exact "-" negates; "+", an empty field and anything else count as positive.
Extended WithSign(Extended x, std::string_view sign) {
    return sign == "-" ? checked::Mul(x, -1) : x;
}

}  // namespace

void StartDragComponentGroup(CalculatorState& state, const InputGroupTexts& texts) {
    const std::optional<NumberPair> numbers = ReadNumbers(state, texts);
    if (!numbers)
        return;
    ComplexValue& value = state.InputValue;
    value.Re = numbers->First;
    value.Im = WithSign(numbers->Second, texts.Sign);
    CompleteFromComponents(state.Register, value);
}

void StartDragExponentialGroup(CalculatorState& state, const InputGroupTexts& texts) {
    const std::optional<NumberPair> numbers = ReadNumbers(state, texts);
    if (!numbers)
        return;
    ComplexValue& value = state.InputValue;
    value.Betrag = numbers->First;
    value.Phi = WithSign(numbers->Second, texts.Sign);
    CompleteFromExponential(state.Register, value);
}

const ComplexValue& DraggedInput(const CalculatorState& state) {
    if (state.RejectedInputText)
        throw InvalidNumberFault(*state.RejectedInputText);
    return state.InputValue;
}

void ClearInputComponent(CalculatorState& state, InputComponent component) {
    ComplexValue& value = state.InputValue;
    switch (component) {
        case InputComponent::Re:
            value.Re = 0;
            break;
        case InputComponent::Im:
            value.Im = 0;
            break;
        case InputComponent::Betrag:
            value.Betrag = 0;
            break;
        case InputComponent::Phi:
            value.Phi = 0;
            break;
    }
}

}  // namespace phasomat::calc
