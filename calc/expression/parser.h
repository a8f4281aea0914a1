// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

#include "calc/expression/syntax_tree.h"

namespace phasomat::calc {

inline constexpr std::size_t kMaxLineCharacters = 1000;
inline constexpr int kMaxNesting = 200;
inline constexpr int kMaxExponent = 1000;

// Reads one line of the tape: "[Name =] expression". A line that does not read throws
// InputRefusal with a German message and the column of the place.
ParsedLine ParseLine(std::string_view line, std::string_view decimalSeparator);

}  // namespace phasomat::calc
