// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/application_setup.h"
#include "app/drag/drag_cursors.h"
#include "app/main_window.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"
#include "tests/app/x_pointer.h"

// The window as a native Wayland client of a real compositor (weston, run by under_weston.sh),
// worked by the X server's pointer that weston passes on: the drag, then every request the
// title bar that Qt draws can make of the compositor. A compositor that finds the window
// breaking the protocol ends the connection, and Qt ends the process.
class WindowWaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dragComputeThenSurviveTheTitleBar();
};

namespace {

// Generous: compositor, X server and test share a noisy machine; this is no speed check.
constexpr int kEventsArrive = 30000;

// Qt 6.4's drawn title bar (the bradient decoration): a bar 30 pixels high above the window,
// a 3 pixel border, buttons 18 pixels square, 5 apart and 8 from the right edge. Positions are
// relative to the window's top left corner, the title bar's above it.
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

QImage ShownCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->pixmap().toImage() : QImage();
}

// Where the pointer last showed itself inside `window`, in the window's coordinates: what the
// compositor reported. QCursor::pos() knows nothing of it on Wayland.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
    std::optional<QPoint> Seen;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget && widget->window() == &window_ &&
            (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
            const auto* pointer = static_cast<QSinglePointEvent*>(event);
            Seen = widget->mapTo(&window_, pointer->position().toPoint());
        }
        return false;
    }

private:
    QWidget& window_;
};

struct Shown {
    QStringList texts;
    QRect clientArea;  // the form's place in the window, below the menu bar
    bool operator==(const Shown&) const = default;
};

QDebug operator<<(QDebug debug, const Shown& shown) {
    return debug << shown.texts << shown.clientArea;
}

}  // namespace

void WindowWaylandTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), "wayland");
    SetUpApplication();
    // Placement is the compositor's; the window must not complain of it, nor of anything else.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void WindowWaylandTest::dragComputeThenSurviveTheTitleBar() {
    RecordingErrorDisplay errors;
    PhasomatWindow window(errors, GermanRegionalSettings());
    Tfrm_KomplexeRechnung& form = window.Form();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // A Wayland client never learns where the compositor put it. The pointer, moved into the
    // window from outside, tells: the compositor reports its position within the window. The
    // middle of the desktop lies inside the window wherever weston places it; the top edge
    // is weston's panel, outside it.
    QPoint origin;
    PointerWatch pointer(window);
    const auto locate = [&] {
        const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY(Xdotool({"mousemove", QString::number(middle.x()), "5"}));
        QTRY_VERIFY_WITH_TIMEOUT(!window.underMouse(), kEventsArrive);
        pointer.Seen.reset();
        QVERIFY(Xdotool({"mousemove", QString::number(middle.x()), QString::number(middle.y())}));
        QTRY_VERIFY_WITH_TIMEOUT(pointer.Seen, kEventsArrive);
        origin = middle - *pointer.Seen;
    };
    // The compositor answers a request at once, and the pointer's report that follows comes
    // behind the answer; the window then shows a frame of its new state, which the compositor
    // checks against the state it configured.
    const auto hearAnswer = [&] {
        locate();
        window.repaint();
        locate();
    };
    const auto pointerTo = [&](QPoint inWindow) {
        const QPoint onScreen = origin + inWindow;
        return QStringList{"mousemove", QString::number(onScreen.x()),
                           QString::number(onScreen.y())};
    };
    const auto pointerToControl = [&](const QWidget* control) {
        return pointerTo(control->mapTo(&window, control->rect().center()));
    };

    locate();
    const DragCursors cursors = DrawDragCursors(window.devicePixelRatioF());
    const QImage severalItems = cursors.MultipleItems.pixmap().toImage();
    const auto drag = [&](const QWidget* from, const QWidget* to) {
        QVERIFY(Xdotool(pointerToControl(from) + QStringList{"mousedown", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(!ShownCursor().isNull(), kEventsArrive);
        QVERIFY(Xdotool(pointerToControl(to)));
        QTRY_VERIFY_WITH_TIMEOUT(ShownCursor() == severalItems, kEventsArrive);
        QVERIFY(Xdotool({"mouseup", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(ShownCursor().isNull(), kEventsArrive);
    };
    drag(FormControl<EditField>(form, "Edit_Real"), FormControl<EditField>(form, "RealImag_txt1"));
    QVERIFY(!QTest::currentTestFailed());
    drag(FormControl<EditField>(form, "Edit_ZBetrag"),
         FormControl<EditField>(form, "RealImag_txt2"));
    QVERIFY(!QTest::currentTestFailed());
    QVERIFY(Xdotool(pointerToControl(FormControl<QPushButton>(form, "Berechnen")) +
                    QStringList{"click", "1"}));
    QTRY_COMPARE_WITH_TIMEOUT(FormControl<EditField>(form, "RealImag_AusTxt")->text(),
                              "14,330127 +j 32,5", kEventsArrive);
    QCOMPARE(FormControl<EditField>(form, "Expotential_AusTxt1")->text(),
             "35,519045 *e^j 66,206023");
    QCOMPARE(errors.Shown, QStringList());

    const auto shown = [&] {
        QStringList texts;
        for (const QString& name : ControlNames()) {
            if (const auto* field = form.findChild<QLineEdit*>(name)) {
                texts << field->text();
            }
        }
        return Shown{texts, form.geometry()};
    };
    const Shown before = shown();
    const QSize fixedSize = window.size();
    qInfo() << "before the title bar:" << before;
    const auto backToFixedSize = [&] {
        QTRY_VERIFY_WITH_TIMEOUT(window.windowState() == Qt::WindowNoState, kEventsArrive);
        hearAnswer();
        QCOMPARE(window.size(), fixedSize);
        QCOMPARE(window.maximumSize(), fixedSize);
        QCOMPARE(shown(), before);
    };

    // Maximised, the window takes the compositor's size, which proves the answer was heard.
    QVERIFY(Xdotool(pointerTo(MaximiseButton(window)) + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(window.isMaximized(), kEventsArrive);
    hearAnswer();
    qInfo() << "maximised by the button:" << shown() << "in a window of" << window.size();
    QVERIFY(window.width() > fixedSize.width() && window.height() > fixedSize.height());
    QCOMPARE(shown(), before);
    QVERIFY(Xdotool(pointerTo(MaximiseButton(window)) + QStringList{"click", "1"}));
    backToFixedSize();

    // Qt 6.4's title bar ignores a double click; a later one may maximise.
    QVERIFY(Xdotool(pointerTo(TitleText(window)) +
                    QStringList{"click", "--repeat", "2", "--delay", "60", "1"}));
    hearAnswer();
    qInfo() << "double click on the title bar:" << shown() << "in a window of" << window.size();
    QCOMPARE(shown(), before);
    if (window.isMaximized()) {
        QVERIFY(Xdotool(pointerTo(MaximiseButton(window)) + QStringList{"click", "1"}));
    }
    backToFixedSize();

    // No control asks for full screen; the request is the same whoever makes it.
    window.windowHandle()->showFullScreen();
    QTRY_VERIFY_WITH_TIMEOUT(window.isFullScreen(), kEventsArrive);
    hearAnswer();
    qInfo() << "full screen:" << shown() << "in a window of" << window.size();
    QCOMPARE(shown(), before);
    window.windowHandle()->showNormal();
    backToFixedSize();

    QVERIFY(Xdotool(pointerTo(MinimiseButton(window)) + QStringList{"click", "1"}));
    // Qt reports the minimised state only for a moment, and a minimised window hears the
    // pointer no more: a repaint and a wait stand in for the compositor's answer.
    QTest::qWait(500);
    window.repaint();
    QTest::qWait(500);
    QCOMPARE(shown(), before);
    QCOMPARE(errors.Shown, QStringList());
}

QTEST_MAIN(WindowWaylandTest)
#include "window_wayland_test.moc"
