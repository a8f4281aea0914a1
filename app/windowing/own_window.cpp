// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowing/own_window.h"

#include <QWindow>

void KeepApartFromOwner(QWindow& window) {
    window.setTransientParent(nullptr);
    // Qt gives it the owner's window again each time it is shown.
    QObject::connect(&window, &QWindow::transientParentChanged, &window,
                     [&window](QWindow* parent) {
                         if (parent != nullptr) {
                             window.setTransientParent(nullptr);
                         }
                     });
}
