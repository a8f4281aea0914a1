// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMainWindow>
#include <QMenu>

#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/menus/menus.h"
#include "app/tape/tape_dock.h"

// Further views of the calculation.
void FillViewMenu(QMenu& menu, const MenuHost& host) {
    QMainWindow& window = host.window;
    QAction* diagramEntry = menu.addAction("&Zeigerdiagramm");
    diagramEntry->setObjectName("actionZeigerdiagramm");
    diagramEntry->setCheckable(true);
    diagramEntry->setShortcut(Qt::CTRL | Qt::Key_D);
    diagramEntry->setAutoRepeat(false);
    // The diagram is made when first asked for, so the calculator's start pays nothing for it.
    QObject::connect(diagramEntry, &QAction::toggled, &window, [&window, &form = host.form, &messages = host.messages, diagramEntry](bool open) {
        auto* diagram = window.findChild<Tfrm_Zeigerdiagramm*>();
        if (!diagram && open) {
            diagram = new Tfrm_Zeigerdiagramm(form, messages, &window);
            QObject::connect(diagram, &Tfrm_Zeigerdiagramm::Shown, diagramEntry,
                             &QAction::setChecked);
            // The same keys close it again from its own window.
            diagram->addAction(diagramEntry);
        }
        if (diagram && open) {
            diagram->Open();
        } else if (diagram) {
            diagram->close();
        }
    });
    // The Rechenstreifen's entry belongs to its dock, which is made with the window.
    if (auto* tape = window.findChild<TapeDock*>()) {
        menu.addAction(tape->ToggleAction());
    }
}
