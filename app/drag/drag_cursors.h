// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

// The three cursors of an in-window drag, drawn rather than taken from the platform so that
// they look the same on every desktop.
struct DragCursors {
    QCursor SingleItem;
    QCursor MultipleItems;
    QCursor NoDrop;
};

// Needs a running QGuiApplication.
DragCursors DrawDragCursors();
