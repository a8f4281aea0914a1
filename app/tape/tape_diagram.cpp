// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_diagram.h"

#include "calc/diagram/diagram_content.h"

using phasomat::calc::LineState;
using phasomat::diagram::ResultState;

// Draws one tape line by giving the calculator's diagram a state made up for it, with only the
// separator and the line's value set and both operand labels left empty.
phasomat::diagram::DiagramInput TapeLineDiagram(const phasomat::calc::TapeLine& line,
                                                const std::string& decimalSeparator) {
    phasomat::calc::CalculatorState alone;
    alone.DecimalSeparator = decimalSeparator;
    alone.ResultValue = line.Value;
    // A state that is neither Valid nor Failed becomes None; the value and the texts are passed on
    // all the same.
    const ResultState status = line.State == LineState::Valid    ? ResultState::Valid
                               : line.State == LineState::Failed ? ResultState::Failed
                                                                 : ResultState::None;
    // Not the operation group's result: no construction is drawn.
    return phasomat::diagram::DiagramContent(
        alone, {.Operand1 = {}, .Operand2 = {}, .Result = {line.ExponentialText, line.AngleText}},
        status, false);
}
