// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/phasor/number_style.h"
#include "calc/phasor/phasor.h"
#include "calc/shown_texts.h"

namespace phasomat::calc {

// One line of the memory list: the value stored, the line's text as written when it was
// stored (in the display kind of that moment) and the label "Merker" gave it, empty for none.
struct MemoryRecord {
    Phasor Value;
    std::string Text;
    std::string Label;
};

// The memory list, line i at index i. Every access tests its index first, and a full list
// refuses another line, so a missing selection or a full list raises the range fault before
// anything is touched.
class MemoryList {
public:
    static constexpr int kMaxLines = 101;

    int Count() const;
    MemoryRecord& At(int line);
    const MemoryRecord& At(int line) const;
    const std::vector<MemoryRecord>& Records() const { return records_; }

    // The range fault when the list is full.
    void RequireRoom() const;
    void Append(MemoryRecord record);
    // "clear_Speicher": no lines; the next store is line 0 again.
    void Clear();
    // The range fault for more than 101 records, before anything changes.
    void Replace(std::vector<MemoryRecord> records);

private:
    void RequireLine(int line) const;

    std::vector<MemoryRecord> records_;
};

// The whole state of the calculator: one set, owned by the window.
struct CalculatorState {
    Phasor InputValue;
    Phasor Operand1;
    Phasor Operand2;
    Phasor ResultValue;
    Phasor ResultShown;  // only Betrag and Phi (brought into -180..180) are used
    MemoryList Memory;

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
