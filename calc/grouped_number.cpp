// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/grouped_number.h"

namespace phasomat::calc {

// Decides from the spelling alone whether a number is ambiguous, and words the refusal for it.
// With "," as the decimal separator "1.000" is ambiguous.
bool MayBeGrouped(std::string_view number, std::string_view decimalSeparator) {
    constexpr std::string_view kDigits = "0123456789";
    const bool signed_ = !number.empty() && (number.front() == '+' || number.front() == '-');
    const std::string_view digits = number.substr(signed_ ? 1 : 0);
    const std::size_t point = digits.find_first_of(".,");
    // A number without a point, or whose first point is the regional separator, is clear.
    if (point == std::string_view::npos || digits.substr(point, 1) == decimalSeparator)
        return false;
    const std::string_view fraction = digits.substr(point + 1);
    const bool onlyDigitsFollow = fraction.find_first_not_of(kDigits) == std::string_view::npos;
    // "0.500" and "1234.567" pass as decimals, because a first group has one to three digits and
    // no leading zero.
    return point >= 1 && point <= 3 && digits.front() != '0' && fraction.size() == 3 &&
           onlyDigitsFollow;
}

std::string GroupingProblem(std::string_view number, std::string_view decimalSeparator) {
    return "„" + std::string(number) +
           "“ kann ein Tausendertrennzeichen enthalten. Das Dezimaltrennzeichen ist hier „" +
           std::string(decimalSeparator) + "“";
}

}  // namespace phasomat::calc
