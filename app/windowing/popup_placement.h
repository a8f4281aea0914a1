// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QWidget;

// Where `popup` goes so that it lies inside `window`: flipped to the other side of its top
// left corner (where a menu at the pointer has the pointer) where it sticks out and that side
// has room, else slid in. Along a side where the window is too small for it, it stays.
QRect PlaceInside(const QRect& popup, const QRect& window);

// Moves `popup`, about to be shown, inside the top-level window it belongs to. On Wayland no
// window knows where it is on the screen, and weston does not move popups into the screen
// itself; the window is on the screen, so a popup inside it is too.
void KeepPopupInsideItsWindow(QWidget& popup);
