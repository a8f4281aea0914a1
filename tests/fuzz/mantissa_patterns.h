// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace phasomat::fuzz {

// The engineering mantissa patterns for below 10, below 100 and from 100 on, each cut to
// the digits asked for plus one.
inline constexpr std::array<std::string_view, 3> kMantissaPatterns = {
    "0.00000000000000000", "00.0000000000000000", "000.000000000000000"};

inline std::string_view CutPattern(std::string_view pattern, int length) {
    return pattern.substr(0, static_cast<std::size_t>(length));
}

}  // namespace phasomat::fuzz
