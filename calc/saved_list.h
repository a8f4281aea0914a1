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
    Phasor Value;
};

// The memory list's lines with their entries.
std::vector<SavedLine> SavedLines(const CalculatorState& state);

// Makes restored lines the memory list: their texts and the values in the entries behind
// them. At most 101 lines, or the range fault is raised before anything changes.
void RestoreMemoryList(CalculatorState& state, const std::vector<SavedLine>& lines);

}  // namespace phasomat::calc
