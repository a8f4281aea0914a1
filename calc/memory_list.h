// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/calculator_state.h"
#include "calc/drag_source.h"

namespace phasomat::calc {

// Three blanks, two slashes, three full stops: separates a memory line from its label.
inline constexpr std::string_view kLabelMarker = "   //...";

// A drop on the memory list with `lineCount` lines present: stores the source's value in
// entry lineCount and completes it. Returns false when nothing is to be appended (the list
// dropped on itself). Raises the range fault on a full list before anything is stored.
bool StoreInMemory(CalculatorState& state, DragSource source, int lineCount);
// The memory list's changes, each on the lines and the entries together.
// A drop on the list: stores the source's value behind a new last line. False when nothing is
// appended; the range fault on a full list.
bool AppendToMemoryList(CalculatorState& state, DragSource source);
// A value behind a new last line, stored as a drop of the component result stores it (the
// components taken, the exponential pair computed from them) and labelled as "Merker" labels
// it. The range fault on a full list, before anything is stored.
void AppendValueToMemoryList(CalculatorState& state, const Phasor& value, std::string_view label);
// "Merker" on `line`: labels it (see LabelledLine).
void LabelMemoryLine(CalculatorState& state, int line, std::string_view label);
// "clear_Speicher": the lines go, the entries stay; the next drop overwrites entry 0.
void ClearMemoryList(CalculatorState& state);

// "Z= " component text " = " exponential text of entry `index`.
std::string MemoryLineText(const CalculatorState& state, int index);

// "Merker": the line cut before its first label marker, then the marker and the label,
// unless the label is empty.
std::string LabelledLine(std::string_view line, std::string_view label);

// The label of a line: what follows its first label marker, or nothing.
std::string_view LabelOf(std::string_view line);

}  // namespace phasomat::calc
