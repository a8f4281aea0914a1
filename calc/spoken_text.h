// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/phasor/number_style.h"
#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// The window's texts as a German voice should say them. A voice reads "+j" as a preposition
// or not at all, "*e^j" as "Stern e Dach j" and "E+02" letter by letter; these say them in
// words. The decimal separator stays: voices read "14,330127" as a decimal number. A text read
// where the focus is has no semicolon, which Orca's punctuation level may have read out.

// A number as a field writes it: "-31,6987E+00" is "minus 31,6987", "1,5811E+02" is
// "1,5811 mal zehn hoch 2", a whole number's ",0" is left out ("10,0" is "10"). Any other
// text comes back as it is.
std::string SpokenNumber(std::string_view number);

// Any value text of the window: a number, a component text "a +j b" ("a plus j b", "a minus j
// b"), an exponential text "m *e^j p" ("Betrag m, Winkel p Grad"), a memory line (both forms
// and its label), a sign, the failed result "Fehler!". An empty text is "leer".
std::string SpokenValue(std::string_view text);

// A tape line's result as the tape writes it, its digits and SI prefixes ("1,5µ" is "1,5
// Mikro", "−j" is "minus j"), both forms joined by `joint`, or the failure.
std::string SpokenTexts(std::string_view componentText, std::string_view exponentialText,
                        std::string_view joint);

// A value in words, both forms joined by `joint`, each number written in `style` as the fields
// write it: from the value, never read back from a text.
std::string SpokenForms(const NumberStyle& style, const Phasor& value, std::string_view joint);
// A result the same way, its angle brought into range as the third result field shows it, or
// the failure.
std::string SpokenResult(const NumberStyle& style, const Phasor& result, bool failed,
                         std::string_view joint);

// What is said after "=" or an operation: both forms of the result, or the failure.
std::string ResultAnnouncement(const NumberStyle& style, const Phasor& result, bool failed);

// What is said when an operand (1 or 2) has been loaded with `value`.
std::string OperandAnnouncement(int operand, const NumberStyle& style, const Phasor& value);

// "Zeile 2 von 3", for lines counted from 0.
std::string LinePosition(int line, int lineCount);

// A line of the memory list as it is read in the list: the value, its label, its position.
std::string SpokenMemoryLine(std::string_view lineText, int line, int lineCount);

// What is said when a value has been stored as the last line of the memory list.
std::string StoredAnnouncement(int lineCount);

// What is said when a line has been given a label (or lost it).
std::string LabelledAnnouncement(std::string_view lineText, int line, int lineCount);

inline constexpr std::string_view kMemoryClearedAnnouncement = "Speicherliste geleert";

// What is said when a pasted number has filled an input group: the group's three texts.
std::string PastedAnnouncement(bool componentGroup, std::string_view first, std::string_view sign,
                               std::string_view second);

}  // namespace phasomat::calc
