// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "calc/expression/syntax_tree.h"

namespace phasomat::calc {

enum class TokenKind {
    Number,         // StrToZahl's syntax with an SI prefix and a suffix j, i or rad
    Name,           // a letter or "_", then letters, digits and "_"
    ImaginaryUnit,  // j or i standing alone or before a number or "("
    EulerPower,     // "e^"
    MemoryLine,     // a whole memory-list line "Z= a +j b = m *e^j p", up to the end
    Plus,
    Minus,  // "-" or "−"
    Times,  // "*", "·" or "×"
    Divide,
    Parallel,  // "∥" or "||"
    Power,
    Angle,  // "∠" or "<"
    Degree,
    LeftParen,
    RightParen,
    Semicolon,
    Assign,
    End,
};

enum class NumberSuffix { None, Imaginary, Radians };

struct Token {
    TokenKind Kind = TokenKind::End;
    int Column = 1;         // 1-based, in characters
    std::string_view Text;  // as typed
    bool BlankBefore = false;
    Literal Number;  // Number (First) and MemoryLine (component form)
    NumberSuffix Suffix = NumberSuffix::None;
};

// The tokens of one line, ending in End. Refuses (by throwing InputRefusal) an unknown
// character, a unit after a number, a number out of range and one whose "." or "," may be a
// thousands separator for `decimalSeparator`.
std::vector<Token> Tokenize(std::string_view line, std::string_view decimalSeparator);

// A unit symbol that may follow a number after a blank: "V", "kΩ", "Hz", ...
bool IsUnitSymbol(std::string_view name);

}  // namespace phasomat::calc
