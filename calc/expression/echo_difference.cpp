// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/echo_difference.h"

#include <array>
#include <string>

namespace phasomat::calc {
namespace {

// Compares a typed line with its echo after reducing both to one spelling: blanks and degree signs
// dropped, alternative operator signs replaced by the echo's own. "2||2" and "2 ∥ 2" both become
// "2∥2", so that echo tells nothing new, whereas added brackets survive and make the texts differ.
struct Spelling {
    std::string_view Written;
    std::string_view As;
};
constexpr std::array<Spelling, 8> kSpellings = {{{" ", ""},
                                                 {"\t", ""},
                                                 {"°", ""},
                                                 {"||", "∥"},
                                                 {"<", "∠"},
                                                 {"−", "-"},
                                                 {"·", "*"},
                                                 {"×", "*"}}};

std::string Plain(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        bool replaced = false;
        for (const Spelling& spelling : kSpellings) {
            if (text.starts_with(spelling.Written)) {
                plain += spelling.As;
                text.remove_prefix(spelling.Written.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            // Copies one byte, so a UTF-8 character outside the table passes through in pieces. No
            // table entry starts with a continuation byte, so none can match inside it.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace

bool EchoTellsMore(std::string_view input, std::string_view echo) {
    return !echo.empty() && Plain(input) != Plain(echo);
}

}  // namespace phasomat::calc
