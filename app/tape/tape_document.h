// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "calc/expression/input_history.h"
#include "calc/expression/tape.h"

class TapeStore;

// The Rechenstreifen of one window: its lines, their undo, the inputs taken so far, and
// saving after every change. A change of the lines is announced by Changed, new results of the
// same lines by ResultsChanged.
class TapeDocument : public QObject {
    Q_OBJECT
public:
    // With a `store` the tape starts as it was saved and every change is saved there.
    TapeDocument(phasomat::calc::TapeContext context, TapeStore* store, QObject* parent = nullptr);

    const phasomat::calc::Tape& Tape() const { return tape_; }
    int LineCount() const { return static_cast<int>(tape_.Lines().size()); }
    const phasomat::calc::TapeLine& Line(int row) const { return tape_.Lines()[row]; }

    // Return in the input line: a new last line, or line `row` replaced. A refused input
    // changes nothing and says why.
    std::optional<phasomat::calc::InputRefusal> Append(const QString& input);
    std::optional<phasomat::calc::InputRefusal> Replace(int row, const QString& input);
    void Remove(int row);
    void Undo();
    void Redo();
    // The window's values or display kind changed: the lines that read them are evaluated
    // again, and ResultsChanged tells of it.
    void SetContext(phasomat::calc::TapeContext context);

    // Up and Down in the input line.
    phasomat::calc::InputHistory& History() { return history_; }

signals:
    void Changed();
    void ResultsChanged();

private:
    // After every change of the lines: shown and saved.
    void Commit();

    phasomat::calc::Tape tape_;
    phasomat::calc::InputHistory history_;
    TapeStore* const store_;
};
