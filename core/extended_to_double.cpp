// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_to_double.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace phasomat {

int DecimalExponent(Extended x) {
    if (x == 0) {
        return 0;
    }
    return static_cast<int>(std::floor(std::log10(std::fabs(x))));
}

double ToDouble(Extended x, int shift) {
    // In two halves, so that neither power of ten leaves the Extended range even when the
    // shift spans the whole of it.
    const int half = shift / 2;
    const Extended scaled = x / std::pow(Extended{10}, half) / std::pow(Extended{10}, shift - half);
    constexpr Extended kLargest = std::numeric_limits<double>::max();
    return static_cast<double>(std::clamp(scaled, -kLargest, kLargest));
}

}  // namespace phasomat
