// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "calc/expression/syntax_tree.h"
#include "calc/expression/tape.h"
#include "calc/phasor/number_style.h"
#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// What a name stands for on a line: its value, or why it has none.
struct NameValue {
    const Phasor* Value = nullptr;
    std::string Problem;        // German, without the column
    bool RefusesInput = false;  // unknown or defined later: the typed line is not taken
};
using NameResolver = std::function<NameValue(std::string_view name)>;

// The outcome of one line.
struct Evaluation {
    LineState State = LineState::Valid;
    Phasor Value;               // zero unless Valid
    InputRefusal Problem;       // when Refused
    bool RefusesInput = false;  // the problem is a name the typed line must not use
};

// Computes once, in both forms, every largest part of a read line that uses no name, so that
// recalculating the line repeats only the steps that depend on names. The values are those
// the evaluation would compute; a part that fails is left to the evaluation, which shows why.
void FoldConstants(Node& node);

// Evaluates lines with the calculator's own operations, so that every step is the one "=" or
// the menu "Rechnen" takes for the same operands.
Evaluation Evaluate(const Node& expression, const NameResolver& names);
// The line takes the outcome, its value completed and its texts the tape's own (see
// tape_number_text.h), written in `style`; a fault while writing makes the line refused.
void WriteOutcome(const Evaluation& evaluation, const NumberStyle& style, TapeLine& line);

}  // namespace phasomat::calc
