// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include "calc/expression/input_history.h"

// The Rechenstreifen's input line: Up and Down recall earlier inputs from `history`, a typed
// "<" becomes "∠" at once, so that the line shows what the grammar reads, and a pasted line
// loses its trailing line break.
class TapeInputLine : public QLineEdit {
    Q_OBJECT
public:
    TapeInputLine(phasomat::calc::InputHistory& history, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowAsRead();

    phasomat::calc::InputHistory& history_;
};
