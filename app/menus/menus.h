// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMenu;
class PhasomatWindow;

// The menu bar, one menu a file; each entry runs the code its mouse or key path runs.
void BuildMenuBar(PhasomatWindow& window);

void FillEditMenu(QMenu& menu, PhasomatWindow& window);
void FillCalculateMenu(QMenu& menu, PhasomatWindow& window);
void FillMemoryMenu(QMenu& menu, PhasomatWindow& window);
void FillViewMenu(QMenu& menu, PhasomatWindow& window);
void FillHelpMenu(QMenu& menu, PhasomatWindow& window);
