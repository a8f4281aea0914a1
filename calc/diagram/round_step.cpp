// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagram/round_step.h"

#include <cmath>
#include <cstdlib>

namespace phasomat::diagram {

// Finds a 1-2-5 step for a wanted distance and spells it as text. Both work on the integer
// mantissa and exponent; the double computed here is only compared during the search.
double RoundStep::Value() const {
    return Mantissa * std::pow(10.0, Exponent);
}

RoundStep RoundStepAtLeast(double x) {
    // The negated comparison also catches NaN, which gets the default step 1, as do zero,
    // negatives and infinity.
    if (!(x > 0) || !std::isfinite(x)) {
        return {};
    }
    int exponent = static_cast<int>(std::floor(std::log10(x)));
    // log10 may land a hair off a power of ten; the mantissa loop below absorbs one step of it.
    constexpr double kTolerance = 1e-9;
    for (;;) {
        for (int mantissa : {1, 2, 5}) {
            const RoundStep step{mantissa, exponent};
            // For x = 30 the exponent is 1: 10 and 20 fall short, 50 is returned. For 70 the next
            // decade gives 100.
            if (step.Value() >= x * (1 - kTolerance)) {
                return step;
            }
        }
        ++exponent;
    }
}

std::string StepText(RoundStep step, int shift, const std::string& decimalSeparator) {
    const int exponent = step.Exponent + shift;
    const std::string mantissa = std::to_string(step.Mantissa);
    if (exponent >= 0 && exponent <= 5) {
        return mantissa + std::string(exponent, '0');
    }
    if (exponent < 0 && exponent >= -3) {
        // Mantissa 2 with exponent -3 takes two zeros after the separator: "0,002".
        return "0" + decimalSeparator + std::string(-exponent - 1, '0') + mantissa;
    }
    const std::string digits = std::to_string(std::abs(exponent));
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + (digits.size() < 2 ? "0" : "") + digits;
}

}  // namespace phasomat::diagram
