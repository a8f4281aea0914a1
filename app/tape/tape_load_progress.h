// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "app/tape/tape_document.h"
#include "app/tape/tape_panel.h"

// While a saved tape is evaluated, the panel says how far it is beneath its input line, and
// the input line waits: an edit would first have to evaluate the rest at once. The lines
// evaluated so far can be read, copied and passed on meanwhile. Lines recalculated for a
// longer while are counted there too; the input line stays open then, an edit waiting only
// for the lines before it.
class TapeLoadProgress : public QObject {
    Q_OBJECT
public:
    TapeLoadProgress(const TapeDocument& document, TapePanel& panel);

private:
    void Show();

    const TapeDocument& document_;
    TapePanel& panel_;
    bool shown_ = false;
    bool recalculationShown_ = false;
};
