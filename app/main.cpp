// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/main_window.h"
#include "app/messages/error_display.h"
#include "app/qt_translation.h"

// Answers an information option and ends, or else builds the application, the stores and the
// window and runs the event loop. The locals are destroyed in reverse order, so the window goes
// before the stores and the error display it was given.
int main(int argc, char* argv[]) {
    // Before QApplication, which would need a display.
    if (const std::optional<int> status = RunInformationOption(argc, argv, stdout))
        return *status;
    QApplication application(argc, argv);
    SetUpApplication();
    // Missing translations cost only a warning; the start goes on.
    if (!InstallGermanQtTexts(application))
        std::fputs("phasomat: Qts deutsche Texte (qtbase_de.qm) fehlen, sie bleiben englisch\n",
                   stderr);
    MessageBoxErrorDisplay errorDisplay;
    MemoryStore memoryStore(errorDisplay);
    TapeStore tapeStore(errorDisplay, memoryStore);
    PhasomatWindow window(errorDisplay, QLocale::system(), &memoryStore, &tapeStore);
    window.show();
    return application.exec();
}
