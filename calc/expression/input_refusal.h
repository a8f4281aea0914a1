// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace phasomat::calc {

// Why an input was not taken. The tape is then unchanged.
struct InputRefusal {
    std::string Message;  // German, without the place
    int Column = 0;       // 1-based character column, 0 for none
};

// The text shown for a refusal: "Message (Spalte n)", the message alone without a place.
std::string ShownText(const InputRefusal& refusal);

// Reading and evaluating a line stop at the first problem by throwing it.
[[noreturn]] void Refuse(std::string message, int column = 0);

// A name or a piece of the line as messages quote it: 'U'.
std::string Quoted(std::string_view text);

}  // namespace phasomat::calc
