// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/str_to_zahl.h"
#include "tests/core/x87_long_double.h"

namespace phasomat::fuzz {

// Reads `count` finite values from a text such as "12.5 -0x1p-16445 1e-7d". Each is a number
// as strtold reads it (decimal or hexadecimal, so every long double can be reached), optionally
// followed by "u"s and "d"s that step it one representable value up or down: inputs can then
// sit right beside a rounding boundary. Nothing else may follow. Empty when the text does
// not hold exactly that.
std::optional<std::vector<long double>> ReadValues(std::string_view text, std::size_t count);

// The two decimal separators of the regional settings the calculator meets.
std::string_view SeparatorFor(std::uint8_t choice);

// StrToZahl with the hardware's long double, in which the targets compute their expectations.
inline bool StrToZahlX87(std::string_view text, long double& value) {
    Extended read;
    const bool isNumber = StrToZahl(text, read);
    value = ToX87(read);
    return isNumber;
}

}  // namespace phasomat::fuzz
