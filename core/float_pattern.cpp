// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/float_pattern.h"

#include <stdexcept>
#include <string>

namespace phasomat {

// Reads the pattern once from left to right: every count call moves the shared position i past a
// run of one character, possibly empty, and "0.0##" thus gives 1, 1, 2 and 0.
FloatPattern ParseFloatPattern(std::string_view pattern) {
    std::size_t i = 0;
    const auto count = [&](char c) {
        int n = 0;
        for (; i < pattern.size() && pattern[i] == c; ++i)
            ++n;
        return n;
    };
    const auto invalid = [&] {
        return std::invalid_argument("unsupported float pattern \"" + std::string(pattern) + "\"");
    };

    FloatPattern result;
    result.integerZeros = count('0');
    if (result.integerZeros == 0)
        throw invalid();
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        result.decimalZeros = count('0');
        result.decimalHashes = count('#');
    }
    // At the end of the pattern i equals its size, for which substr gives an empty view instead of
    // throwing.
    if (pattern.substr(i, 2) == "E+") {
        i += 2;
        result.exponentZeros = count('0');
        // Scientific mantissas hold one digit before the point and no optional digits.
        if (result.exponentZeros == 0 || result.integerZeros != 1 || result.decimalHashes != 0)
            throw invalid();
    }
    // In "0.#0" the last zero is left over, since zeros must precede hashes.
    if (i != pattern.size())
        throw invalid();
    return result;
}

}  // namespace phasomat
