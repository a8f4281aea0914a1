// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/saved_list.h"

namespace phasomat::calc {

std::vector<SavedLine> SavedLines(const CalculatorState& state,
                                  const std::vector<std::string>& lineTexts) {
    std::vector<SavedLine> lines;
    lines.reserve(lineTexts.size());
    for (const std::string& text : lineTexts) {
        lines.push_back({text, state.Memory.Entry(static_cast<int>(lines.size()))});
    }
    return lines;
}

void RestoreEntries(CalculatorState& state, const std::vector<SavedLine>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        state.Memory.Entry(static_cast<int>(i)) = lines[i].Value;
    }
}

}  // namespace phasomat::calc
