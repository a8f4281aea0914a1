// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/phasor/number_style.h"
#include "calc/phasor/phasor.h"
#include "calc/shown_texts.h"

namespace phasomat::calc {

// The memory table behind the memory list: entry i belongs to line i. Every access tests
// its index first, so a full list or a missing selection raises the range fault before
// anything is touched.
class MemoryTable {
public:
    static constexpr int kEntries = 101;

    Phasor& Entry(int index);
    const Phasor& Entry(int index) const;

private:
    std::array<Phasor, kEntries> entries_{};
};

// The whole state of the calculator: one set, owned by the window.
struct CalculatorState {
    Phasor InputValue;
    Phasor Operand1;
    Phasor Operand2;
    Phasor ResultValue;
    Phasor ResultShown;  // only Betrag and Phi (brought into -180..180) are used
    MemoryTable Memory;
    // What the memory list shows: line i is entry i of Memory, in the texts of the moment it
    // was stored, with its label. Clearing the list keeps the entries.
    std::vector<std::string> MemoryLines;

    std::int32_t OperatorIndex = 0;  // 0 "+", 1 "-", 2 "*", 3 "/"
    std::int32_t DisplayMode = 0;    // 0 "Normal", 1 "Ingieneuring", 2 "Wissenschaftlich"
    std::string NormalFormat;        // set when the window is created
    bool CalcFailed = false;
    // Set by a change of an operand or the operation after the result was written, cleared by
    // the next calculation.
    bool ResultStale = false;

    // What the operand and result fields show, written from the values above; everything else
    // that shows a value (the diagram, a voice) takes it from here.
    OperandTexts Operand1Texts;
    OperandTexts Operand2Texts;
    ResultTexts ResultFieldTexts;

    // The text of an input field that held no number when the last drag from an input group
    // began; a drop of that group then loads nothing.
    std::optional<std::string> RejectedInputText;

    // Taken from the system's regional settings by the window.
    std::string DecimalSeparator = ",";
};

// What the numbers of the window are written with now.
NumberStyle StyleOf(const CalculatorState& state);

// What the window's creation sets: the pattern of the "Normal" display kind and the operation.
void InitialiseOnWindowCreation(CalculatorState& state);

}  // namespace phasomat::calc
