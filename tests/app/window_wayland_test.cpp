// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/application_setup.h"
#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/drag/drag_cursors.h"
#include "app/help/about_box.h"
#include "app/main_window.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"
#include "tests/app/x_pointer.h"
#include "tests/app/x_screen.h"

// The program's windows as native Wayland clients of a real compositor (weston, run by
// under_weston.sh), worked by the X server's pointer and keys that weston passes on, and
// checked on the X server's screen, where weston draws them. Every state the title bar that
// Qt draws or weston's own keys can ask for, on the main window and on a message box; drags
// and keys with the phasor diagram open beside the calculator. A compositor that finds a
// window breaking the protocol ends the connection, and Qt ends the process.
class WindowWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindowSurvivesEveryStateAndShowsItsForm();
    void messageBoxSurvivesMaximisingAndFullScreen();
    void withTheTapeShownTheWindowSurvivesMaximising();
    void withTheDiagramOpenDragsKeysAndMenusGoWhereThePointerIs();
};

namespace {

// Generous: compositor, X server and test share a noisy machine; this is no speed check.
constexpr int kEventsArrive = 30000;

// Qt 6.4's drawn title bar (the bradient decoration): a bar 30 pixels high above the window,
// buttons 18 pixels square, 5 apart and 8 from the right edge. Positions are relative to the
// window's top left corner, the title bar's above it.
constexpr int kTitleBarMiddle = -15;
QPoint MaximiseButton(const QWidget& window) {
    return {window.width() - 37, kTitleBarMiddle};
}
QPoint MinimiseButton(const QWidget& window) {
    return {window.width() - 60, kTitleBarMiddle};
}
QPoint TitleText(const QWidget& window) {
    return {window.width() / 3, kTitleBarMiddle};
}

QStringList PointerAt(QPoint onScreen) {
    return {"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y())};
}

// Weston passes the X server's events on in their order: the click lands where the move went.
bool ClickAt(QPoint onScreen) {
    return Xdotool(PointerAt(onScreen) + QStringList{"click", "1"});
}

bool Keys(const QString& keys) {
    return Xdotool({"key", "--clearmodifiers", keys});
}

// Where `widget` is drawn on the screen now, as it looks now, found by its `part` (all of it
// by default); none while the screen shows something else there.
std::optional<QPoint> OnScreen(QWidget& widget, QRect part = {}) {
    part = part.isNull() ? widget.rect() : part;
    const std::optional<QPoint> found = FindOnScreen(XScreen(), widget.grab(part).toImage());
    return found ? std::optional(*found - part.topLeft()) : std::nullopt;
}

// The screen's top left corner of `widget`, once the screen shows it as it is: after a change
// of state, once the compositor shows the window in its new size and place, where the input
// that follows must go.
QPoint Located(QWidget& widget, QRect part = {}) {
    std::optional<QPoint> place;
    if (!QTest::qWaitFor([&] { return (place = OnScreen(widget, part)).has_value(); },
                         kEventsArrive)) {
        return {-1, -1};
    }
    return *place;
}

// The share of the pixels that differ: a caret may blink between two pictures, and weston
// draws its pointer into the screen.
double DifferingShare(const QImage& shown, const QImage& expected) {
    if (shown.size() != expected.size()) {
        return 1;
    }
    qsizetype differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += shown.pixel(x, y) != expected.pixel(x, y);
        }
    }
    return double(differing) / (shown.width() * shown.height());
}

// Whether the screen shows `widget` as it is now with its top left corner at `onScreen`.
bool ShownAt(QWidget& widget, QPoint onScreen) {
    return DifferingShare(XScreen().copy(QRect(onScreen, widget.size())), widget.grab().toImage()) <
           0.02;
}

QImage ShownCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->pixmap().toImage() : QImage();
}

// A fixed-size `window` that the compositor has put into `state` (maximised, full screen):
// larger than `fixedSize`, and drawn so, in a frame the compositor checks against the state.
// `route` names the way the state was asked for.
void ExpectEnlarged(QWidget& window, QSize fixedSize, Qt::WindowState state, const char* route) {
    QTRY_VERIFY2_WITH_TIMEOUT(window.windowState() == state, route, kEventsArrive);
    QTRY_VERIFY2_WITH_TIMEOUT(window.width() > fixedSize.width(), route, kEventsArrive);
    QVERIFY2(window.height() > fixedSize.height(), route);
    window.repaint();
    QVERIFY2(Located(window).x() >= 0, route);
}

// The same window back in the normal state, in its own size, and the screen showing it so
// again at its `place` from before, where weston puts it back. (Until weston has drawn the new
// frame, the window's picture is found in the enlarged one too, at its top left corner.)
void ExpectBackToSize(QWidget& window, QSize fixedSize, QPoint place, const char* route) {
    QTRY_VERIFY2_WITH_TIMEOUT(window.windowState() == Qt::WindowNoState, route, kEventsArrive);
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), fixedSize, kEventsArrive);
    window.repaint();
    QVERIFY2(QTest::qWaitFor([&] { return OnScreen(window) == place; }, kEventsArrive), route);
}

}  // namespace

void WindowWaylandTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    QVERIFY2(!XScreen().isNull(), "PHASOMAT_X_SCREEN names no screen of Xvfb's");
    SetUpApplication();
    // Placement is the compositor's; no window may complain of it, nor of anything else.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void WindowWaylandTest::mainWindowSurvivesEveryStateAndShowsItsForm() {
    RecordingErrorDisplay errors;
    PhasomatWindow window(errors, GermanRegionalSettings());
    QWidget& form = window.Form();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize fixedSize = window.size();
    const QRect formPlace = form.geometry();
    const QPoint place = Located(window);
    // The window's top left corner on the screen, found by its form, which stays at the top
    // left of any size the window takes.
    const auto origin = [&] { return Located(form) - formPlace.topLeft(); };
    const auto click = [&](QPoint inWindow) { return ClickAt(origin() + inWindow); };
    // Each says whether all went well; the test stops at the first fault.
    const auto takesTheCompositorsSize = [&](Qt::WindowState state, const char* route) {
        ExpectEnlarged(window, fixedSize, state, route);
        return !QTest::currentTestFailed() && form.geometry() == formPlace;
    };
    const auto backToItsSize = [&](const char* route) {
        ExpectBackToSize(window, fixedSize, place, route);
        return !QTest::currentTestFailed() && form.geometry() == formPlace;
    };
    const QPoint start = origin();
    QVERIFY(start.x() >= 0);
    const QImage formBefore = XScreen().copy(QRect(start + formPlace.topLeft(), formPlace.size()));

    QVERIFY(click(MaximiseButton(window)));
    QVERIFY(takesTheCompositorsSize(Qt::WindowMaximized, "the title bar's button"));
    QVERIFY(click(MaximiseButton(window)));
    QVERIFY(backToItsSize("the title bar's button"));

    // Weston's own key asks the compositor first; Qt hears of it only with the new size.
    QVERIFY(Keys("super+shift+m"));
    QVERIFY(takesTheCompositorsSize(Qt::WindowMaximized, "weston's maximise key"));
    QVERIFY(Keys("super+shift+m"));
    QVERIFY(backToItsSize("weston's maximise key"));

    // Full screen and back, the form drawn as it was, not black: its pixels on the screen.
    QVERIFY(Keys("super+shift+f"));
    QVERIFY(takesTheCompositorsSize(Qt::WindowFullScreen, "weston's full screen key"));
    const auto formShown = [&] {
        return XScreen().copy(QRect(origin() + formPlace.topLeft(), formPlace.size()));
    };
    QVERIFY(DifferingShare(formShown(), formBefore) < 0.01);
    QVERIFY(Keys("super+shift+f"));
    QVERIFY(backToItsSize("weston's full screen key"));
    QVERIFY(DifferingShare(formShown(), formBefore) < 0.01);

    // Qt reports the minimised state only for a moment; the compositor's answer is that the
    // window is drawn nowhere.
    QVERIFY(click(MinimiseButton(window)));
    QVERIFY2(QTest::qWaitFor([&] { return !OnScreen(form).has_value(); }, kEventsArrive),
             "waited in vain for the minimised window to leave the screen");
    QCOMPARE(form.geometry(), formPlace);
    QCOMPARE(errors.Shown, QStringList());
}

void WindowWaylandTest::messageBoxSurvivesMaximisingAndFullScreen() {
    RecordingErrorDisplay errors;
    PhasomatWindow window(errors, GermanRegionalSettings());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMessageBox* box = MakeAboutBox(&window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    const QSize fixedSize = box->size();
    const QPoint place = Located(*box);
    const auto clickMaximise = [&] { return ClickAt(Located(*box) + MaximiseButton(*box)); };

    // Each route there and back; the test stops at the first fault.
    const auto thereAndBack = [&](const auto& ask, Qt::WindowState state, const char* route) {
        if (ask()) {
            ExpectEnlarged(*box, fixedSize, state, route);
        }
        if (!QTest::currentTestFailed() && ask()) {
            ExpectBackToSize(*box, fixedSize, place, route);
        }
        return !QTest::currentTestFailed();
    };
    QVERIFY(thereAndBack(clickMaximise, Qt::WindowMaximized, "the title bar's button"));
    const auto maximiseKey = [] { return Keys("super+shift+m"); };
    QVERIFY(thereAndBack(maximiseKey, Qt::WindowMaximized, "weston's maximise key"));
    const auto fullScreenKey = [] { return Keys("super+shift+f"); };
    QVERIFY(thereAndBack(fullScreenKey, Qt::WindowFullScreen, "weston's full screen key"));
    box->close();
    QCOMPARE(errors.Shown, QStringList());
}

// The tape docked below the form gives the window a new fixed size, which weston's
// maximise must not break either.
void WindowWaylandTest::withTheTapeShownTheWindowSurvivesMaximising() {
    RecordingErrorDisplay errors;
    PhasomatWindow window(errors, GermanRegionalSettings());
    // Shown with the tape first, so that weston places it where the taller window fits; then
    // docked again while shown, which gives a shown window its new fixed size.
    QAction* tape = window.findChild<QAction*>("actionRechenstreifen");
    tape->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize withTape = window.size();
    tape->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(window.height() < withTape.height(), kEventsArrive);
    tape->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(window.size(), withTape, kEventsArrive);
    // Weston's key acts on the window as weston shows it: with the tape.
    window.repaint();
    const QPoint place = Located(window);
    QVERIFY2(place.x() >= 0, "the window with the tape is not whole on the screen");

    QVERIFY(Keys("super+shift+m"));
    ExpectEnlarged(window, withTape, Qt::WindowMaximized, "weston's maximise key");
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(Keys("super+shift+m"));
    ExpectBackToSize(window, withTape, place, "weston's maximise key");
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(errors.Shown, QStringList());
}

void WindowWaylandTest::withTheDiagramOpenDragsKeysAndMenusGoWhereThePointerIs() {
    RecordingErrorDisplay errors;
    PhasomatWindow window(errors, GermanRegionalSettings());
    QWidget& form = window.Form();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction*>("actionZeigerdiagramm")->trigger();
    Tfrm_Zeigerdiagramm* diagram = window.findChild<Tfrm_Zeigerdiagramm*>();
    QVERIFY(diagram);
    QVERIFY(QTest::qWaitForWindowExposed(diagram));

    // Weston places both windows where it likes, often one over the other: the diagram goes
    // to the screen's right edge, the calculator to its left edge, each moved by its title bar
    // (`shown` is the part of the window to find it by). Qt hears the press only in its event
    // loop and then asks weston to move the window; moves before that go to the title bar. So
    // the pointer goes to and fro by a pixel at the goal until the window follows it.
    const auto moveByTitleBar = [](QWidget& window, QRect shown, QPoint titleOnScreen, QPoint to) {
        const std::optional<QPoint> before = OnScreen(window, shown);
        if (!before || !Xdotool(PointerAt(titleOnScreen) + QStringList{"mousedown", "1"})) {
            return false;
        }
        int moves = 0;
        const bool followed = QTest::qWaitFor(
            [&] {
                Xdotool(PointerAt(to + QPoint(moves++ % 2, 0)));
                const std::optional<QPoint> now = OnScreen(window, shown);
                return now && *now != *before;
            },
            kEventsArrive);
        return Xdotool(PointerAt(to) + QStringList{"mouseup", "1"}) && followed;
    };
    const int screenWidth = XScreen().width();
    QPoint viewAt = Located(*diagram);
    QVERIFY(viewAt.x() >= 0);
    const int rightEdge = screenWidth - diagram->width() - 6;
    QVERIFY(moveByTitleBar(*diagram, {}, viewAt + TitleText(*diagram),
                           QPoint(rightEdge, viewAt.y()) + TitleText(*diagram)));
    QTRY_VERIFY_WITH_TIMEOUT((viewAt = Located(*diagram)).x() >= rightEdge - 2, kEventsArrive);
    // Its top left part, which the diagram at the right edge leaves uncovered.
    const QRect formCorner(0, 0, 160, 120);
    QPoint formAt = Located(form, formCorner);
    QVERIFY(formAt.x() >= 0);
    const QPoint formTitle(formAt.x() + 100, formAt.y() - form.y() + kTitleBarMiddle);
    QVERIFY(moveByTitleBar(form, formCorner, formTitle, QPoint(100 + 8, formTitle.y())));
    QTRY_VERIFY_WITH_TIMEOUT((formAt = Located(form)).x() < 20, kEventsArrive);
    QCOMPARE(Located(*diagram), viewAt);

    const auto pointerTo = [&](const char* name) {
        const QWidget* control = FormControl(form, name);
        return PointerAt(formAt + control->mapTo(&form, control->rect().center()));
    };
    // The press goes to a window that the diagram, opened last, has left inactive.
    const QImage severalItems =
        DrawDragCursors(window.devicePixelRatioF()).MultipleItems.pixmap().toImage();
    QVERIFY(Xdotool(pointerTo("Edit_Real") + QStringList{"mousedown", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(!ShownCursor().isNull(), kEventsArrive);
    QVERIFY(Xdotool(pointerTo("RealImag_txt1")));
    QTRY_VERIFY_WITH_TIMEOUT(ShownCursor() == severalItems, kEventsArrive);
    QVERIFY(Xdotool({"mouseup", "1"}));
    auto* operand = FormControl<QLineEdit>(form, "RealImag_txt1");
    QTRY_COMPARE_WITH_TIMEOUT(operand->text(), "10,0 +j 30,0", kEventsArrive);
    // And the screen shows it there.
    // The pointer, which weston draws into the screen, out of the way: in weston's output,
    // where weston sees it go (below it, weston would draw it where it left).
    const QSize output = QGuiApplication::primaryScreen()->size();
    const QStringList pointerAside = PointerAt({5, output.height() - 5});
    QVERIFY(Xdotool(pointerAside));
    QTRY_VERIFY_WITH_TIMEOUT(ShownAt(*operand, formAt + operand->mapTo(&form, QPoint())),
                             kEventsArrive);

    // The keys follow the click to the calculator, and back to the diagram.
    auto* label = FormControl<QLineEdit>(form, "Edit_Merker");
    QVERIFY(Xdotool(pointerTo("Edit_Merker") + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(label->hasFocus() && window.isActiveWindow(), kEventsArrive);
    QVERIFY(Keys("End"));
    QVERIFY(Xdotool({"type", "42"}));
    QTRY_COMPARE_WITH_TIMEOUT(label->text(), "Z1  Motor142", kEventsArrive);
    QVERIFY(Xdotool(pointerAside));
    QTRY_VERIFY_WITH_TIMEOUT(ShownAt(*label, formAt + label->mapTo(&form, QPoint())),
                             kEventsArrive);
    QVERIFY(diagram->isVisible());

    // The diagram's menu, opened by its bottom right corner, lies whole on the screen.
    const QPoint corner = viewAt + QPoint(diagram->width() - 6, diagram->height() - 6);
    // The menu runs an event loop of its own until it closes: it is looked at from there.
    QRect menuShown;
    QTimer lookAtMenu;
    lookAtMenu.setInterval(100);
    QObject::connect(&lookAtMenu, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            if (const std::optional<QPoint> at = OnScreen(*menu)) {
                menuShown = QRect(*at, menu->size());
                menu->close();
            }
        }
    });
    lookAtMenu.start();
    QVERIFY(Xdotool(PointerAt(corner) + QStringList{"click", "3"}));
    QTRY_VERIFY_WITH_TIMEOUT(menuShown.isValid(), kEventsArrive);
    lookAtMenu.stop();
    QVERIFY(QRect(viewAt, diagram->size()).contains(menuShown));
    QVERIFY(!QApplication::activePopupWidget());

    QVERIFY(Xdotool(PointerAt(viewAt + QPoint(20, 20)) + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(diagram->isActiveWindow(), kEventsArrive);
    QVERIFY(Keys("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(!diagram->isVisible(), kEventsArrive);
    QCOMPARE(label->text(), "Z1  Motor142");

    // A window of its own, and still the calculator's: closing the calculator with the
    // diagram open ends the program.
    window.findChild<QAction*>("actionZeigerdiagramm")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(diagram));
    // Opened again, still a window of its own to the compositor, which would otherwise hand
    // the calculator's keys to it.
    QVERIFY(!diagram->windowHandle()->transientParent());
    // Qt ends the program only from its event loop, as the program runs it.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    giveUp.start(kEventsArrive);
    QCOMPARE(QApplication::exec(), 0);
    QCOMPARE(errors.Shown, QStringList());
}

QTEST_MAIN(WindowWaylandTest)
#include "window_wayland_test.moc"
