// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the platform places windows itself (not on Wayland, where only the compositor may).
bool PlatformPlacesWindows();

// Once, for the running application: on Wayland every top-level window and dialog survives
// the states the compositor puts it in, and popups open inside the window they belong to;
// elsewhere it does nothing.
//
// Qt 6.4 draws its own title bar on compositors that ask clients to decorate themselves, and
// that title bar offers maximise on every window, fixed size or not; the compositor offers
// maximise and full screen by its own keys as well. A maximised window must take exactly the
// size the compositor gives, or the compositor ends the connection, and Qt the program.
void KeepWindowsWholeOnWayland();
