// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/calculator_state.h"
#include "calc/diagram/diagram_input.h"

namespace phasomat::diagram {

// An exponential text an arrow is labelled with, as its field shows it, and the angle's
// number in it.
struct ShownText {
    std::string Text;
    std::string Angle;
};
struct ShownTexts {
    ShownText Operand1;  // Expotential_txt1
    ShownText Operand2;  // Expotential_txt2
    ShownText Result;    // Expotential_AusTxt1, with the angle as computed
};

// What the picture shows of the calculator: the operands and the result with one power of
// ten taken out of all of them, so that any Extended fits a double. The construction is the
// chosen operation's, unless the result shown came from another operation.
DiagramInput DiagramContent(const calc::CalculatorState& state, const ShownTexts& texts,
                            ResultState status, bool resultOfChosenOperation);

// The same from the calculator's own record of what its fields show and of its result's
// state: nothing before the first "=", and a failed result stays failed when a later change
// makes it stale.
DiagramInput DiagramContent(const calc::CalculatorState& state, bool resultOfChosenOperation);

// The picture in words, for screen readers.
std::string DescribeDiagram(const DiagramInput& input);

}  // namespace phasomat::diagram
