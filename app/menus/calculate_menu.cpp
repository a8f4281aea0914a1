// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>

#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/menus/menus.h"

using phasomat::calc::Operation;

// The engineers' operations beyond the four of the operation group, each at once like "=".
// Ctrl+Shift with a letter, no key a desktop takes for opening, closing or printing; the same
// letter picks the entry in the open menu.
void FillCalculateMenu(QMenu& menu, const MenuHost& host) {
    Tfrm_KomplexeRechnung& form = host.form;
    const struct {
        const char* text;
        QKeyCombination keys;
        Operation operation;
    } entries[] = {
        {"&Parallel: Operand 1 ∥ Operand 2", Qt::CTRL | Qt::SHIFT | Qt::Key_P, Operation::Parallel},
        {"&Kehrwert von Operand 1: 1/Z", Qt::CTRL | Qt::SHIFT | Qt::Key_K, Operation::Reciprocal},
        {"Kon&jugiert von Operand 1: Z*", Qt::CTRL | Qt::SHIFT | Qt::Key_J, Operation::Conjugate},
        {"&Wurzel von Operand 1: √Z", Qt::CTRL | Qt::SHIFT | Qt::Key_W, Operation::SquareRoot},
        {"&Quadrat von Operand 1: Z²", Qt::CTRL | Qt::SHIFT | Qt::Key_Q, Operation::Square},
        {"&Negiert von Operand 1: −Z", Qt::CTRL | Qt::SHIFT | Qt::Key_N, Operation::Negation},
    };
    for (const auto& entry : entries) {
        QAction* action = menu.addAction(QString::fromUtf8(entry.text));
        action->setShortcut(QKeySequence(entry.keys));
        QObject::connect(action, &QAction::triggered, &form,
                         [&form, operation = entry.operation] { form.RunOperation(operation); });
    }
}
