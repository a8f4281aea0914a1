// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/calculator_state.h"
#include "calc/diagram/diagram_input.h"

namespace phasomat::diagram {

// The exponential texts the arrows are labelled with, exactly as their fields show them.
struct ShownTexts {
    std::string Operand1;  // Expotential_txt1
    std::string Operand2;  // Expotential_txt2
    std::string Result;    // Expotential_AusTxt1, with the angle as computed
};

// What the picture shows of the calculator: the operands and the result with one power of
// ten taken out of all of them, so that any Extended fits a double. The construction is the
// chosen operation's, unless the result shown came from another operation.
DiagramInput DiagramContent(const calc::CalculatorState& state, const ShownTexts& texts,
                            ResultState status, bool resultOfChosenOperation);

// The picture in words, for screen readers.
std::string DescribeDiagram(const DiagramInput& input);

}  // namespace phasomat::diagram
