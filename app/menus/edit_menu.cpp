// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/form/keyboard_path.h"
#include "app/menus/menus.h"

void FillEditMenu(QMenu& menu, const MenuHost& host) {
    Tfrm_KomplexeRechnung& form = host.form;
    // Neither key types a character, so no field's key filter misses one.
    QAction* copy = menu.addAction(QStringLiteral("&Kopieren"));
    copy->setShortcut(Qt::CTRL | Qt::Key_C);
    QObject::connect(copy, &QAction::triggered, &form, &Tfrm_KomplexeRechnung::CopyFromFocus);
    QAction* paste = menu.addAction(QStringLiteral("Als Zahl &einfügen"));
    paste->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_V);
    // A held key would repeat the message of a refused text.
    paste->setAutoRepeat(false);
    QObject::connect(paste, &QAction::triggered, &form, &Tfrm_KomplexeRechnung::PasteAsNumber);
    menu.addSeparator();
    const struct {
        const char* text;
        QKeySequence keys;
        Tfrm_KomplexeRechnung::KeyboardTarget target;
    } paths[] = {
        {"In Operand &1", kToOperand1Keys, Tfrm_KomplexeRechnung::KeyboardTarget::Operand1},
        {"In Operand &2", kToOperand2Keys, Tfrm_KomplexeRechnung::KeyboardTarget::Operand2},
        {"In den &Speicher", kToMemoryKeys, Tfrm_KomplexeRechnung::KeyboardTarget::MemoryList},
    };
    for (const auto& path : paths) {
        QAction* action = menu.addAction(QString::fromUtf8(path.text));
        action->setShortcut(path.keys);
        // A held key must not fill the memory list line by line.
        action->setAutoRepeat(false);
        QObject::connect(action, &QAction::triggered, &form,
                         [&form, target = path.target] { form.SendFocusedValueTo(target); });
    }
    menu.addSeparator();
    QAction* calculate = menu.addAction("Be&rechnen");
    calculate->setShortcuts(kCalculateKeys);
    calculate->setAutoRepeat(false);
    QObject::connect(calculate, &QAction::triggered, &form, &Tfrm_KomplexeRechnung::Calculate);
}
