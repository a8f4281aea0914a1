// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "app/application_setup.h"
#include "app/drag/drag_cursors.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"
#include "tests/app/x_pointer.h"

// The window on a real X server, worked by the X server's own pointer. Real presses give the
// pressed control an implicit grab, so every move and the release reach the source, not the
// control under the pointer: the path that synthetic events never take.
class WindowXvfbTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }
    void dragBothInputGroupsOntoTheOperandsAndCompute();
};

namespace {

// Generous: the X server and the test share a noisy machine; this is no speed check.
constexpr int kEventsArrive = 30000;

QImage ShownCursor() {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->pixmap().toImage() : QImage();
}

}  // namespace

void WindowXvfbTest::dragBothInputGroupsOntoTheOperandsAndCompute() {
    RecordingErrorDisplay errors;
    PhasomatWindow mainWindow(errors, GermanRegionalSettings());
    Tfrm_KomplexeRechnung& window = mainWindow.Form();
    mainWindow.show();
    mainWindow.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    const DragCursors cursors = DrawDragCursors(mainWindow.devicePixelRatioF());
    const QImage noDrop = cursors.NoDrop.pixmap().toImage();
    const QImage severalItems = cursors.MultipleItems.pixmap().toImage();

    // On the way the pointer crosses Edit_Merker, which refuses every drag: the cursor there
    // shows that the control under the pointer is asked, not the grabbing source.
    const auto drag = [&](const QWidget* from, const QWidget* to) {
        QVERIFY(Xdotool(PointerTo(from) + QStringList{"mousedown", "1"} +
                        PointerTo(FormControl<EditField>(window, "Edit_Merker"))));
        QTRY_VERIFY_WITH_TIMEOUT(ShownCursor() == noDrop, kEventsArrive);
        QVERIFY(Xdotool(PointerTo(to)));
        QTRY_VERIFY_WITH_TIMEOUT(ShownCursor() == severalItems, kEventsArrive);
        QVERIFY(Xdotool({"mouseup", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(ShownCursor().isNull(), kEventsArrive);
    };
    drag(FormControl<EditField>(window, "Edit_Real"),
         FormControl<EditField>(window, "RealImag_txt1"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(FormControl<EditField>(window, "RealImag_txt1")->text(), "10,0 +j 30,0");
    QCOMPARE(FormControl<EditField>(window, "Expotential_txt1")->text(),
             "31,622777 *e^j 71,565051");
    drag(FormControl<EditField>(window, "Edit_ZBetrag"),
         FormControl<EditField>(window, "RealImag_txt2"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(FormControl<EditField>(window, "RealImag_txt2")->text(), "4,330127 +j 2,5");
    QCOMPARE(FormControl<EditField>(window, "Expotential_txt2")->text(), "5,0 *e^j 30,0");

    QVERIFY(Xdotool(PointerTo(FormControl<QPushButton>(window, "Berechnen")) +
                    QStringList{"click", "1"}));
    QTRY_COMPARE_WITH_TIMEOUT(FormControl<EditField>(window, "RealImag_AusTxt")->text(),
                              "14,330127 +j 32,5", kEventsArrive);
    QCOMPARE(FormControl<EditField>(window, "Expotential_AusTxt1")->text(),
             "35,519045 *e^j 66,206023");
    QCOMPARE(FormControl<EditField>(window, "Expotential_AusTxt2")->text(),
             "35,519045 *e^j 66,206023");
    QCOMPARE(errors.Shown, QStringList());
}

QTEST_MAIN(WindowXvfbTest)
#include "window_xvfb_test.moc"
