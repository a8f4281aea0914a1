// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace phasomat::calc {

// Whether the echo tells the user more than the input does: brackets that show the grouping,
// a form written differently ("2∠90°" for "2 e^(j90°)"), a comment left out. Blanks, the
// degree sign the echo adds to an angle and the other spellings of an operator ("||", "<",
// "−", "·", "×") tell nothing new.
bool EchoTellsMore(std::string_view input, std::string_view echo);

}  // namespace phasomat::calc
