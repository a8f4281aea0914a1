// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_report.h"

#include <cstdio>
#include <cstdlib>

namespace phasomat::fuzz {

std::string Show(long double x) {
    char text[96];
    // At most about 60 characters come out: a sign, 21 digits, an exponent and the hexadecimal
    // form, so 96 leave room.
    std::snprintf(text, sizeof text, "%.21Lg (%La)", x, x);
    return text;
}

void Fail(std::string_view property, const std::string& input) {
    // A string_view need not end in a zero, so its length goes along.
    std::fprintf(stderr, "\nProperty broken: %.*s\nInput: %s\n", static_cast<int>(property.size()),
                 property.data(), input.c_str());
    std::abort();
}

}  // namespace phasomat::fuzz
