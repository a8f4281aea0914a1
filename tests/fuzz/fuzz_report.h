// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "tests/core/x87_long_double.h"

namespace phasomat::fuzz {

// A value in both decimal and hexadecimal, so that a report pins it down to the bit.
std::string Show(long double x);

// Prints the broken property and aborts, which makes libFuzzer keep the input as a finding.
[[noreturn]] void Fail(std::string_view property, const std::string& input);

// `describe` is called only on failure: building the input's description costs more than the
// check itself.
template <typename Describe>
void Require(bool holds, std::string_view property, Describe describe) {
    if (!holds)
        Fail(property, describe());
}

}  // namespace phasomat::fuzz
