// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include "app/Tfrm_KomplexeRechnung.h"
#include "app/application_setup.h"
#include "app/error_display.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication();
    MessageBoxErrorDisplay errorDisplay;
    Tfrm_KomplexeRechnung frm_KomplexeRechnung(errorDisplay, QLocale::system());
    frm_KomplexeRechnung.show();
    return application.exec();
}
