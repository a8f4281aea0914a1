// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace phasomat::calc {

// Refuses (by throwing InputRefusal) the first character of `line` that shows nothing of its
// own or changes what is around it: a direction mark or override, a zero-width character, a
// combining mark. Quoted in a message, such a character would mirror or hide the message.
void RefuseInvisibleCharacters(std::string_view line);

}  // namespace phasomat::calc
