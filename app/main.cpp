// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <iostream>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/messages/error_display.h"
#include "app/main_window.h"
#include "app/qt_translation.h"

int main(int argc, char* argv[]) {
    // Before QApplication, which would need a display.
    if (const std::optional<int> status = RunInformationOption(argc, argv, std::cout))
        return *status;
    QApplication application(argc, argv);
    SetUpApplication();
    if (!InstallGermanQtTexts(application))
        std::cerr << "phasomat: Qts deutsche Texte (qtbase_de.qm) fehlen, sie bleiben englisch\n";
    MessageBoxErrorDisplay errorDisplay;
    MemoryStore memoryStore(errorDisplay);
    TapeStore tapeStore(errorDisplay, memoryStore);
    PhasomatWindow window(errorDisplay, QLocale::system(), &memoryStore, &tapeStore);
    window.show();
    return application.exec();
}
