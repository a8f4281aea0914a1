// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Where the platform places windows itself (not on Wayland, where only the compositor may).
bool PlatformPlacesWindows();

// Lets the fixed-size top-level `window` survive being maximised on Wayland; elsewhere it does
// nothing.
//
// Its minimum and maximum size are equal, which tells the compositor that it is not resizable,
// but Qt 6.4 draws its own title bar on compositors that ask clients to decorate themselves,
// and that title bar offers maximise all the same, by its button and by a double click. A
// maximised window must take exactly the size the compositor gives, or the compositor ends
// the connection, and Qt the program. So for as long as it is maximised the window may grow:
// its client area keeps its size and place, and the fixed size returns with the normal state.
void AllowMaximisingOnWayland(QWidget& window);
