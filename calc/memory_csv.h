// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator_state.h"

namespace phasomat::calc {

// The memory list as CSV text in UTF-8 (RFC 4180, rows ending in CR LF): the header
// Nr;Merker;Re;Im;Betrag;Phi;Zeile, then one row per line with its number from 1, its label,
// the four values with 21 significant digits (enough to read each back exactly) and the line
// as shown. Numbers take the regional decimal separator; fields are separated by ";" where
// that is "," and by "," elsewhere.
std::string MemoryCsv(const std::vector<MemoryRecord>& lines, std::string_view decimalSeparator);

}  // namespace phasomat::calc
