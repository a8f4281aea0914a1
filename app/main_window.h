// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QMainWindow>

#include "app/Tfrm_KomplexeRechnung.h"
#include "app/error_display.h"

// The program's top-level window: the menu bar above the calculator's form, which keeps its
// size and every control where it was.
class PhasomatWindow : public QMainWindow {
    Q_OBJECT
public:
    PhasomatWindow(ErrorDisplay& errorDisplay, const QLocale& regionalSettings,
                   QWidget* parent = nullptr);

    Tfrm_KomplexeRechnung& Form() { return *form_; }
    const Tfrm_KomplexeRechnung& Form() const { return *form_; }

private:
    Tfrm_KomplexeRechnung* const form_;
};
