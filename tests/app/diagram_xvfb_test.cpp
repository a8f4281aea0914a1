// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QtTest>

#include "app/application_setup.h"
#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/main_window.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"
#include "tests/app/x_pointer.h"

// The phasor diagram opened and closed with the X server's own key events: Ctrl+D from the
// calculator's fields and from the diagram itself, Escape in the diagram.
class DiagramXvfbTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    void ctrlDOpensAndClosesItAndEscapeClosesIt();
};

namespace {

// Generous: the X server and the test share a noisy machine; this is no speed check.
constexpr int kEventsArrive = 30000;

bool Keys(const QString& keys) {
    return Xdotool({"key", "--clearmodifiers", keys});
}

}  // namespace

void DiagramXvfbTest::ctrlDOpensAndClosesItAndEscapeClosesIt() {
    RecordingErrorDisplay errors;
    PhasomatWindow mainWindow(errors, GermanRegionalSettings());
    Tfrm_KomplexeRechnung& form = mainWindow.Form();
    mainWindow.move(10, 10);
    mainWindow.show();
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    auto* entry = mainWindow.findChild<QAction*>("actionZeigerdiagramm");
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    QVERIFY(entry->isCheckable());

    // From a text field, which has keys of its own.
    QVERIFY(
        Xdotool(PointerTo(FormControl<EditField>(form, "Edit_Real")) + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(FormControl<EditField>(form, "Edit_Real")->hasFocus(), kEventsArrive);
    QVERIFY(Keys("ctrl+d"));
    Tfrm_Zeigerdiagramm* diagram = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        (diagram = mainWindow.findChild<Tfrm_Zeigerdiagramm*>()) && diagram->isVisible(),
        kEventsArrive);
    QVERIFY(QTest::qWaitForWindowExposed(diagram));
    QVERIFY(entry->isChecked());
    // A view beside the work: the keys stay with the calculator.
    QCOMPARE(QApplication::activeWindow(), &mainWindow);
    QVERIFY(FormControl<EditField>(form, "Edit_Real")->hasFocus());
    QCOMPARE(FormControl<EditField>(form, "Edit_Real")->text(), "10");
    // Beside the main window, on a screen with room for both.
    QVERIFY(diagram->frameGeometry().left() > mainWindow.frameGeometry().right());

    QVERIFY(Keys("ctrl+d"));
    QTRY_VERIFY_WITH_TIMEOUT(!diagram->isVisible(), kEventsArrive);
    QVERIFY(!entry->isChecked());

    // Open again, then Ctrl+D and Escape from inside the diagram's own window.
    QVERIFY(Keys("ctrl+d"));
    QTRY_VERIFY_WITH_TIMEOUT(diagram->isVisible(), kEventsArrive);
    const QPoint place = diagram->pos();
    QVERIFY(Xdotool(PointerTo(diagram) + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(diagram->isActiveWindow(), kEventsArrive);
    QVERIFY(Keys("ctrl+d"));
    QTRY_VERIFY_WITH_TIMEOUT(!diagram->isVisible(), kEventsArrive);

    QVERIFY(
        Xdotool(PointerTo(FormControl<EditField>(form, "Edit_Real")) + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(FormControl<EditField>(form, "Edit_Real")->hasFocus(), kEventsArrive);
    QVERIFY(Keys("ctrl+d"));
    QTRY_VERIFY_WITH_TIMEOUT(diagram->isVisible(), kEventsArrive);
    QCOMPARE(diagram->pos(), place);
    QVERIFY(Xdotool(PointerTo(diagram) + QStringList{"click", "1"}));
    QTRY_VERIFY_WITH_TIMEOUT(diagram->isActiveWindow(), kEventsArrive);
    QVERIFY(Keys("Escape"));
    QTRY_VERIFY_WITH_TIMEOUT(!diagram->isVisible(), kEventsArrive);
    QVERIFY(!entry->isChecked());
    QCOMPARE(errors.Shown, QStringList());
}

QTEST_MAIN(DiagramXvfbTest)
#include "diagram_xvfb_test.moc"
