// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_list.h"

#include "calc/input_group.h"
#include "calc/phasor/number_style.h"
#include "calc/value_completion.h"

namespace phasomat::calc {

bool StoreInMemory(CalculatorState& state, DragSource source, int lineCount) {
    const SourceKind kind = ClassifySource(source);
    if (kind == SourceKind::MemoryList || kind == SourceKind::Other)
        return false;
    Phasor& entry = state.Memory.Entry(lineCount);
    switch (kind) {
        case SourceKind::ComponentInputGroup:
            LoadComponents(entry, DraggedInput(state));
            break;
        case SourceKind::ExponentialInputGroup:
            LoadExponential(entry, DraggedInput(state));
            break;
        case SourceKind::Operand1Fields:
            entry = state.Operand1;
            break;
        case SourceKind::Operand2Fields:
            entry = state.Operand2;
            break;
        case SourceKind::ResultComponent:
            LoadComponents(entry, state.ResultValue);
            break;
        case SourceKind::ResultRawAngle:
            LoadExponential(entry, state.ResultValue);
            break;
        case SourceKind::ResultShownAngle:
            LoadExponential(entry, state.ResultShown);
            break;
        case SourceKind::MemoryList:
        case SourceKind::Other:
            break;  // returned above: they store nothing
    }
    return true;
}

bool AppendToMemoryList(CalculatorState& state, DragSource source) {
    const int line = static_cast<int>(state.MemoryLines.size());
    if (!StoreInMemory(state, source, line)) {
        return false;
    }
    state.MemoryLines.push_back(MemoryLineText(state, line));
    return true;
}

void LabelMemoryLine(CalculatorState& state, int line, std::string_view label) {
    std::string& text = state.MemoryLines.at(static_cast<std::size_t>(line));
    text = LabelledLine(text, label);
}

void ClearMemoryList(CalculatorState& state) {
    state.MemoryLines.clear();
}

void AppendValueToMemoryList(CalculatorState& state, const Phasor& value, std::string_view label) {
    const int line = static_cast<int>(state.MemoryLines.size());
    LoadComponents(state.Memory.Entry(line), value);
    state.MemoryLines.push_back(LabelledLine(MemoryLineText(state, line), label));
}

std::string MemoryLineText(const CalculatorState& state, int index) {
    const Phasor& entry = state.Memory.Entry(index);
    return "Z= " + ComponentText(StyleOf(state), entry) + " = " +
           ExponentialText(StyleOf(state), entry);
}

std::string LabelledLine(std::string_view line, std::string_view label) {
    std::string labelled(line.substr(0, line.find(kLabelMarker)));
    // Any label counts, blanks too; an empty one leaves the bare value text.
    if (!label.empty()) {
        labelled += kLabelMarker;
        labelled += label;
    }
    return labelled;
}

std::string_view LabelOf(std::string_view line) {
    const std::size_t marker = line.find(kLabelMarker);
    return marker == std::string_view::npos ? std::string_view{}
                                            : line.substr(marker + kLabelMarker.size());
}

}  // namespace phasomat::calc
