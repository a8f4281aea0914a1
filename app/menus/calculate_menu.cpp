// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>

#include "app/main_window.h"
#include "app/menus/menus.h"

// The engineers' operations beyond the four of the operation group.
void FillCalculateMenu(QMenu&, PhasomatWindow&) {}
