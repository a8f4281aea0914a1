// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// One line of the memory list as it is kept between runs and exported: the text exactly as
// shown, label tail included, and the entry of `Memory` behind it.
struct SavedLine {
    std::string Text;
    ComplexValue Value;
};

// The list's lines with their entries; `lineTexts` are the lines the window shows.
std::vector<SavedLine> SavedLines(const CalculatorState& state,
                                  const std::vector<std::string>& lineTexts);

// Puts the values of restored lines into the entries behind them; the window shows the texts.
// At most 101 lines, or the range fault is raised.
void RestoreEntries(CalculatorState& state, const std::vector<SavedLine>& lines);

}  // namespace phasomat::calc
