// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include "app/application_setup.h"
#include "app/error_display.h"
#include "app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetUpApplication();
    MessageBoxErrorDisplay errorDisplay;
    PhasomatWindow window(errorDisplay, QLocale::system());
    window.show();
    return application.exec();
}
