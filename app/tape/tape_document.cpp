// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_document.h"

#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/persistence/tape_store.h"

namespace {

// Short enough that keys and clicks between two slices are answered without a felt delay; a
// slice is at least one line, and the longest line takes a few milliseconds.
constexpr qint64 kSliceMilliseconds = 20;
// The view measures every line's text anew when lines are added, which takes longer the
// longer the tape: new lines are shown a few times a second, and so rarely that showing them
// takes at most a quarter of the time.
constexpr qint64 kShownEveryMilliseconds = 250;
constexpr qint64 kShowingShare = 4;

}  // namespace

TapeDocument::TapeDocument(phasomat::calc::TapeContext context, TapeStore* store, QObject* parent)
    : QObject(parent), tape_(std::move(context)), store_(store) {
    tape_.RecalculateInSteps(true);
    if (store_) {
        std::vector<std::string> inputs = store_->Open();
        tape_.StartLoad(inputs);
        history_ = phasomat::calc::InputHistory(std::move(inputs));
        EvaluateSlice();
    }
}

void TapeDocument::Continue() {
    if (!Busy()) {
        return;
    }
    QElapsedTimer slice;
    slice.start();
    do {
        tape_.ContinueLoad(1);
    } while (Busy() && !slice.hasExpired(kSliceMilliseconds));
    evaluatedFor_ += slice.elapsed();
}

void TapeDocument::ContinueLater() {
    if (Busy() && !sliceQueued_) {
        sliceQueued_ = true;
        QTimer::singleShot(0, this, &TapeDocument::EvaluateSlice);
    }
}

void TapeDocument::EvaluateSlice() {
    sliceQueued_ = false;
    if (!Busy()) {
        return;  // an edit evaluated the rest
    }
    resultsToShow_ = resultsToShow_ || tape_.Recalculating();
    Continue();
    // The window lays out the lines shown last and answers events between the slices.
    const qint64 interval = std::max(kShownEveryMilliseconds, kShowingShare * betweenSlices_);
    if (!Busy() || !sinceShown_.isValid() || sinceShown_.hasExpired(interval)) {
        betweenSlices_ = sinceShown_.isValid() ? sinceShown_.elapsed() - evaluatedFor_ : 0;
        evaluatedFor_ = 0;
        sinceShown_.start();
        emit LinesEvaluated();
        if (std::exchange(resultsToShow_, false)) {
            emit ResultsChanged();
        }
    }
    ContinueLater();
}

void TapeDocument::FinishThrough(int row) {
    if (tape_.Recalculating() && row >= Recalculated()) {
        tape_.FinishThrough(static_cast<std::size_t>(row));
        emit ResultsChanged();
    }
}

std::optional<phasomat::calc::InputRefusal> TapeDocument::Append(const QString& input) {
    const std::string text = input.toStdString();
    std::optional<phasomat::calc::InputRefusal> refusal = tape_.Append(text);
    if (!refusal) {
        history_.Record(text);
        Commit();
    }
    return refusal;
}

std::optional<phasomat::calc::InputRefusal> TapeDocument::Replace(int row, const QString& input) {
    const std::string text = input.toStdString();
    std::optional<phasomat::calc::InputRefusal> refusal =
        tape_.Replace(static_cast<std::size_t>(row), text);
    if (!refusal) {
        history_.Record(text);
        Commit();
    }
    return refusal;
}

void TapeDocument::Remove(int row) {
    // Until the tape is evaluated a deletion would have to evaluate the rest first.
    if (row >= 0 && row < LineCount() && !Loading()) {
        tape_.Remove(static_cast<std::size_t>(row));
        Commit();
    }
}

void TapeDocument::Undo() {
    // The history is not rolled back, so an input that was undone can still be recalled.
    if (tape_.Undo()) {
        Commit();
    }
}

void TapeDocument::Redo() {
    if (tape_.Redo()) {
        Commit();
    }
}

void TapeDocument::SetContext(phasomat::calc::TapeContext context) {
    // The inputs are as they were: nothing to save.
    if (tape_.SetContext(std::move(context))) {
        Continue();
        emit ResultsChanged();
        ContinueLater();
    }
}

void TapeDocument::Commit() {
    // The lines a short change recalculates are shown with it.
    Continue();
    if (store_) {
        if (const std::optional<std::vector<std::string>> inputs = store_->Save(tape_)) {
            // Another window saved the tape meanwhile; see TapeStore::Save.
            tape_.Load(*inputs);
            store_->Save(tape_);
        }
    }
    emit Changed();
    ContinueLater();
}
