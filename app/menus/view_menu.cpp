// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>

#include "app/main_window.h"
#include "app/menus/menus.h"

// Further views of the calculation.
void FillViewMenu(QMenu&, PhasomatWindow&) {}
