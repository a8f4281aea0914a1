// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>

#include "app/main_window.h"
#include "app/menus/menus.h"

void BuildMenuBar(PhasomatWindow& window) {
    const struct {
        const char* title;
        const char* objectName;
        void (*fill)(QMenu&, PhasomatWindow&);
    } menus[] = {
        {"&Bearbeiten", "menuBearbeiten", FillEditMenu},
        {"&Rechnen", "menuRechnen", FillCalculateMenu},
        {"&Speicher", "menuSpeicher", FillMemoryMenu},
        {"&Ansicht", "menuAnsicht", FillViewMenu},
        {"&Hilfe", "menuHilfe", FillHelpMenu},
    };
    for (const auto& entry : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(entry.title));
        menu->setObjectName(entry.objectName);
        entry.fill(*menu, window);
    }
}
