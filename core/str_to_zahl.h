// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "core/extended.h"

namespace phasomat {

// Reads a field text as a number: leading blanks, an optional sign, digits with "." or ","
// as decimal point, an optional exponent. Always writes `value`; on a text that is not a
// number it is the whole number of the mantissa digits read before the failing character.
// Raises the overflow fault when the value exceeds the Extended range.
bool StrToZahl(std::string_view text, Extended& value);

}  // namespace phasomat
