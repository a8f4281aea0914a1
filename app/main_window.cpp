// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/menus/menus.h"
#include "app/window_layout.h"

PhasomatWindow::PhasomatWindow(ErrorDisplay& errorDisplay, const QLocale& regionalSettings,
                               QWidget* parent)
    : QMainWindow(parent), form_(new Tfrm_KomplexeRechnung(errorDisplay, regionalSettings)) {
    setObjectName("PhasomatWindow");
    setCentralWidget(form_);
    BuildMenuBar(*this);
    // The window grows by the menu bar and no more; the form below it stays 650 x 382.
    setFixedSize(sizeHint());
    SetUpFixedFrame(*this);
}
