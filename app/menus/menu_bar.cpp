// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMainWindow>
#include <QMenuBar>

#include "app/menus/menus.h"

// Builds the menus from one table whose order is their order in the bar, each filled as soon as it
// is added. The window's tape dock must exist by then, or the view menu gets no entry for it.
void BuildMenuBar(const MenuHost& host) {
    const struct {
        const char* title;
        const char* objectName;
        void (*fill)(QMenu&, const MenuHost&);
    } menus[] = {
        {"&Bearbeiten", "menuBearbeiten", FillEditMenu},
        {"&Rechnen", "menuRechnen", FillCalculateMenu},
        {"&Speicher", "menuSpeicher", FillMemoryMenu},
        {"&Ansicht", "menuAnsicht", FillViewMenu},
        {"&Hilfe", "menuHilfe", FillHelpMenu},
    };
    for (const auto& entry : menus) {
        QMenu* menu = host.window.menuBar()->addMenu(QString::fromUtf8(entry.title));
        menu->setObjectName(entry.objectName);
        entry.fill(*menu, host);
    }
}
