// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The memory list as a screen reader reads it: a list whose lines are list items named by their
// text. Qt 6.4's own interface for item views cannot take the focus when a client asks for it,
// and a line it has reported as focused stays so after the focus has left the list; this one
// answers every question from the widget as it is at that moment. Installed before the window
// is made.
void InstallMemoryListAccessibility();
