// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/memory_list.h"
#include "calc/saved_list.h"

namespace phasomat::bench {

// A full memory list as a user fills it: 101 values stored from the inputs, each labelled.
inline std::vector<calc::SavedLine> FullMemoryList() {
    calc::CalculatorState state;
    calc::InitialiseOnWindowCreation(state);
    std::vector<calc::SavedLine> lines;
    for (int i = 0; i < calc::MemoryTable::kEntries; ++i) {
        calc::Phasor& entry = state.Memory.Entry(i);
        const Extended real = checked::Add(i, 0.5);
        entry = calc::Phasor::FromComponents(real, 30 - i).Completed();
        const std::string label = "Z" + std::to_string(i + 1) + "  Motor" + std::to_string(i + 1);
        lines.push_back({calc::LabelledLine(calc::MemoryLineText(state, i), label), entry});
    }
    return lines;
}

}  // namespace phasomat::bench
