// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/input_history.h"

#include <utility>

namespace phasomat::calc {

// shown_ reads inputs_, which is declared and therefore filled first, so browsing starts past the
// newest input.
InputHistory::InputHistory(std::vector<std::string> inputs)
    : inputs_(std::move(inputs)), shown_(inputs_.size()) {}

void InputHistory::Record(std::string input) {
    if (inputs_.empty() || inputs_.back() != input)
        inputs_.push_back(std::move(input));
    shown_ = inputs_.size();
    draft_.clear();
}

std::optional<std::string> InputHistory::Older(std::string_view current) {
    if (shown_ == 0)
        return std::nullopt;
    // The first step up saves the typed line; saving again later would overwrite it with a
    // recalled input.
    if (shown_ == inputs_.size())
        draft_ = std::string(current);
    return inputs_[--shown_];
}

std::optional<std::string> InputHistory::Newer() {
    if (shown_ == inputs_.size())
        return std::nullopt;
    ++shown_;
    // With two inputs, stepping from 1 to 2 returns the draft.
    return shown_ == inputs_.size() ? draft_ : inputs_[shown_];
}

}  // namespace phasomat::calc
