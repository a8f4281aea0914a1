// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "calc/expression/evaluator.h"
#include "calc/expression/syntax_tree.h"

namespace phasomat::calc {

inline constexpr std::size_t kMaxUnknowns = 12;
// Fewer sure digits than this are warned of.
inline constexpr int kWarnedDigits = 6;

struct SolveOutcome {
    LineState State = LineState::Valid;
    std::vector<std::string> Names;  // the unknowns
    std::vector<Phasor> Values;      // theirs, when Valid
    InputRefusal Problem;            // when Refused
    bool RefusesInput = false;       // the typed line is not taken
    int SureDigits = 19;
    Extended LargestResidual = 0;  // |b - A·x| of an equation, the values put in
    std::size_t ResidualEquation = 0;
};

// Solves the equations of a solve line for `unknowns` (in the order of their first use),
// every other name taken from `names`. Refuses (naming the unknown and its column) a system
// that is not linear in them, and one with not as many equations as unknowns or more than
// kMaxUnknowns of them; a system without unique solution is refused too, one whose condition
// leaves fewer than kWarnedDigits sure digits is solved and says how many are.
SolveOutcome SolveLine(const ParsedLine& line, const std::vector<std::string>& unknowns,
                       const NameResolver& names);

}  // namespace phasomat::calc
