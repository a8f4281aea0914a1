// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_load_progress.h"

TapeLoadProgress::TapeLoadProgress(const TapeDocument& document, TapePanel& panel)
    : QObject(&panel), document_(document), panel_(panel) {
    // A slice may add lines, recalculate them or both, and FinishThrough and SetContext announce
    // only ResultsChanged, so each of the three signals reads the state anew.
    connect(&document_, &TapeDocument::LinesEvaluated, this, &TapeLoadProgress::Show);
    connect(&document_, &TapeDocument::Changed, this, &TapeLoadProgress::Show);
    connect(&document_, &TapeDocument::ResultsChanged, this, &TapeLoadProgress::Show);
    // The document evaluates its first slice in its own constructor, before these connections
    // exist, so the state reached by then is read here.
    Show();
}

void TapeLoadProgress::Show() {
    const bool loading = document_.Loading();
    panel_.Input()->setEnabled(!loading);
    if (loading) {
        panel_.Message()->setText(QStringLiteral("Rechenstreifen wird berechnet … %1 von %2 Zeilen")
                                      .arg(document_.LineCount())
                                      .arg(document_.Tape().Lines().size()));
        panel_.Message()->show();
        shown_ = true;
    } else if (document_.Recalculating()) {
        panel_.Message()->setText(
            QStringLiteral("Rechenstreifen wird neu berechnet … %1 von %2 Zeilen")
                .arg(document_.Recalculated())
                .arg(document_.LineCount()));
        panel_.Message()->show();
        recalculationShown_ = true;
    } else if (recalculationShown_) {
        // The message is hidden only if the flag says that it was put up here. Show also runs
        // after ordinary edits, and hiding it each time would take away a text set by others.
        recalculationShown_ = false;
        panel_.Message()->hide();
    } else if (shown_) {
        shown_ = false;
        panel_.Message()->hide();
        // As a tape evaluated at once is shown: at its end, unless a line was chosen meanwhile.
        if (!panel_.Lines()->currentIndex().isValid()) {
            panel_.Lines()->scrollToBottom();
        }
    }
}
