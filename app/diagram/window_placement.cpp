// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diagram/window_placement.h"

#include <algorithm>

#include <QScreen>
#include <QWidget>

namespace {

// Between the two frames.
constexpr int kSpacing = 8;

}  // namespace

// QRect's right() is the last pixel inside, hence each + 1. On a screen 1920 wide, a main frame
// from 1000 to 1599 puts a 420 wide window at 1608, which ends past 1920, so it goes to 572.
QPoint PlaceBeside(const QRect& main, const QSize& frame, const QRect& screen) {
    QPoint place(main.right() + 1 + kSpacing, main.top());
    if (place.x() + frame.width() > screen.right() + 1) {
        place.setX(main.left() - kSpacing - frame.width());
    }
    if (place.x() < screen.left()) {
        place = {main.left(), main.bottom() + 1 + kSpacing};
    }
    // The inner max keeps the bounds in order for a frame wider than the screen, as std::clamp
    // requires.
    place.setX(std::clamp(place.x(), screen.left(),
                          std::max(screen.left(), screen.right() + 1 - frame.width())));
    place.setY(std::clamp(place.y(), screen.top(),
                          std::max(screen.top(), screen.bottom() + 1 - frame.height())));
    return place;
}

void PlaceBesideOwner(QWidget& window, const QWidget& owner) {
    const QRect main = owner.frameGeometry();
    const QSize frame = window.size() + (main.size() - owner.size());
    window.move(PlaceBeside(main, frame, owner.screen()->availableGeometry()));
}
