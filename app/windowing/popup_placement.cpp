// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowing/popup_placement.h"

#include <QWidget>

namespace {

// One axis: the popup's start and length, the window's start and length.
int PlaceAlong(int start, int length, int windowStart, int windowLength) {
    const int windowEnd = windowStart + windowLength;
    if (length > windowLength) {
        return start;
    }
    if (start + length > windowEnd) {
        const int flipped = start - length;
        return flipped >= windowStart ? flipped : windowEnd - length;
    }
    return start < windowStart ? windowStart : start;
}

}  // namespace

QRect PlaceInside(const QRect& popup, const QRect& window) {
    return QRect(QPoint(PlaceAlong(popup.x(), popup.width(), window.x(), window.width()),
                        PlaceAlong(popup.y(), popup.height(), window.y(), window.height())),
                 popup.size());
}

void KeepPopupInsideItsWindow(QWidget& popup) {
    // A submenu belongs to its menu, which belongs to the window of its menu bar.
    QWidget* owner = popup.parentWidget();
    while (owner && owner->window()->windowType() != Qt::Window &&
           owner->window()->windowType() != Qt::Dialog) {
        owner = owner->window()->parentWidget();
    }
    if (!owner) {
        return;
    }
    const QRect inside = PlaceInside(popup.geometry(), owner->window()->geometry());
    if (inside != popup.geometry()) {
        popup.move(inside.topLeft());
    }
}
