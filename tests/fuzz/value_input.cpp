// SPDX-License-Identifier: GPL-3.0-or-later
#include "value_input.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace phasomat::fuzz {

std::optional<std::vector<long double>> ReadValues(std::string_view text, std::size_t count) {
    const std::string terminated(text);  // strtold needs the terminating zero
    const char* position = terminated.c_str();
    const char* const end = position + terminated.size();
    std::vector<long double> values;
    while (values.size() < count) {
        char* after = nullptr;
        long double value = std::strtold(position, &after);
        // strtold leaves `after` at the start when it finds no number, so a text with fewer than
        // `count` values ends here.
        if (after == position)
            return std::nullopt;
        // A hexadecimal number without an exponent swallows a "d" as a digit: "0x1d" is 29, while
        // "0x1p0d" is the value just below 1.
        for (position = after; *position == 'u' || *position == 'd'; ++position) {
            const long double direction = std::numeric_limits<long double>::infinity();
            value = std::nextafter(value, *position == 'u' ? direction : -direction);
        }
        // Catches "inf" and "nan", which strtold reads, and steps past the largest value.
        if (!std::isfinite(value))
            return std::nullopt;
        values.push_back(value);
    }
    // `end` comes from the text's size, so a zero byte inside the text is refused like other
    // leftovers.
    if (position != end)
        return std::nullopt;
    return values;
}

std::string_view SeparatorFor(std::uint8_t choice) {
    return choice % 2 == 0 ? "," : ".";
}

}  // namespace phasomat::fuzz
