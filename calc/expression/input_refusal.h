// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace phasomat::calc {

// Why an input was not taken. The tape is then unchanged.
struct InputRefusal {
    std::string Message;  // German, with "(Spalte n)" when it points at a place
    int Column = 0;       // 1-based character column, 0 for none
};

// Reading and evaluating a line stop at the first problem by throwing it.
[[noreturn]] void Refuse(std::string message, int column);
// The same without a place.
[[noreturn]] void Refuse(std::string message);

}  // namespace phasomat::calc
