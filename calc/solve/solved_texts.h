// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/expression/tape.h"
#include "calc/phasor/number_style.h"
#include "calc/solve/solve_line.h"

namespace phasomat::calc {

// The solve line takes the outcome: each unknown's texts those a line with its value shows,
// the line's own those of the first unknown, the warning and the residual in words.
void WriteSolveOutcome(const SolveOutcome& outcome, const NumberStyle& style, TapeLine& line);

}  // namespace phasomat::calc
