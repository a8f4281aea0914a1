// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>

#include "app/main_window.h"
#include "app/menus/menus.h"

// The memory list beyond the window's session.
void FillMemoryMenu(QMenu&, PhasomatWindow&) {}
