// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Weston hands the keyboard of a window that has child windows to its last child: a click on
// the calculator would leave the keys in a view window it owns. So on Wayland such a window is
// a window of its own to the compositor, and its owner's only as an object: `window`, the
// view's just created window, keeps no transient parent. The view creates it with create(),
// not winId(), which would make the owner's own widgets native windows too.
void KeepApartFromOwner(QWindow& window);
