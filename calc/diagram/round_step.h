// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace phasomat::diagram {

// A grid step a reader can add up in the head: 1, 2 or 5 times a power of ten.
struct RoundStep {
    int Mantissa = 1;
    int Exponent = 0;

    double Value() const;
};

// The smallest round step that is not below x (x > 0).
RoundStep RoundStepAtLeast(double x);

// The step as written in the picture, for values in units of 10^shift: plain decimals from
// 0,001 to 500000, beyond that "2E+09" or "5E-07", as the program writes its numbers.
std::string StepText(RoundStep step, int shift, const std::string& decimalSeparator);

}  // namespace phasomat::diagram
