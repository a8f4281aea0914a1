// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMainWindow>
#include <QMenu>

#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/frequency/Tfrm_Frequenzgang.h"
#include "app/menus/menus.h"
#include "app/tape/tape_dock.h"

namespace {

// A line of the tape over a range of one of its names; made when first asked for, like the
// diagram.
void AddFrequencyEntry(QMenu& menu, QMainWindow& window, TapeDock& tape, ErrorDisplay& messages) {
    QAction* entry = menu.addAction("&Frequenzgang");
    entry->setObjectName("actionFrequenzgang");
    entry->setCheckable(true);
    entry->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F);
    entry->setAutoRepeat(false);
    QObject::connect(
        entry, &QAction::toggled, &window, [&window, &tape, &messages, entry](bool open) {
            auto* frequency = window.findChild<Tfrm_Frequenzgang*>();
            if (!frequency && open) {
                frequency = new Tfrm_Frequenzgang(tape, messages, &window);
                QObject::connect(frequency, &Tfrm_Frequenzgang::Shown, entry, &QAction::setChecked);
                frequency->addAction(entry);
            }
            if (frequency && open) {
                frequency->Open();
            } else if (frequency) {
                frequency->close();
            }
        });
}

}  // namespace

// Further views of the calculation.
void FillViewMenu(QMenu& menu, const MenuHost& host) {
    QMainWindow& window = host.window;
    QAction* diagramEntry = menu.addAction("&Zeigerdiagramm");
    diagramEntry->setObjectName("actionZeigerdiagramm");
    diagramEntry->setCheckable(true);
    diagramEntry->setShortcut(Qt::CTRL | Qt::Key_D);
    diagramEntry->setAutoRepeat(false);
    // The diagram is made when first asked for, so the calculator's start pays nothing for it.
    QObject::connect(
        diagramEntry, &QAction::toggled, &window,
        [&window, &form = host.form, &messages = host.messages, diagramEntry](bool open) {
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
        AddFrequencyEntry(menu, window, *tape, host.messages);
    }
}
