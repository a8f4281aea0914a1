// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/invisible_characters.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "calc/expression/input_refusal.h"

namespace phasomat::calc {
namespace {

struct Range {
    char32_t From;
    char32_t To;
};
constexpr std::array<Range, 12> kInvisible = {{
    {0x00AD, 0x00AD},  // soft hyphen
    {0x0300, 0x036F},  // combining diacritical marks
    {0x061C, 0x061C},  // Arabic letter mark
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x200B, 0x200F},  // zero-width space, joiners, direction marks
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2060, 0x2064},  // word joiner, invisible operators
    {0x2066, 0x2069},  // isolates
    {0x20D0, 0x20FF},  // combining marks for symbols
    {0xFE00, 0xFE0F},  // variation selectors
    {0xFE20, 0xFE2F},  // combining half marks
}};
constexpr char32_t kByteOrderMark = 0xFEFF;

bool IsInvisible(char32_t c) {
    if (c == kByteOrderMark)
        return true;
    for (const Range& range : kInvisible) {
        if (c >= range.From && c <= range.To)
            return true;
    }
    return false;
}

// The code point of the UTF-8 sequence at `text`, 0 where it is broken.
char32_t CodePoint(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || text.size() < static_cast<std::size_t>(length))
        return lead < 0x80 ? lead : 0;
    char32_t c = lead & (0x3F >> (length - 1));
    for (int i = 1; i < length; ++i)
        c = (c << 6) | (byte(i) & 0x3F);
    return c;
}

}  // namespace

void RefuseInvisibleCharacters(std::string_view line) {
    int column = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(line[at]);
        if ((byte & 0xC0) == 0x80)
            continue;
        ++column;
        const char32_t c = CodePoint(line.substr(at));
        if (!IsInvisible(c))
            continue;
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
        Refuse("Unsichtbares Zeichen " + std::string(name), column);
    }
}

}  // namespace phasomat::calc
