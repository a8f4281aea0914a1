// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace phasomat::calc {

// A number as typed (StrToZahl's syntax, perhaps signed) whose "." or "," may be a thousands
// separator rather than its decimal point: one group of three digits after the separator that
// the regional settings do not use as theirs. "1.000" on a German system may mean a thousand
// or one, so it is refused rather than read as either.
bool MayBeGrouped(std::string_view number, std::string_view decimalSeparator);

// Why such a number is refused: "„1.000“ kann ein Tausendertrennzeichen enthalten. …".
std::string GroupingProblem(std::string_view number, std::string_view decimalSeparator);

}  // namespace phasomat::calc
