// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

// A key of a window of its own (the diagram, the frequency response): it acts while that
// window is active, not from the calculator's.
QAction* NewWindowAction(QWidget& window, const QString& text, const QKeySequence& keys);
