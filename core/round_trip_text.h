// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/extended.h"

namespace phasomat {

// A value written so that StrToZahl reads back the very same value, bit for bit: the sign,
// then 21 significant digits in scientific form ("-3,16227766016837933200E+01" with a decimal
// comma). Zero is written with zeros, and negative zero keeps its sign.
std::string RoundTripText(Extended value, std::string_view decimalSeparator);

}  // namespace phasomat
