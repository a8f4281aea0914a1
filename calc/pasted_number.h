// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace phasomat::calc {

// The input group a pasted number goes to, chosen by the form it is written in.
enum class PasteGroup { Component, Exponential };

// The three field texts of that group. The numbers keep the characters they were typed with;
// only the sign of the second moves to the sign field.
struct PastedNumber {
    PasteGroup Group = PasteGroup::Component;
    std::string First;   // Edit_Real or Edit_ZBetrag, with its own sign if it had one
    std::string Sign;    // ImagVorzeichen or PhiVorzeichen: "+" or "-"
    std::string Second;  // Edit_Imag or Edit_Phi, without sign
};

// A number read from the clipboard, or the German message that says why the text is none.
struct PasteReading {
    std::optional<PastedNumber> Number;
    std::string Message;
};

// Reads a complex number from clipboard text (UTF-8). Component forms: "a +j b", "a+jb",
// "a+bj", "a+bi", "(a-bj)", "bj", "jb", "a". Exponential forms: "m *e^j p", "m∠p", "m∠p°",
// "m e^(jp°)". Each number has StrToZahl's syntax with at least one digit; blanks, tabs and
// line breaks around the text are ignored, and a memory list line gives its component form.
// `decimalSeparator` is the regional one: "1.000" where it is "," (or "1,000" where it is
// ".") may be a thousands separator and is refused rather than read as 1.
PasteReading ReadPastedNumber(std::string_view text, std::string_view decimalSeparator);

}  // namespace phasomat::calc
