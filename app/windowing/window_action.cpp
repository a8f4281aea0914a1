// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowing/window_action.h"

#include <QAction>
#include <QWidget>

// Ties a shortcut action's lifetime and reach to one window.
QAction* NewWindowAction(QWidget& window, const QString& text, const QKeySequence& keys) {
    auto* action = new QAction(text, &window);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // Being the action's parent is not enough: its keys work only once a widget holds it.
    window.addAction(action);
    return action;
}
