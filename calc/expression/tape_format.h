// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression/tape.h"

namespace phasomat::calc {

// The saved tape is UTF-8 JSON: the format's version first, then the lines, each with its
// input and the name it assigns (for people; the input decides). Results are not kept: they
// are recalculated when the tape is loaded.
inline constexpr int kSavedTapeVersion = 1;
// A line holds at most 1000 characters of at most four bytes each.
inline constexpr std::size_t kMaxSavedInputBytes = 4000;

std::string WriteSavedTape(const Tape& tape);

// The inputs of a saved tape, or why the text is none (German, to be shown to the user).
struct SavedTapeReading {
    std::vector<std::string> Inputs;
    std::string Problem;  // empty when the text was read
};
SavedTapeReading ReadSavedTape(std::string_view text);

// "Als Text exportieren…": per line its input, its echo and both result forms (or its
// message), UTF-8 with "\n" line ends.
std::string TapeAsText(const Tape& tape);

}  // namespace phasomat::calc
