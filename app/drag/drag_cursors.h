// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>

// The three cursors of an in-window drag, drawn rather than taken from the platform so that
// they look the same on every desktop.
struct DragCursors {
    qreal DevicePixelRatio;
    QCursor SingleItem;
    QCursor MultipleItems;
    QCursor NoDrop;
};

// Drawn in device pixels for `devicePixelRatio`, so that they stay sharp on a scaled screen
// rather than being enlarged by the platform. Needs a running QGuiApplication.
DragCursors DrawDragCursors(qreal devicePixelRatio);
