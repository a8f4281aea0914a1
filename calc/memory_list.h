// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/calculator_state.h"
#include "calc/drag_source.h"

namespace phasomat::calc {

// Three blanks, two slashes, three full stops: separates a memory line from its label.
inline constexpr std::string_view kLabelMarker = "   //...";

// The memory list's changes, each on whole records of state.Memory.
// A drop on the list: stores the source's value behind a new last line. False when nothing is
// appended (the list dropped on itself), even on a full list; else the range fault on a full
// list before the source is read.
bool AppendToMemoryList(CalculatorState& state, DragSource source);
// A value behind a new last line, stored as a drop of the component result stores it (the
// components taken, the exponential pair computed from them) and labelled as "Merker" labels
// it. The range fault on a full list, before anything is stored.
void AppendValueToMemoryList(CalculatorState& state, const Phasor& value, std::string_view label);
// "Merker" on `line`: labels it (see LabelledLine).
void LabelMemoryLine(CalculatorState& state, int line, std::string_view label);
// "clear_Speicher": the lines go; the next drop is line 0 again.
void ClearMemoryList(CalculatorState& state);

// "Z= " component text " = " exponential text of `value`, in the display kind of the moment.
std::string MemoryLineText(const CalculatorState& state, const Phasor& value);

// The line as the list shows it, saves it and exports it: its text, then the label marker
// and the label unless the label is empty.
std::string ShownLine(const MemoryRecord& record);
// The record that shows `line`: the label is what follows its first label marker, the text
// what comes before. A marker with nothing after it stays in the text, as it was shown.
MemoryRecord RecordOfLine(std::string_view line, const Phasor& value);

// "Merker": the line cut before its first label marker, then the marker and the label,
// unless the label is empty.
std::string LabelledLine(std::string_view line, std::string_view label);

// The label of a line: what follows its first label marker, or nothing.
std::string_view LabelOf(std::string_view line);

}  // namespace phasomat::calc
