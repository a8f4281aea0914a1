// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/extended.h"

namespace phasomat {

// Engineering notation: a mantissa with `digits` significant digits and an exponent that is a
// multiple of three, e.g. 12,346E+03. `digits` must be at least 1.
std::string ZahlToIngStr(std::int32_t digits, Extended x, std::string_view decimalSeparator);

}  // namespace phasomat
