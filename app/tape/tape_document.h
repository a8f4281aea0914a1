// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <optional>

#include "calc/expression/input_history.h"
#include "calc/expression/tape.h"

class TapeStore;

// The Rechenstreifen of one window: its lines, their undo, the inputs taken so far, and
// saving after every change. A change of the lines is announced by Changed, new results of the
// same lines by ResultsChanged.
//
// A saved tape is evaluated in slices between the window's events, so that the window shows
// and answers at once however long the tape: while it loads, only the lines evaluated so far
// are shown, and more of them are announced by LinesEvaluated.
class TapeDocument : public QObject {
    Q_OBJECT
public:
    // With a `store` the tape starts as it was saved and every change is saved there; what
    // one slice evaluates is there at once, so a short tape is whole from the start.
    TapeDocument(phasomat::calc::TapeContext context, TapeStore* store, QObject* parent = nullptr);

    const phasomat::calc::Tape& Tape() const { return tape_; }
    int LineCount() const { return static_cast<int>(tape_.Evaluated()); }
    bool Loading() const { return tape_.Loading(); }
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

    // Lines whose inputs or window values changed are recalculated in slices too, after the
    // first one done at once: until then they keep their outcomes, and ResultsChanged tells
    // of the lines recalculated a few times a second. What passes a line's value on brings
    // it up to date first (FinishThrough); the saved inputs are always the lines' own.
    bool Recalculating() const { return tape_.Recalculating(); }
    int Recalculated() const { return static_cast<int>(tape_.Recalculated()); }
    void FinishThrough(int row);

    // Up and Down in the input line.
    phasomat::calc::InputHistory& History() { return history_; }

signals:
    void Changed();
    void ResultsChanged();
    // After slices of a load, a few times a second and after the last one.
    void LinesEvaluated();

private:
    // After every change of the lines: shown and saved.
    void Commit();
    void EvaluateSlice();
    bool Busy() const { return tape_.Loading() || tape_.Recalculating(); }
    // Evaluates for one slice's time, at least one step.
    void Continue();
    // The rest in slices between the window's events.
    void ContinueLater();

    phasomat::calc::Tape tape_;
    phasomat::calc::InputHistory history_;
    TapeStore* const store_;
    // Since LinesEvaluated last told of new lines: the time spent evaluating, and the time
    // between slices before that, which showing them took.
    QElapsedTimer sinceShown_;
    qint64 evaluatedFor_ = 0;
    qint64 betweenSlices_ = 0;
    bool sliceQueued_ = false;
    bool resultsToShow_ = false;
};
