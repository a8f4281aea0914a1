// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/calculator_state.h"
#include "calc/expression/syntax_tree.h"
#include "calc/expression/tape.h"

namespace phasomat::calc {

// What a name stands for on a line: its value, or why it has none.
struct NameValue {
    const ComplexValue* Value = nullptr;
    std::string Problem;        // German, without the column
    bool RefusesInput = false;  // unknown or defined later: the typed line is not taken
};
using NameResolver = std::function<NameValue(std::string_view name)>;

// The outcome of one line.
struct Evaluation {
    LineState State = LineState::Valid;
    ComplexValue Value;         // zero unless Valid
    InputRefusal Problem;       // when Refused
    bool RefusesInput = false;  // the problem is a name the typed line must not use
};

// Completes every number of a read line once, so that recalculating the line repeats only
// its operations. The values are those the evaluation would compute.
void CompleteLiterals(Node& node);

// Evaluates lines with the calculator's own operations on a scratch state of its own, so
// that every step is the one "=" or the menu "Rechnen" takes for the same operands.
class Evaluator {
public:
    explicit Evaluator(const TapeContext& context);

    Evaluation Evaluate(const Node& expression, const NameResolver& names);
    // The result fields' texts for the outcome, written in the context's display kind; a
    // fault while writing makes the line refused.
    void WriteTexts(Evaluation& evaluation, TapeLine& line);

private:
    CalculatorState state_;
};

}  // namespace phasomat::calc
