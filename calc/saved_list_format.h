// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// The saved memory list is UTF-8 JSON: the format's version first, then the lines, each with
// its text, its label and the four values. A value is kept as its exact 80-bit pattern (sign
// and exponent, a colon, the significand, in hexadecimal) with a decimal of 21 digits beside
// it for people; the two must agree.
inline constexpr int kSavedListVersion = 1;

// An edit field holds at most 32767 UTF-16 code units, each at most three bytes of UTF-8; a
// line adds its value text and the label marker to one label.
inline constexpr std::size_t kMaxLabelBytes = 3 * 32767;
inline constexpr std::size_t kMaxLineBytes = kMaxLabelBytes + 512;
// What the longest possible list takes when JSON escapes every byte of its texts as \u00XX;
// a longer file is refused before it is read.
inline constexpr std::size_t kMaxSavedListBytes =
    MemoryList::kMaxLines * (6 * (kMaxLineBytes + kMaxLabelBytes) + 1024);
// Per line an object, its two texts and four values of an object and two texts each, and the
// document around them; twice that, so that a list a little too long is still told as such.
inline constexpr std::size_t kMaxSavedListValues = 2 * (MemoryList::kMaxLines * (3 + 4 * 3) + 3);

// Each record is kept as the list shows its line, label tail included, with the label beside it.
std::string WriteSavedList(const std::vector<MemoryRecord>& lines);

// The lines of a saved list, or why the text is none (in German, to be shown to the user).
// A text cut short, not JSON, of another version, with more than 101 lines, an over-long text
// or a value that is no number (or disagrees with its decimal) is refused as a whole.
struct SavedListReading {
    std::vector<MemoryRecord> Lines;
    std::string Problem;  // empty when the text was read
};
SavedListReading ReadSavedList(std::string_view text);

}  // namespace phasomat::calc
