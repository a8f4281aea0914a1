// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/input_refusal.h"

namespace phasomat::calc {

std::string ShownText(const InputRefusal& refusal) {
    if (refusal.Column == 0)
        return refusal.Message;
    return refusal.Message + " (Spalte " + std::to_string(refusal.Column) + ")";
}

void Refuse(std::string message, int column) {
    throw InputRefusal{std::move(message), column};
}

// Built by appending: GCC 12 warns (-Wrestrict, falsely) on "'" + std::string at -O3.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '\'';
    quoted += text;
    quoted += '\'';
    return quoted;
}

}  // namespace phasomat::calc
