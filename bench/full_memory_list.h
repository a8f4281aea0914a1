// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/memory_list.h"

namespace phasomat::bench {

// A full memory list as a user fills it: 101 values stored from the inputs, each labelled.
inline std::vector<calc::MemoryRecord> FullMemoryList() {
    calc::CalculatorState state;
    calc::InitialiseOnWindowCreation(state);
    for (int i = 0; i < calc::MemoryList::kMaxLines; ++i) {
        const Extended real = checked::Add(i, 0.5);
        const calc::Phasor value = calc::Phasor::FromComponents(real, 30 - i).Completed();
        // Appended piece by piece: GCC 12 warns falsely about "Z" + std::string at -O3.
        std::string label = "Z";
        label.append(std::to_string(i + 1)).append("  Motor").append(std::to_string(i + 1));
        state.Memory.Append({value, calc::MemoryLineText(state, value), label});
    }
    return state.Memory.Records();
}

}  // namespace phasomat::bench
