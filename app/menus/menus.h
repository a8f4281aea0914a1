// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

class ErrorDisplay;
class MemoryStore;
class QMainWindow;
class QMenu;
class Tfrm_KomplexeRechnung;

// What the menus need of the window they belong to. The main window hands it over, so that
// the menus depend on the form and not on the window that builds them.
struct MenuHost {
    QMainWindow& window;
    Tfrm_KomplexeRechnung& form;
    MemoryStore* memoryStore;  // none in a window that keeps nothing
    ErrorDisplay& messages;
    QLocale regionalSettings;
};

// The menu bar, one menu a file; each entry runs the code its mouse or key path runs.
void BuildMenuBar(const MenuHost& host);

void FillEditMenu(QMenu& menu, const MenuHost& host);
void FillCalculateMenu(QMenu& menu, const MenuHost& host);
void FillMemoryMenu(QMenu& menu, const MenuHost& host);
void FillViewMenu(QMenu& menu, const MenuHost& host);
void FillHelpMenu(QMenu& menu, const MenuHost& host);
