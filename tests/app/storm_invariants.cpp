// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/storm_invariants.h"

#include <QRegularExpression>

#include "app/widgets/colours.h"
#include "tests/app/value_text_patterns.h"

namespace {

// Judges one action by comparing the window's snapshots from before and after it, together with
// the messages shown. CheckInvariants first settles whether the editable result field holds typed
// text, because the colour and shape checks read that from the model. Each check then returns an
// empty text or a description of what is wrong, and the first description is the verdict. The
// model carries over to the next action, so the checks must see the actions in the order they were
// done.
const QStringList kKnownMessages = {
    "Fehler bei Fließkommaoperation.", "Fließkommadivision durch Null.",
    "Überlauf bei Fließkommaoperation.", "Integer-Überlauf.", "Bereichsüberschreitung."};
const QStringList kNumberFields = {"Edit_Real", "Edit_Imag", "Edit_ZBetrag", "Edit_Phi"};
const QStringList kOperandFields = {"RealImag_txt1", "Expotential_txt1", "RealImag_txt2",
                                    "Expotential_txt2"};
// The order counts: the first field stands for the colour of all three, and the last is the one
// the user can type into.
const QStringList kResultFields = {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};
const QString kLabelMarker = "   //...";
constexpr int kMaxLines = 101;

bool IsComponentField(const QString& field) {
    return field.startsWith("RealImag");
}

// The shape of a text the window writes into `field` in `displayMode`.
bool HasShape(const QString& field, const QString& text, int displayMode) {
    // Compiled once, on the first call, and indexed by display kind, so `displayMode` must lie
    // between 0 and kDisplayModes - 1.
    static const auto patterns = [] {
        QList<std::pair<QRegularExpression, QRegularExpression>> all;
        for (int mode = 0; mode < kDisplayModes; ++mode) {
            all.append({ComponentTextPattern(mode), ExponentialTextPattern(mode)});
        }
        return all;
    }();
    const auto& [component, exponential] = patterns[displayMode];
    return (IsComponentField(field) ? component : exponential).match(text).hasMatch();
}

// For texts that may have been written earlier, when another display kind was chosen.
bool HasShapeOfAnyMode(const QString& field, const QString& text) {
    for (int mode = 0; mode < kDisplayModes; ++mode) {
        if (HasShape(field, text, mode)) {
            return true;
        }
    }
    return false;
}

QString CheckMessages(const StormAction& action, const WindowSnapshot& after,
                      const QStringList& messages) {
    for (const QString& message : messages) {
        if (!action.mayFail) {
            return "a message where nothing can fail: " + message;
        }
        bool known = kKnownMessages.contains(message);
        for (const QString& field : kNumberFields) {
            // The message quotes the refused text, which must still stand in one of the number
            // fields afterwards: with "5x" in Edit_Real, only a message quoting "5x" or another
            // number field's text passes.
            known = known || message == "„" + after[field] + "“ ist keine gültige Zahl.";
        }
        if (!known) {
            return "an unknown message: " + message;
        }
    }
    return {};
}

// Finds the letters inside longer words too, so a known message containing "inf" anywhere would
// fail.
bool HasNanOrInf(const QString& text) {
    return text.contains("nan", Qt::CaseInsensitive) || text.contains("inf", Qt::CaseInsensitive);
}

QString CheckNoNanOrInf(const WindowSnapshot& after, const QStringList& messages) {
    for (auto aspect = after.begin(); aspect != after.end(); ++aspect) {
        if (HasNanOrInf(aspect.value())) {
            return QString("%1 shows \"%2\"").arg(aspect.key(), aspect.value());
        }
    }
    for (const QString& message : messages) {
        if (HasNanOrInf(message)) {
            return "the message \"" + message + "\"";
        }
    }
    return {};
}

// These colours follow rules of their own in CheckResultColours and are left out of the plain
// comparison.
bool IsResultColour(const QString& aspect) {
    for (const QString& field : kResultFields) {
        if (aspect == ColourAspect(field)) {
            return true;
        }
    }
    return false;
}

// No value is lost: what the action cannot reach keeps its text, colour and selection.
QString CheckUntouchedAspects(const StormAction& action, const WindowSnapshot& before,
                              const WindowSnapshot& after) {
    for (auto aspect = before.begin(); aspect != before.end(); ++aspect) {
        const QString& name = aspect.key();
        // The prefix also covers the count "ListBox1 lines", which CheckMemoryList judges with the
        // lines; "ListBox1 selected" is still compared here unless the action may change it.
        if (name.startsWith("ListBox1 line") || IsResultColour(name) ||
            action.mayChange.contains(name)) {
            continue;
        }
        if (after.value(name) != aspect.value()) {
            return QString("%1 changed from \"%2\" to \"%3\"")
                .arg(name, aspect.value(), after.value(name));
        }
    }
    return {};
}

QStringList Lines(const WindowSnapshot& snapshot) {
    QStringList lines;
    const int count = snapshot["ListBox1 lines"].toInt();
    for (int line = 0; line < count; ++line) {
        lines.append(snapshot[LineAspect(line)]);
    }
    return lines;
}

// A new label replaces the old one: "Z= 1   //...A" labelled "B" gives "Z= 1   //...B", and an
// empty label leaves "Z= 1".
QString Labelled(const QString& line, const QString& label) {
    const int marker = line.indexOf(kLabelMarker);
    const QString cut = marker >= 0 ? line.left(marker) : line;
    return label.isEmpty() ? cut : cut + kLabelMarker + label;
}

// Applies the action's effect to the old lines and compares the outcome with the new ones. The
// display kinds are changed in a copy alongside, one for each line.
QString CheckMemoryList(const StormAction& action, const WindowSnapshot& before,
                        const WindowSnapshot& after, StormModel& model) {
    QStringList expected = Lines(before);
    const QStringList lines = Lines(after);
    const int displayMode = after["ZahlenDarstellungsArt"].toInt();
    QList<int> modes = model.lineModes;
    const int selected = before["ListBox1 selected"].toInt();
    switch (action.list) {
        case ListEffect::None:
            break;
        case ListEffect::Label:
            // With no line selected (-1) labelling must leave the list as it was. Selection and
            // label text come from before the action, when it read them.
            if (selected >= 0) {
                expected[selected] = Labelled(expected[selected], before["Edit_Merker"]);
            }
            break;
        case ListEffect::Clear:
            expected.clear();
            modes.clear();
            break;
        case ListEffect::MayAppend:
            // Appending is allowed, not required: with no new line the old list must stand
            // unchanged, and two new lines fail the comparison below.
            if (lines.size() == expected.size() + 1) {
                if (!MemoryLinePattern(displayMode).match(lines.last()).hasMatch()) {
                    return QString("the new line \"%1\" is not written in display kind %2")
                        .arg(lines.last())
                        .arg(displayMode);
                }
                // Only the form of the new line is checked, so it is taken over as expected; the
                // comparison below then proves that the older lines kept their text and order.
                expected.append(lines.last());
                modes.append(displayMode);
            }
            break;
    }
    if (lines.size() > kMaxLines) {
        return QString("the memory list has %1 lines").arg(lines.size());
    }
    if (lines != expected) {
        return QString("the memory list holds\n  %1\nwhere\n  %2\nwas expected")
            .arg(lines.join("\n  "), expected.join("\n  "));
    }
    // In an empty list only -1 passes, since 0 is already not below the size.
    const int selectedAfter = after["ListBox1 selected"].toInt();
    if (selectedAfter < -1 || selectedAfter >= lines.size()) {
        return QString("line %1 of %2 is selected").arg(selectedAfter).arg(lines.size());
    }
    // Reached only when the list is accepted, so a failed check leaves the stored display kinds as
    // they were.
    model.lineModes = modes;
    return {};
}

QString ColourName(const QColor& colour) {
    return colour == clLime    ? "lime"
           : colour == clGreen ? "green"
           : colour == clRed   ? "red"
                               : colour.name();
}

// After "=" lime, or red with "Fehler!" in all three; after an operand's text or the
// operation changed green; otherwise as they were. A fault during "=" leaves them as they
// were, or lime when it came while the texts were written.
QString CheckResultColours(const StormAction& action, const WindowSnapshot& before,
                           const WindowSnapshot& after, const QStringList& messages,
                           const StormModel& model) {
    // Once the loop has shown that all three colours agree, this one speaks for all.
    const QString colour = after[ColourAspect(kResultFields[0])];
    for (const QString& field : kResultFields) {
        if (after[ColourAspect(field)] != colour) {
            return "the result fields differ in colour";
        }
    }
    const QString was = before[ColourAspect(kResultFields[0])];
    // Emptying an already empty field changes no text but still counts as a change, which a
    // comparison of the snapshots alone would miss.
    bool operandChanged = action.emptiesOperand || before["Operator"] != after["Operator"];
    for (const QString& field : kOperandFields) {
        operandChanged = operandChanged || before[field] != after[field];
    }
    QStringList allowed;
    if (action.calculates) {
        allowed = messages.isEmpty() ? QStringList{clLime.name(), clRed.name()}
                                     : QStringList{was, clLime.name()};
    } else {
        // Without "=" exactly one colour is right: green after a change, otherwise the old one,
        // even if that was red.
        allowed = {operandChanged ? clGreen.name() : was};
    }
    if (!allowed.contains(colour)) {
        return QString("the results are %1 after they were %2")
            .arg(ColourName(colour), ColourName(was));
    }
    if (colour == clRed.name()) {
        for (const QString& field : kResultFields) {
            // Red can outlast the action that caused it, and the user may have typed over
            // "Fehler!" in the last field meanwhile, so its text is not held to the colour.
            const bool typed = field == kResultFields[2] && model.resultFieldTypedInto;
            if (!typed && after[field] != "Fehler!") {
                return QString("%1 is red but shows \"%2\"").arg(field, after[field]);
            }
        }
    }
    return {};
}

// Operand fields hold nothing or a value text; result fields also "Fehler!". What was
// written by this action without a fault is in the display kind of the moment.
QString CheckTextShapes(const StormAction& action, const WindowSnapshot& before,
                        const WindowSnapshot& after, const QStringList& messages,
                        const StormModel& model) {
    const int displayMode = after["ZahlenDarstellungsArt"].toInt();
    for (const QString& field : kOperandFields) {
        const QString& text = after[field];
        // A text changed without a message must be in the present display kind. An unchanged one
        // may date from an earlier kind, and after a message any kind is accepted.
        const bool written = messages.isEmpty() && text != before[field] && !text.isEmpty();
        if (!text.isEmpty() &&
            !(written ? HasShape(field, text, displayMode) : HasShapeOfAnyMode(field, text))) {
            return QString("%1 shows \"%2\"").arg(field, text);
        }
    }
    const bool calculated = action.calculates && messages.isEmpty();
    for (const QString& field : kResultFields) {
        const QString& text = after[field];
        // Typed text may have any shape. After "=" without a message the flag is already cleared,
        // so this field is checked like the others.
        if (field == kResultFields[2] && model.resultFieldTypedInto) {
            continue;
        }
        // After "=" without a message an empty field is wrong, and even a text that did not change
        // must be in the present display kind.
        const bool valid =
            calculated ? text == "Fehler!" || HasShape(field, text, displayMode)
                       : text.isEmpty() || text == "Fehler!" || HasShapeOfAnyMode(field, text);
        if (!valid) {
            return QString("%1 shows \"%2\"").arg(field, text);
        }
    }
    return {};
}

}  // namespace

QString CheckInvariants(const StormAction& action, const WindowSnapshot& before,
                        const WindowSnapshot& after, const QStringList& messages,
                        StormModel& model) {
    // Returns before the model is touched, as the action itself already went wrong.
    if (!action.failure.isEmpty()) {
        return action.failure;
    }
    // "=" without a message overwrites whatever was typed. Any other change of the field sets the
    // flag, including one during an "=" that showed a message, and it stays set until an "="
    // succeeds.
    if (action.calculates && messages.isEmpty()) {
        model.resultFieldTypedInto = false;
    } else if (after[kResultFields[2]] != before[kResultFields[2]]) {
        model.resultFieldTypedInto = true;
    }
    // The braces run all six checks, left to right, before the loop looks at the first result.
    // CheckMemoryList can therefore update the model even when an earlier check has failed; the
    // order only decides which failure is reported.
    for (const QString& failure :
         {CheckMessages(action, after, messages), CheckNoNanOrInf(after, messages),
          CheckUntouchedAspects(action, before, after),
          CheckMemoryList(action, before, after, model),
          CheckResultColours(action, before, after, messages, model),
          CheckTextShapes(action, before, after, messages, model)}) {
        if (!failure.isEmpty()) {
            return failure;
        }
    }
    return {};
}
