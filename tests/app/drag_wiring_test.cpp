// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTest>

#include "app/application_setup.h"
#include "tests/app/window_driver.h"

// Where drags begin, what their start reads from an input group, and which control takes
// which value.
class DragWiringTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this once, before the first test function creates a WindowDriver and with it a
    // window.
    void initTestCase() { SetUpApplication(); }

    void anyFieldOfTheComponentGroupDragsItsValue_data();
    void anyFieldOfTheComponentGroupDragsItsValue();
    void anyFieldOfTheExponentialGroupDragsItsValue_data();
    void anyFieldOfTheExponentialGroupDragsItsValue();
    void onlyAnExactMinusNegates_data();
    void onlyAnExactMinusNegates();
    void leftPressOnSignTogglesBeforeTheDrag_data();
    void leftPressOnSignTogglesBeforeTheDrag();
    void refusingTargetsTakeNothing_data();
    void refusingTargetsTakeNothing();
    void cursorAnswersWhetherTheTargetAccepts_data();
    void cursorAnswersWhetherTheTargetAccepts();
    void inputGroupsShowSeveralItems();
    void pressGivesInputFieldFocusButNotResultField();
    void resultFieldDragsOnlyWithLeftButton_data();
    void resultFieldDragsOnlyWithLeftButton();
    void textThatIsNoNumberIsReportedAtTheDrop_data();
    void textThatIsNoNumberIsReportedAtTheDrop();
    void faultAtStartOfDragShowsAndBeginsNoDrag();
    void rightPressWhoseDragFailsOpensNoMenu();
};

// The left button on ImagVorzeichen is absent because it toggles the sign and so changes the
// value; leftPressOnSignTogglesBeforeTheDrag covers it.
void DragWiringTest::anyFieldOfTheComponentGroupDragsItsValue_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("Edit_Real, left") << "Edit_Real" << Qt::LeftButton;
    QTest::newRow("Edit_Real, right") << "Edit_Real" << Qt::RightButton;
    QTest::newRow("ImagVorzeichen, right") << "ImagVorzeichen" << Qt::RightButton;
    QTest::newRow("Edit_Imag, middle") << "Edit_Imag" << Qt::MiddleButton;
}

void DragWiringTest::anyFieldOfTheComponentGroupDragsItsValue() {
    QFETCH(QString, source);
    QFETCH(Qt::MouseButton, button);
    WindowDriver driver;
    driver.Drag(source, "RealImag_txt1", button);
    // The value is that of the whole group, 10 and 30, whichever field was pressed.
    QCOMPARE(driver.Text("RealImag_txt1"), "10,0 +j 30,0");
    // One drop fills both forms of the operand: the magnitude is the root of 10² + 30² = 1000,
    // about 31,622777, and the angle is atan(30 / 10), about 71,565051 degrees.
    QCOMPARE(driver.Text("Expotential_txt1"), "31,622777 *e^j 71,565051");
    // A right press on the sign field must drag without toggling it.
    QCOMPARE(driver.Text("ImagVorzeichen"), "+");
    QCOMPARE(driver.Text("RealImag_txt2"), "");
}

void DragWiringTest::anyFieldOfTheExponentialGroupDragsItsValue_data() {
    QTest::addColumn<QString>("source");
    QTest::newRow("Edit_ZBetrag") << "Edit_ZBetrag";
    QTest::newRow("Edit_Phi") << "Edit_Phi";
}

void DragWiringTest::anyFieldOfTheExponentialGroupDragsItsValue() {
    QFETCH(QString, source);
    WindowDriver driver;
    driver.Drag(source, "Expotential_txt2");
    // Magnitude 5 at 30 degrees gives 5 · cos 30° = 4,330127 and 5 · sin 30° = 2,5. The drop went
    // to the exponential field, and the component field is filled along with it.
    QCOMPARE(driver.Text("RealImag_txt2"), "4,330127 +j 2,5");
    QCOMPARE(driver.Text("Expotential_txt2"), "5,0 *e^j 30,0");
    QCOMPARE(driver.Text("RealImag_txt1"), "");
}

void DragWiringTest::onlyAnExactMinusNegates_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("imag");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("exponential");
    // An angle computed from components is shown between 0 and 360 degrees: 360 - 71,565051 =
    // 288,434949 instead of a negative angle.
    QTest::newRow("minus") << "-"
                           << "30"
                           << "10,0 +j -30,0"
                           << "31,622777 *e^j 288,434949";
    // The sign field and a minus typed into the number both count, so - and -30 make +30.
    QTest::newRow("minus twice") << "-"
                                 << "-30"
                                 << "10,0 +j 30,0"
                                 << "31,622777 *e^j 71,565051";
    // From here on the sign field holds something other than a single "-", and the imaginary part
    // must keep the sign of its number.
    QTest::newRow("empty") << ""
                           << "30"
                           << "10,0 +j 30,0"
                           << "31,622777 *e^j 71,565051";
    QTest::newRow("blank minus") << " -"
                                 << "30"
                                 << "10,0 +j 30,0"
                                 << "31,622777 *e^j 71,565051";
    QTest::newRow("two minus") << "--"
                               << "30"
                               << "10,0 +j 30,0"
                               << "31,622777 *e^j 71,565051";
}

// Signs other than "+" and "-" can only be pasted; they are set directly here.
void DragWiringTest::onlyAnExactMinusNegates() {
    QFETCH(QString, sign);
    QFETCH(QString, imag);
    QFETCH(QString, component);
    QFETCH(QString, exponential);
    WindowDriver driver;
    driver.Field("ImagVorzeichen")->setText(sign);
    driver.TypeInto("Edit_Imag", imag);
    // Dragged from Edit_Real, not from the sign field, so no press can alter the sign under test.
    driver.Drag("Edit_Real", "RealImag_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), component);
    QCOMPARE(driver.Text("Expotential_txt1"), exponential);
}

void DragWiringTest::leftPressOnSignTogglesBeforeTheDrag_data() {
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("exponential");
    QTest::newRow("ImagVorzeichen") << "ImagVorzeichen"
                                    << "RealImag_txt1"
                                    << "10,0 +j -30,0"
                                    << "31,622777 *e^j 288,434949";
    // A value given in exponential form keeps its angle as entered, -30, and is not turned into
    // 330 as a computed angle would be.
    QTest::newRow("PhiVorzeichen") << "PhiVorzeichen"
                                   << "RealImag_txt1"
                                   << "4,330127 +j -2,5"
                                   << "5,0 *e^j -30,0";
}

void DragWiringTest::leftPressOnSignTogglesBeforeTheDrag() {
    QFETCH(QString, sign);
    QFETCH(QString, target);
    QFETCH(QString, component);
    QFETCH(QString, exponential);
    WindowDriver driver;
    // The press must change the sign first and read the group afterwards. In the opposite order
    // the sign field would show "-" while the operand received the old value, +j 30,0.
    driver.Drag(sign, target);
    QCOMPARE(driver.Text(sign), "-");
    QCOMPARE(driver.Text("RealImag_txt1"), component);
    QCOMPARE(driver.Text("Expotential_txt1"), exponential);
}

void DragWiringTest::refusingTargetsTakeNothing_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::newRow("input on other input") << "Edit_Real"
                                          << "Edit_Imag";
    // The cursor test expects a field to accept a drag of itself, yet such a drop must change
    // nothing.
    QTest::newRow("input on itself") << "Edit_Real"
                                     << "Edit_Real";
    QTest::newRow("input on result") << "Edit_ZBetrag"
                                     << "RealImag_AusTxt";
    QTest::newRow("input on button") << "Edit_Real"
                                     << "Berechnen";
    QTest::newRow("input on label field") << "Edit_Phi"
                                          << "Edit_Merker";
    QTest::newRow("operand on radio group") << "RealImag_txt1"
                                            << "Operator";
    QTest::newRow("result on result") << "RealImag_AusTxt"
                                      << "Expotential_AusTxt1";
    QTest::newRow("list on group box") << "ListBox1"
                                       << "GroupBox5";
}

void DragWiringTest::refusingTargetsTakeNothing() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    WindowDriver driver;
    driver.Drag(source, target);
    // All four fields are checked because a drop fills both forms of an operand, so a stray one
    // could show up beside its target.
    for (const char* operand :
         {"RealImag_txt1", "Expotential_txt1", "RealImag_txt2", "Expotential_txt2"}) {
        QCOMPARE(driver.Text(operand), "");
    }
    QCOMPARE(driver.ListLines(), QStringList());
    QCOMPARE(driver.Text("Edit_Real"), "10");
    // Refusing is normal behaviour and must not be reported as an error.
    QCOMPARE(driver.Errors(), QStringList());
}

void DragWiringTest::cursorAnswersWhetherTheTargetAccepts_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("accepts");
    // The input and result fields take a drag of themselves only: each is tried with itself
    // and with the next one.
    const QStringList selfAccepting = {
        "Edit_Real",       "ImagVorzeichen",      "Edit_Imag",
        "Edit_ZBetrag",    "PhiVorzeichen",       "Edit_Phi",
        "RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};
    // Two rows for each of the nine fields, one accepted and one refused.
    for (qsizetype index = 0; index < selfAccepting.size(); ++index) {
        const QString& field = selfAccepting[index];
        // The remainder closes the circle: after the last field, index 8, comes (8 + 1) % 9 = 0,
        // so the final row tries Edit_Real on Expotential_AusTxt2.
        const QString& next = selfAccepting[(index + 1) % selfAccepting.size()];
        QTest::addRow("%s on itself", qPrintable(field)) << field << field << true;
        QTest::addRow("%s on %s", qPrintable(next), qPrintable(field)) << next << field << false;
    }
    QTest::newRow("ListBox1 on Edit_ZBetrag") << "ListBox1"
                                              << "Edit_ZBetrag" << false;
    QTest::newRow("RealImag_txt2 on Edit_Merker") << "RealImag_txt2"
                                                  << "Edit_Merker" << false;
    QTest::newRow("Edit_Real on ZahlenDarstellungsArt") << "Edit_Real"
                                                        << "ZahlenDarstellungsArt" << false;
    QTest::newRow("RealImag_AusTxt on Expotential_txt2") << "RealImag_AusTxt"
                                                         << "Expotential_txt2" << true;
    QTest::newRow("Edit_Phi on Expotential_txt1") << "Edit_Phi"
                                                  << "Expotential_txt1" << true;
    QTest::newRow("ListBox1 on itself") << "ListBox1"
                                        << "ListBox1" << true;
    QTest::newRow("RealImag_txt1 on itself") << "RealImag_txt1"
                                             << "RealImag_txt1" << true;
    QTest::newRow("Expotential_txt1 on RealImag_txt2") << "Expotential_txt1"
                                                       << "RealImag_txt2" << true;
}

// Over a target that accepts, the cursor is the one the source shows over the memory list,
// which takes everything; otherwise the one it shows over a bare group box.
void DragWiringTest::cursorAnswersWhetherTheTargetAccepts() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, accepts);
    WindowDriver driver;
    // Both references are taken with the tested source, because sources differ in the cursor they
    // show over an accepting target.
    const QImage accepting = driver.CursorWhileOver(source, "ListBox1");
    const QImage refusing = driver.CursorWhileOver(source, "GroupBox5");
    QVERIFY(!accepting.isNull());
    // Without a difference between the two references the last comparison would hold whatever the
    // target answers.
    QVERIFY(accepting != refusing);
    QCOMPARE(driver.CursorWhileOver(source, target), accepts ? accepting : refusing);
}

void DragWiringTest::inputGroupsShowSeveralItems() {
    WindowDriver driver;
    // Taken from the exponential group and compared with the component group below, so both input
    // groups must show the same cursor.
    const QImage severalItems = driver.CursorWhileOver("PhiVorzeichen", "ListBox1");
    QCOMPARE(driver.CursorWhileOver("Edit_Real", "RealImag_txt1"), severalItems);
    // Operand fields, result fields and the memory list carry one value each and share this
    // cursor.
    const QImage singleItem = driver.CursorWhileOver("RealImag_txt1", "ListBox1");
    QVERIFY(singleItem != severalItems);
    QCOMPARE(driver.CursorWhileOver("Expotential_AusTxt1", "RealImag_txt2"), singleItem);
    QCOMPARE(driver.CursorWhileOver("ListBox1", "Expotential_txt2"), singleItem);
}

void DragWiringTest::pressGivesInputFieldFocusButNotResultField() {
    WindowDriver driver;
    driver.Press("Edit_Imag");
    // The control case: a press on an input field does move the focus there, which gives the later
    // check a known place to compare with.
    QCOMPARE(QApplication::focusWidget(), driver.Control("Edit_Imag"));
    driver.Release("Edit_Imag");
    driver.Drag("RealImag_AusTxt", "RealImag_txt1");
    QCOMPARE(QApplication::focusWidget(), driver.Control("Edit_Imag"));
    // Proves that the drag from the result field really took place; otherwise the unchanged focus
    // would say nothing.
    QCOMPARE(driver.Text("RealImag_txt1"), "0,0 +j 0,0");
}

void DragWiringTest::resultFieldDragsOnlyWithLeftButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void DragWiringTest::resultFieldDragsOnlyWithLeftButton() {
    QFETCH(Qt::MouseButton, button);
    WindowDriver driver;
    driver.Press("Expotential_AusTxt2", button);
    // A running drag shows an override cursor, so its absence means that the press began none.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    // The field's own menu may have opened on the right button.
    if (QWidget* menu = QApplication::activePopupWidget()) {
        // An open popup would receive the mouse events that follow, and the move and release would
        // not test the field.
        menu->close();
    }
    driver.MoveTo("ListBox1");
    driver.Release("ListBox1", button);
    QCOMPARE(driver.ListLines(), QStringList());
    // The same way with the left button succeeds, so the empty list before it is due to the button
    // and not to the field or the target.
    driver.Drag("Expotential_AusTxt2", "ListBox1");
    QCOMPARE(driver.ListLines(), QStringList{"Z= 0,0 +j 0,0 = 0,0 *e^j 0,0"});
}

void DragWiringTest::textThatIsNoNumberIsReportedAtTheDrop_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("operand field") << "RealImag_txt1";
    QTest::newRow("memory list") << "ListBox1";
}

void DragWiringTest::textThatIsNoNumberIsReportedAtTheDrop() {
    QFETCH(QString, target);
    WindowDriver driver;
    // The faulty text stands in Edit_Real while the drag starts from Edit_Imag: the group is read
    // as a whole, so one bad field spoils it from any of its fields.
    driver.TypeInto("Edit_Real", "12.5x");
    driver.Drag("Edit_Imag", target);
    // Exactly one message, quoting the text as typed; the target stays empty, so no part of the
    // group is taken over.
    QCOMPARE(driver.Errors(), QStringList{"„12.5x“ ist keine gültige Zahl."});
    QCOMPARE(driver.Text("RealImag_txt1"), "");
    QCOMPARE(driver.ListLines(), QStringList());
    // The other group is not affected, and the window goes on.
    driver.Drag("Edit_ZBetrag", target);
    // Still the one earlier message: the exponential group is read without looking at the bad text
    // in the component group.
    QCOMPARE(driver.Errors().size(), 1);
}

void DragWiringTest::faultAtStartOfDragShowsAndBeginsNoDrag() {
    WindowDriver driver;
    // The magnitude of 1E4000 +j 1E4000 lies beyond the largest number.
    driver.TypeInto("Edit_Real", "1E4000");
    driver.TypeInto("Edit_Imag", "1E4000");
    driver.Press("Edit_Real");
    // Checked right after the press, before any move or release, so the error must come from the
    // start of the drag.
    QCOMPARE(driver.Errors(), QStringList{"Überlauf bei Fließkommaoperation."});
    driver.MoveTo("RealImag_txt1");
    driver.Release("RealImag_txt1");
    // With no drag begun, moving to an accepting field and releasing there must deliver nothing
    // and must not report the fault again.
    QCOMPARE(driver.Text("RealImag_txt1"), "");
    QCOMPARE(driver.Errors().size(), 1);
}

// A menu left open under the pointer would run whatever item the release lands on.
void DragWiringTest::rightPressWhoseDragFailsOpensNoMenu() {
    WindowDriver driver;
    // The same values that make the start of a drag fail in
    // faultAtStartOfDragShowsAndBeginsNoDrag, here with the right button, which would normally ask
    // for the field's menu.
    driver.TypeInto("Edit_Real", "1E4000");
    driver.TypeInto("Edit_Imag", "1E4000");
    driver.Press("Edit_Imag", Qt::RightButton);
    QCOMPARE(driver.Errors(), QStringList{"Überlauf bei Fließkommaoperation."});
    // The failed drag must still use up the press, or the edit field would open its menu.
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    driver.MoveTo("Edit_ZBetrag");
    driver.Release("Edit_ZBetrag", Qt::RightButton);
    // An item of the field's menu run by the release could have changed this text; it must be as
    // typed.
    QCOMPARE(driver.Text("Edit_Imag"), "1E4000");
}

// The macro supplies main(), which creates the application object before the test object, as
// widgets require.
QTEST_MAIN(DragWiringTest)
#include "drag_wiring_test.moc"
