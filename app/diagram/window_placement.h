// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of frame size `frame` goes beside the main window's frame `main`: right of
// it if the screen has room there, else left of it, else below it; on the screen in any case.
QPoint PlaceBeside(const QRect& main, const QSize& frame, const QRect& screen);

// Moves `window` beside `owner` that way. Before its first showing a window has no frame yet;
// the owner's tells how thick it will be.
void PlaceBesideOwner(QWidget& window, const QWidget& owner);
