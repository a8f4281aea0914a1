// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace phasomat::calc {

// Up and Down in the input line: earlier inputs, newest first. The line being typed when
// browsing starts comes back after the newest.
class InputHistory {
public:
    InputHistory() = default;
    explicit InputHistory(std::vector<std::string> inputs);

    // An input taken with Return; a repeat of the newest is kept once. Ends browsing.
    void Record(std::string input);
    // Up: the next older input, or nothing at the oldest. `current` is the line as it stands.
    std::optional<std::string> Older(std::string_view current);
    // Down: the next newer input, past the newest the line as it was; nothing when not
    // browsing.
    std::optional<std::string> Newer();

private:
    std::vector<std::string> inputs_;
    std::size_t shown_ = 0;  // inputs_.size() when not browsing
    std::string draft_;
};

}  // namespace phasomat::calc
