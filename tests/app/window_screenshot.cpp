// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the window on the X server named by DISPLAY, works an example in it with the X
// server's pointer (10 +j 30 plus 5 *e^j 30) and saves a picture of the window: the README's
// screenshot, made by scripts/screenshot. Given a second file, it then opens the phasor
// diagram with its keys (Ctrl+D) and saves the screen around both windows there.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "app/application_setup.h"
#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/main_window.h"
#include "app/messages/error_display.h"
#include "tests/app/form_control.h"
#include "tests/app/x_pointer.h"

namespace {

// Generous: the X server shares a noisy machine.
constexpr int kEventsArrive = 30000;

bool WorkTheExample(Tfrm_KomplexeRechnung& window) {
    const QStringList press{"mousedown", "1"};
    const QStringList release{"mouseup", "1"};
    return Xdotool(PointerTo(FormControl<EditField>(window, "Edit_Real")) + press +
                   PointerTo(FormControl<EditField>(window, "RealImag_txt1")) + release +
                   PointerTo(FormControl<EditField>(window, "Edit_ZBetrag")) + press +
                   PointerTo(FormControl<EditField>(window, "RealImag_txt2")) + release +
                   PointerTo(FormControl<QPushButton>(window, "Berechnen")) +
                   QStringList{"click", "1"}) &&
           QTest::qWaitFor(
               [&] { return !FormControl<EditField>(window, "RealImag_AusTxt")->text().isEmpty(); },
               kEventsArrive);
}

// The diagram beside the window, taken from the screen as a user sees the two.
QPixmap WithTheDiagram(PhasomatWindow& window) {
    if (!Xdotool({"key", "ctrl+d"})) {
        return {};
    }
    Tfrm_Zeigerdiagramm* diagram = nullptr;
    if (!QTest::qWaitFor(
            [&] {
                diagram = window.findChild<Tfrm_Zeigerdiagramm*>();
                return diagram && diagram->isVisible();
            },
            kEventsArrive) ||
        !QTest::qWaitForWindowExposed(diagram)) {
        return {};
    }
    // As tall as the window, so the picture holds nothing else of the screen.
    diagram->resize(diagram->width(), window.height());
    // Until the X server has the painted picture.
    QTest::qWait(500);
    const QRect both = window.frameGeometry().united(diagram->frameGeometry());
    return window.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <picture.png> [<with-diagram.png>]\n", argv[0]);
        return 2;
    }
    SetUpApplication();
    MessageBoxErrorDisplay errorDisplay;
    // The interface is German, so are its numbers.
    PhasomatWindow window(errorDisplay, QLocale(QLocale::German, QLocale::Germany));
    // Room on the right for the diagram.
    window.move(8, 8);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window) || !WorkTheExample(window.Form())) {
        std::fprintf(stderr, "%s: the example could not be worked in the window\n", argv[0]);
        return 1;
    }
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    if (argc == 3 && !WithTheDiagram(window).save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
