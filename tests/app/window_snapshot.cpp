// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window_snapshot.h"

#include <QSet>

#include "tests/app/form_control.h"

// Flattens the window into named strings, so that its state at two moments can be compared as
// text. TakeSnapshot fills the map under keys partly built by ColourAspect and LineAspect, and
// Differences walks two such maps. The strings are copies, so a snapshot stays as taken while the
// window changes.
WindowSnapshot TakeSnapshot(const Tfrm_KomplexeRechnung& window) {
    WindowSnapshot snapshot;
    for (const EditField* field : window.findChildren<EditField*>()) {
        snapshot.insert(field->objectName(), field->text());
        snapshot.insert(ColourAspect(field->objectName()), field->FontColour().name());
    }
    const MemoryListBox* list = FormControl<MemoryListBox>(window, "ListBox1");
    snapshot.insert("ListBox1 lines", QString::number(list->LineCount()));
    for (int line = 0; line < list->LineCount(); ++line) {
        snapshot.insert(LineAspect(line), list->item(line)->text());
    }
    snapshot.insert("ListBox1 selected", QString::number(list->SelectedIndex()));
    for (const RadioGroup* group : {FormControl<RadioGroup>(window, "Operator"),
                                    FormControl<RadioGroup>(window, "ZahlenDarstellungsArt")}) {
        snapshot.insert(group->objectName(), QString::number(group->ItemIndex()));
    }
    return snapshot;
}

QString ColourAspect(const QString& field) {
    return field + " colour";
}

QString LineAspect(int line) {
    return "ListBox1 line " + QString::number(line);
}

namespace {

// A 10,000-character text would bury the difference.
QString Shortened(const QString& text) {
    constexpr int kShown = 120;
    // 120 characters stay whole; 121 lose the last and gain "... (121 characters)".
    return text.size() <= kShown
               ? text
               : text.left(kShown) + QString("... (%1 characters)").arg(text.size());
}

}  // namespace

QString Differences(const WindowSnapshot& expected, const WindowSnapshot& actual) {
    // Keys of both sides, so that a line present in only one snapshot is reported too.
    QSet<QString> aspects(expected.keyBegin(), expected.keyEnd());
    aspects.unite(QSet<QString>(actual.keyBegin(), actual.keyEnd()));
    QStringList sorted = aspects.values();
    sorted.sort();
    QString differences;
    for (const QString& aspect : sorted) {
        // A missing aspect thus differs from an empty text.
        const QString want = expected.value(aspect, "(none)");
        const QString got = actual.value(aspect, "(none)");
        // Compares the full texts; only the message is shortened.
        if (want != got) {
            // One arg call fills all three places at once, so a "%1" within a text stays
            // untouched.
            differences += QString("%1: expected \"%2\", got \"%3\"\n")
                               .arg(aspect, Shortened(want), Shortened(got));
        }
    }
    return differences;
}
