// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/input_refusal.h"

namespace phasomat::calc {

// The column goes into both text and field: "X" at 7 gives "X (Spalte 7)" and Column 7.
void Refuse(std::string message, int column) {
    throw InputRefusal{std::move(message) + " (Spalte " + std::to_string(column) + ")", column};
}

void Refuse(std::string message) {
    throw InputRefusal{std::move(message), 0};
}

}  // namespace phasomat::calc
