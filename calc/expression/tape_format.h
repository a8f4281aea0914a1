// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression/parser.h"
#include "calc/expression/tape.h"

namespace phasomat::calc {

// The saved tape is UTF-8 JSON: the format's version first, then the lines, each with its
// input and the name it assigns (for people; the input decides). Results are not kept: they
// are recalculated when the tape is loaded.
inline constexpr int kSavedTapeVersion = 1;
// A line holds at most 1000 characters of at most four bytes each.
inline constexpr std::size_t kMaxSavedInputBytes = 4000;
// The longest tape as the writer writes it, and a larger file is refused unread: each of its
// lines one character longer than the grammar takes (as the input line lets it be typed), the
// name no longer than the input, each character in JSON's longest form (a control character
// as \u00XX; UTF-8 takes at most four), and the indented members around them.
inline constexpr std::size_t kMaxSavedJsonCharacterBytes = 6;
inline constexpr std::size_t kMaxSavedTapeLineBytes =
    2 * (kMaxLineCharacters + 1) * kMaxSavedJsonCharacterBytes + 256;
inline constexpr std::size_t kMaxSavedTapeBytes = kMaxTapeLines * kMaxSavedTapeLineBytes + 256;
// Per line an object and its two texts, and the document around them; twice that, so that a
// tape a little too long is still told as such.
inline constexpr std::size_t kMaxSavedTapeValues = 2 * (3 * kMaxTapeLines + 3);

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
