// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagram/diagram_content.h"

#include <optional>

#include "calc/diagram/layout.h"
#include "core/extended_to_double.h"

namespace phasomat::diagram {
namespace {

// Only the components are scaled by the shift: an angle in degrees does not depend on the power of
// ten taken out. The texts go through unscaled, as the caller gives them.
Phasor PhasorOf(const calc::Phasor& value, const ShownText& text, int shift) {
    return {.Re = ToDouble(value.Re(), shift),
            .Im = ToDouble(value.Im(), shift),
            .PhiDegrees = ToDouble(value.Phi()),
            .Text = text.Text,
            .AngleText = text.Angle};
}

// The order of the tests matters. Without a written text there is no result, whatever the flags
// say, and a failure outranks staleness: a failed result stays Failed after an operand changes,
// whereas ResultFieldColour turns to stale first.
ResultState ResultStateOf(const calc::CalculatorState& state) {
    if (state.ResultFieldTexts.Exponential.empty())
        return ResultState::None;
    if (state.CalcFailed)
        return ResultState::Failed;
    return state.ResultStale ? ResultState::Stale : ResultState::Valid;
}

// The indexes match those Calculate works by; any other one draws no construction.
Construction ConstructionOf(std::int32_t operatorIndex) {
    switch (operatorIndex) {
        case 0:
            return Construction::Sum;
        case 1:
            return Construction::Difference;
        case 2:
            return Construction::Product;
        case 3:
            return Construction::Quotient;
    }
    return Construction::None;
}

std::string OperandWords(const char* name, const std::string& text) {
    return std::string(name) + (text.empty() ? ": leer" : ": " + text);
}

std::string ResultWords(const DiagramInput& input) {
    switch (input.Status) {
        case ResultState::None:
            return "noch kein Ergebnis";
        case ResultState::Valid:
            return "Ergebnis gültig: " + input.Result.Text;
        case ResultState::Stale:
            return "Ergebnis veraltet: " + input.Result.Text;
        case ResultState::Failed:
            return "Ergebnis: Fehler!";
    }
    return {};
}

// Each text brings its own leading "; ", so that None adds nothing to the description, not even a
// separator.
std::string ConstructionWords(const DiagramInput& input) {
    // A failed or absent result has no arc to speak of, so product and quotient then name the
    // operands' arcs only.
    const bool result = input.Status == ResultState::Valid || input.Status == ResultState::Stale;
    switch (input.Construct) {
        case Construction::None:
            return {};
        case Construction::Sum:
            return "; Operand 2 an der Spitze von Operand 1 angetragen";
        case Construction::Difference:
            return "; negierter Operand 2 an der Spitze von Operand 1 angetragen";
        case Construction::Product:
        case Construction::Quotient:
            return result ? "; Winkelbögen der Operanden und des Ergebnisses"
                          : "; Winkelbögen der Operanden";
    }
    return {};
}

}  // namespace

// The values come from the state, but the texts and the status from the caller; the status decides
// whether the result has a say in the common scale.
DiagramInput DiagramContent(const calc::CalculatorState& state, const ShownTexts& texts,
                            ResultState status, bool resultOfChosenOperation) {
    const bool resultShown = status == ResultState::Valid || status == ResultState::Stale;
    // The leading digit of the largest component sets the power of ten taken out.
    std::optional<int> shift;
    const auto consider = [&](Extended x) {
        // Zero has no leading digit. The shift starts empty rather than at 0 so that small values
        // count: 0.02 alone gives -2, and 0.02 with 300 gives 2.
        if (x != 0) {
            const int exponent = DecimalExponent(x);
            shift = shift ? std::max(*shift, exponent) : exponent;
        }
    };
    for (const calc::Phasor* value : {&state.Operand1, &state.Operand2}) {
        consider(value->Re());
        consider(value->Im());
    }
    if (resultShown) {
        consider(state.ResultValue.Re());
        consider(state.ResultValue.Im());
    }

    DiagramInput input;
    // With every considered component zero the shift is 0.
    input.Shift = shift.value_or(0);
    // One shift for all three phasors keeps their lengths comparable.
    input.Operand1 = PhasorOf(state.Operand1, texts.Operand1, input.Shift);
    input.Operand2 = PhasorOf(state.Operand2, texts.Operand2, input.Shift);
    input.Result = PhasorOf(state.ResultValue, texts.Result, input.Shift);
    input.Status = status;
    // Without a result the chosen operation can be drawn from the operands alone. Once there is
    // one, even a failed one, the construction appears only if that result belongs to the chosen
    // operation.
    const bool ownResult = status == ResultState::None || resultOfChosenOperation;
    input.Construct = ownResult ? ConstructionOf(state.OperatorIndex) : Construction::None;
    input.DecimalSeparator = state.DecimalSeparator;
    return input;
}

DiagramInput DiagramContent(const calc::CalculatorState& state, bool resultOfChosenOperation) {
    // The exponential texts are taken, the same field by which ResultStateOf tells whether a
    // result was written.
    const ShownTexts texts{{state.Operand1Texts.Exponential, state.Operand1Texts.Angle},
                           {state.Operand2Texts.Exponential, state.Operand2Texts.Angle},
                           {state.ResultFieldTexts.Exponential, state.ResultFieldTexts.Angle}};
    return DiagramContent(state, texts, ResultStateOf(state), resultOfChosenOperation);
}

// Built from the input alone, so the words follow the same status, texts and construction as the
// diagram. The grid step is found from the scaled values, hence the shift handed to StepText with
// it.
std::string DescribeDiagram(const DiagramInput& input) {
    return OperandWords("Operand 1", input.Operand1.Text) + "; " +
           OperandWords("Operand 2", input.Operand2.Text) + "; " + ResultWords(input) +
           ConstructionWords(input) + "; Kreisabstand " +
           StepText(GridStep(input), input.Shift, input.DecimalSeparator);
}

}  // namespace phasomat::diagram
