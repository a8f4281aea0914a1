// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/extended.h"

namespace phasomat {

// Writes x by a float pattern such as "0.0#####", "0.0000E+00", "000.00" or "00".
// "0" is a digit that is always written, "#" one written only while non-zero digits are left,
// "." the place of the decimal separator and "E+00" scientific notation. The value is first
// reduced to 18 significant digits (ties to even), then cut after the last written position,
// rounding half up. Fixed patterns switch to a general form from 10^18 on.
// Throws std::invalid_argument for a pattern outside that syntax.
std::string FormatPattern(std::string_view pattern, Extended x, std::string_view decimalSeparator);

}  // namespace phasomat
