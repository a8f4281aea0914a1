// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/saved_list.h"

namespace phasomat::calc {

// Converts between the state's parallel lists and joined lines, where the shared index alone ties
// text i to entry i of Memory.
std::vector<SavedLine> SavedLines(const CalculatorState& state) {
    std::vector<SavedLine> lines;
    lines.reserve(state.MemoryLines.size());
    for (const std::string& text : state.MemoryLines) {
        // The size before the push is the index of the current line: 0 for the first text.
        lines.push_back({text, state.Memory.Entry(static_cast<int>(lines.size()))});
    }
    return lines;
}

void RestoreMemoryList(CalculatorState& state, const std::vector<SavedLine>& lines) {
    if (!lines.empty()) {
        state.Memory.Entry(static_cast<int>(lines.size()) - 1);  // the range test, first
    }
    // Only the texts are cleared; entries behind the last restored line keep their old values.
    state.MemoryLines.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        state.Memory.Entry(static_cast<int>(i)) = lines[i].Value;
        state.MemoryLines.push_back(lines[i].Text);
    }
}

}  // namespace phasomat::calc
