// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "calc/expression/syntax_tree.h"

namespace phasomat::calc {

// The line as it was read, with its grouping made visible: "2 + (2 ∥ 2)", "(a * b) + c",
// "-(5∠30°)". Angles show their unit, "°" where none was typed.
std::string Echo(const ParsedLine& line);

}  // namespace phasomat::calc
