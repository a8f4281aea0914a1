// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/input_group.h"

#include <optional>

#include "calc/phasor/phasor_operations.h"
#include "calc/slot_update.h"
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
    UpdateSlot(state.InputValue,
               MadeFromComponents(numbers->First, WithSign(numbers->Second, texts.Sign)));
}

void StartDragExponentialGroup(CalculatorState& state, const InputGroupTexts& texts) {
    const std::optional<NumberPair> numbers = ReadNumbers(state, texts);
    if (!numbers)
        return;
    UpdateSlot(state.InputValue,
               MadeFromExponential(numbers->First, WithSign(numbers->Second, texts.Sign)));
}

const Phasor& DraggedInput(const CalculatorState& state) {
    if (state.RejectedInputText)
        throw InvalidNumberFault(*state.RejectedInputText);
    return state.InputValue;
}

void ClearInputComponent(CalculatorState& state, InputComponent component) {
    Phasor& value = state.InputValue;
    const auto zeroIf = [&](InputComponent zeroed, Extended x) {
        return component == zeroed ? Extended(0) : x;
    };
    value = {zeroIf(InputComponent::Re, value.Re()), zeroIf(InputComponent::Im, value.Im()),
             zeroIf(InputComponent::Betrag, value.Betrag()),
             zeroIf(InputComponent::Phi, value.Phi())};
}

}  // namespace phasomat::calc
