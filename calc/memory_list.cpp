// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_list.h"

#include "calc/input_group.h"
#include "calc/phasor/number_style.h"
#include "calc/value_completion.h"

namespace phasomat::calc {
namespace {

// What a drop from a source of `kind` stores, completed in both forms.
Phasor DroppedValue(CalculatorState& state, SourceKind kind) {
    Phasor value;
    switch (kind) {
        case SourceKind::ComponentInputGroup:
            // DraggedInput throws while a rejected field text is marked, so such a drop ends
            // before anything is appended.
            LoadComponents(value, DraggedInput(state));
            break;
        case SourceKind::ExponentialInputGroup:
            LoadExponential(value, DraggedInput(state));
            break;
        case SourceKind::Operand1Fields:
            // An operand is copied whole, both pairs as they stand; the input groups and results
            // give one pair, from which the other is computed.
            value = state.Operand1;
            break;
        case SourceKind::Operand2Fields:
            value = state.Operand2;
            break;
        case SourceKind::ResultComponent:
            LoadComponents(value, state.ResultValue);
            break;
        case SourceKind::ResultRawAngle:
            LoadExponential(value, state.ResultValue);
            break;
        case SourceKind::ResultShownAngle:
            // This field takes its pair from ResultShown, whose angle may differ from the one in
            // ResultValue used for the raw angle.
            LoadExponential(value, state.ResultShown);
            break;
        case SourceKind::MemoryList:
        case SourceKind::Other:
            break;  // the caller stores nothing from them
    }
    return value;
}

}  // namespace

bool AppendToMemoryList(CalculatorState& state, DragSource source) {
    const SourceKind kind = ClassifySource(source);
    if (kind == SourceKind::MemoryList || kind == SourceKind::Other) {
        return false;
    }
    state.Memory.RequireRoom();
    // Value and text are both finished before Append runs, so a fault in either leaves the list as
    // it was.
    const Phasor value = DroppedValue(state, kind);
    // The text is stored with the value, so a later change of the display style does not rewrite
    // lines already in the list.
    state.Memory.Append({value, MemoryLineText(state, value), {}});
    return true;
}

void AppendValueToMemoryList(CalculatorState& state, const Phasor& value, std::string_view label) {
    state.Memory.RequireRoom();
    Phasor stored;
    LoadComponents(stored, value);
    state.Memory.Append({stored, MemoryLineText(state, stored), std::string(label)});
}

void LabelMemoryLine(CalculatorState& state, int line, std::string_view label) {
    MemoryRecord& record = state.Memory.At(line);
    // The shown line is put together, relabelled and split again, while the value is carried over
    // unchanged. A record with text T and label "a" becomes "T   //...a", then "T   //...b", and
    // ends as text T with label "b". The right side is a finished new record before the old one is
    // overwritten, so reading from it here is sound.
    record = RecordOfLine(LabelledLine(ShownLine(record), label), record.Value);
}

void ClearMemoryList(CalculatorState& state) {
    state.Memory.Clear();
}

std::string MemoryLineText(const CalculatorState& state, const Phasor& value) {
    const NumberStyle style = StyleOf(state);
    return "Z= " + ComponentText(style, value) + " = " + ExponentialText(style, value);
}

std::string ShownLine(const MemoryRecord& record) {
    return record.Label.empty() ? record.Text
                                : record.Text + std::string(kLabelMarker) + record.Label;
}

MemoryRecord RecordOfLine(std::string_view line, const Phasor& value) {
    const std::string_view label = LabelOf(line);
    // An empty label means either no marker or a marker at the very end; both keep the whole line
    // as text. That way ShownLine gives back exactly the line that was split. With a label
    // present, find is sure to meet the marker.
    const std::string_view text = label.empty() ? line : line.substr(0, line.find(kLabelMarker));
    return {value, std::string(text), std::string(label)};
}

std::string LabelledLine(std::string_view line, std::string_view label) {
    // Without a marker find returns npos, and substr then takes the whole line. A marker with
    // nothing behind it is cut off too.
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
    // The first marker decides, so a label may contain the marker itself: "T   //...a   //...b"
    // has the label "a   //...b".
    return marker == std::string_view::npos ? std::string_view{}
                                            : line.substr(marker + kLabelMarker.size());
}

}  // namespace phasomat::calc
