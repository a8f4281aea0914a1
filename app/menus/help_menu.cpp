// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>

#include "app/main_window.h"
#include "app/menus/menus.h"

// Help on the program.
void FillHelpMenu(QMenu&, PhasomatWindow&) {}
