// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/application_setup.h"
#include "app/widgets/colours.h"
#include "tests/app/window_driver.h"

// The sign fields, emptying fields, the "clear" buttons, the choice of operation and display
// kind, and results marked stale.
class InputEditingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    // Qt Test pairs a slot with the one of the same name plus "_data" and runs the test once for
    // each row, so the two must be renamed together.
    void clickTogglesSign_data();
    void clickTogglesSign();
    void signFieldTakesOnlySignsFromTheKeyboard_data();
    void signFieldTakesOnlySignsFromTheKeyboard();
    void doubleClickOnSignEmptiesIt();
    void doubleClickEmptiesInputAndItsComponent_data();
    void doubleClickEmptiesInputAndItsComponent();
    void clearEmptiesOneGroupAndFocusesIt_data();
    void clearEmptiesOneGroupAndFocusesIt();
    void doubleClickZeroesOperand();
    void emptyingAnEmptyOperandStillMarksStale();
    void operandDoubleClickReleasedElsewhereLeavesFieldsEmpty();
    void newOperationMarksStale();
    void displayKindAppliesToTextsWrittenLater();
    void sameTextsAgainLeaveResultValid();
};

// The rows follow one rule: a text that sorts up to and including "+" becomes "-", a later one
// becomes "+". The empty text and the blank sort before "+"; "-", "5" and "+5" sort after it.
void InputEditingTest::clickTogglesSign_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("plus") << "+"
                          << "-";
    QTest::newRow("minus") << "-"
                           << "+";
    QTest::newRow("empty") << ""
                           << "-";
    QTest::newRow("blank sorts before plus") << " "
                                             << "-";
    QTest::newRow("digit sorts after plus") << "5"
                                            << "+";
    QTest::newRow("longer text beginning with plus") << "+5"
                                                     << "+";
}

void InputEditingTest::clickTogglesSign() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    WindowDriver driver;
    // Setting the text directly goes round the key filter, which would refuse the digit and the
    // blank of some rows.
    driver.Field("PhiVorzeichen")->setText(before);
    driver.Click("PhiVorzeichen");
    QCOMPARE(driver.Text("PhiVorzeichen"), after);
}

void InputEditingTest::signFieldTakesOnlySignsFromTheKeyboard_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("keyText");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");
    const Qt::KeyboardModifiers none;
    QTest::newRow("minus replaces plus") << "+" << 1 << int(Qt::Key_Minus) << "-" << none << "-";
    QTest::newRow("plus replaces plus") << "+" << 0 << int(Qt::Key_Plus) << "+" << none << "+";
    QTest::newRow("plus into empty") << "" << 0 << int(Qt::Key_Plus) << "+" << none << "+";
    // A typed sign takes the place of the first character wherever the caret stands: with the
    // caret behind "+5", a minus gives "-5" and not "+5-".
    QTest::newRow("pasted text loses its first character")
        << "+5" << 2 << int(Qt::Key_Minus) << "-" << none << "-5";
    QTest::newRow("digit") << "+" << 1 << int(Qt::Key_7) << "7" << none << "+";
    QTest::newRow("letter") << "-" << 1 << int(Qt::Key_A) << "a" << none << "-";
    QTest::newRow("blank") << "-" << 1 << int(Qt::Key_Space) << " " << none << "-";
    // Backspace is refused although the caret stands behind the sign, whereas Delete, in the last
    // row, does remove it.
    QTest::newRow("backspace") << "-" << 1 << int(Qt::Key_Backspace) << "\b" << none << "-";
    // Ctrl+V carries the control character 0x16 as its text. The clipboard holds "9", so a paste
    // that got through would show as "-9".
    QTest::newRow("paste shortcut") << "-" << 1 << int(Qt::Key_V) << "\x16"
                                    << Qt::KeyboardModifiers(Qt::ControlModifier) << "-";
    // Some platforms give Delete the text of the DEL character; it is no typed character.
    QTest::newRow("delete before the sign")
        << "+" << 0 << int(Qt::Key_Delete) << "\x7f" << none << "";
}

void InputEditingTest::signFieldTakesOnlySignsFromTheKeyboard() {
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(QString, keyText);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);
    WindowDriver driver;
    QGuiApplication::clipboard()->setText("9");
    EditField* sign = driver.Field("ImagVorzeichen");
    sign->setText(before);
    sign->setFocus();
    // Setting the text moves the caret to its end, so the caret of the row has to be placed
    // afterwards.
    sign->setCursorPosition(caret);
    // The event is built by hand because each row fixes the key and its text separately, as for
    // Delete with the DEL character. It is delivered at once, so the text can be compared right
    // after.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keyText);
    QApplication::sendEvent(sign, &press);
    QCOMPARE(sign->text(), after);
}

// The first press toggles, the second empties.
void InputEditingTest::doubleClickOnSignEmptiesIt() {
    WindowDriver driver;
    driver.DoubleClick("ImagVorzeichen");
    QCOMPARE(driver.Text("ImagVorzeichen"), "");
    // The press that begins this drag toggles the sign as well: the emptied field turns to "-"
    // before the group is read, and 30 arrives as -30,0.
    driver.Drag("ImagVorzeichen", "RealImag_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), "10,0 +j -30,0");
}

// A new window starts with 10 and 30 as components and with 5 at 30 degrees as magnitude and
// angle. Each row empties one of these four: without the real part, 0 +j 30 is left, which is 30
// at 90 degrees.
void InputEditingTest::doubleClickEmptiesInputAndItsComponent_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("exponential");
    QTest::newRow("Edit_Real") << "Edit_Real"
                               << "0,0 +j 30,0"
                               << "30,0 *e^j 90,0";
    QTest::newRow("Edit_Imag") << "Edit_Imag"
                               << "10,0 +j 0,0"
                               << "10,0 *e^j 0,0";
    // A magnitude of zero does not discard the angle: the exponential text keeps the 30,0 of the
    // input.
    QTest::newRow("Edit_ZBetrag") << "Edit_ZBetrag"
                                  << "0,0 +j 0,0"
                                  << "0,0 *e^j 30,0";
    QTest::newRow("Edit_Phi") << "Edit_Phi"
                              << "5,0 +j 0,0"
                              << "5,0 *e^j 0,0";
}

// The second press drags the group with the emptied field read as zero.
void InputEditingTest::doubleClickEmptiesInputAndItsComponent() {
    QFETCH(QString, field);
    QFETCH(QString, component);
    QFETCH(QString, exponential);
    WindowDriver driver;
    // The second argument is where the second press is released, so the double click ends as a
    // drag onto operand 1.
    driver.DoubleClick(field, "RealImag_txt1");
    QCOMPARE(driver.Text(field), "");
    QCOMPARE(driver.Text("RealImag_txt1"), component);
    QCOMPARE(driver.Text("Expotential_txt1"), exponential);
}

void InputEditingTest::clearEmptiesOneGroupAndFocusesIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QStringList>("kept");
    // The order of the names matters: the test expects the focus on the first emptied field and
    // drags from the second, the sign.
    QTest::newRow("clear_RealImag")
        << "clear_RealImag" << QStringList{"Edit_Real", "ImagVorzeichen", "Edit_Imag"}
        << QStringList{"Edit_ZBetrag", "PhiVorzeichen", "Edit_Phi"};
    QTest::newRow("clear_ZB") << "clear_ZB"
                              << QStringList{"Edit_ZBetrag", "PhiVorzeichen", "Edit_Phi"}
                              << QStringList{"Edit_Real", "ImagVorzeichen", "Edit_Imag"};
}

void InputEditingTest::clearEmptiesOneGroupAndFocusesIt() {
    QFETCH(QString, button);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, kept);
    WindowDriver driver;
    // The focus starts outside both groups, so finding it in the cleared group proves that the
    // button moved it.
    driver.Field("Edit_Merker")->setFocus();
    const QStringList keptTexts = {driver.Text(kept[0]), driver.Text(kept[1]),
                                   driver.Text(kept[2])};
    driver.Click(button);
    for (const QString& field : emptied) {
        QCOMPARE(driver.Text(field), "");
    }
    QCOMPARE((QStringList{driver.Text(kept[0]), driver.Text(kept[1]), driver.Text(kept[2])}),
             keptTexts);
    QCOMPARE(QApplication::focusWidget(), driver.Control(emptied[0]));
    // An empty sign counts as positive.
    driver.Drag(emptied[1], "RealImag_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), "0,0 +j 0,0");
}

// The second press drags the zeroed operand back onto its own field.
void InputEditingTest::doubleClickZeroesOperand() {
    // Lime marks a valid result and green a stale one. Operand 1 becomes 10 +j 30 and operand 2
    // becomes 5 at 30 degrees.
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Drag("Edit_ZBetrag", "Expotential_txt2");
    driver.Choose("Operator", "*");
    driver.Click("Berechnen");
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clLime);
    // Only the exponential text is clicked, yet both texts of operand 2 must turn to zero, as they
    // show one value; operand 1 stays as it was.
    driver.DoubleClick("Expotential_txt2");
    QCOMPARE(driver.Text("RealImag_txt2"), "0,0 +j 0,0");
    QCOMPARE(driver.Text("Expotential_txt2"), "0,0 *e^j 0,0");
    QCOMPARE(driver.Text("RealImag_txt1"), "10,0 +j 30,0");
    for (const char* result : {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"}) {
        QCOMPARE(driver.FontColour(result), clGreen);
    }
    driver.Click("Berechnen");
    // The angles are added even when the magnitude is zero: 71,565051 from 10 +j 30 plus 0 from
    // the zeroed operand.
    QCOMPARE(driver.Text("Expotential_AusTxt1"), "0,0 *e^j 71,565051");
}

// Escape ends each press's drag, so neither click drops anything on the field.
void InputEditingTest::emptyingAnEmptyOperandStillMarksStale() {
    WindowDriver driver;
    // Two empty operands can be calculated too, and the result counts as valid, so the change to
    // green below comes from the double click alone.
    driver.Click("Berechnen");
    QCOMPARE(driver.FontColour("Expotential_AusTxt2"), clLime);
    driver.Press("RealImag_txt1");
    driver.PressEscape();
    driver.Release("RealImag_txt1");
    // The double click is spelled out in single steps because Escape has to come between each
    // press and its release. No text differs at the end, but emptying still makes the result
    // stale, unlike the same texts written again in the last test.
    driver.SecondPress("RealImag_txt1");
    driver.PressEscape();
    driver.Release("RealImag_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), "");
    QCOMPARE(driver.Text("Expotential_txt1"), "");
    QCOMPARE(driver.FontColour("Expotential_AusTxt2"), clGreen);
}

// Released where nothing is taken, the emptied fields stay empty.
void InputEditingTest::operandDoubleClickReleasedElsewhereLeavesFieldsEmpty() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt2");
    // The operand is filled first, so the empty texts below come from the double click. Both texts
    // go, though only one was clicked.
    driver.DoubleClick("Expotential_txt2", "GroupBox5");
    QCOMPARE(driver.Text("RealImag_txt2"), "");
    QCOMPARE(driver.Text("Expotential_txt2"), "");
}

void InputEditingTest::newOperationMarksStale() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Drag("Edit_ZBetrag", "RealImag_txt2");
    driver.Click("Berechnen");
    // Addition is already chosen in a new window, so choosing it again is no change and the result
    // stays valid.
    driver.Choose("Operator", "+");
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clLime);
    driver.Choose("Operator", "*");
    for (const char* result : {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"}) {
        QCOMPARE(driver.FontColour(result), clGreen);
    }
    // A new operation only marks the result. The text is still the sum, 10 + 4,330127 and 30 +
    // 2,5, until the next calculation replaces it with the product: 43,30127 - 75 gives the real
    // part -31,69873.
    QCOMPARE(driver.Text("RealImag_AusTxt"), "14,330127 +j 32,5");
    driver.Click("Berechnen");
    QCOMPARE(driver.Text("RealImag_AusTxt"), "-31,69873 +j 154,903811");
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clLime);
}

void InputEditingTest::displayKindAppliesToTextsWrittenLater() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt1");
    // Operand 2 is still empty and counts as zero, so the sum equals operand 1.
    driver.Click("Berechnen");
    driver.Choose("ZahlenDarstellungsArt", "Wissenschaftlich");
    QCOMPARE(driver.Text("RealImag_AusTxt"), "10,0 +j 30,0");
    QCOMPARE(driver.Text("RealImag_txt1"), "10,0 +j 30,0");
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clLime);
    driver.Click("Berechnen");
    QCOMPARE(driver.Text("RealImag_AusTxt"), "1,0000E+01 +j 3,0000E+01");
    // A click on an operand field drops it on itself: its texts come in the new kind.
    driver.Click("Expotential_txt1");
    QCOMPARE(driver.Text("RealImag_txt1"), "1,0000E+01 +j 3,0000E+01");
    QCOMPARE(driver.Text("Expotential_txt1"), "3,1623E+01 *e^j 7,1565E+01");
    // The value is unchanged, but its texts are not, and a changed operand text makes the result
    // stale.
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clGreen);
}

// Both ways of writing operand 1 again give the texts it already has: another field of the same
// group is dropped on it, then the operand on itself. The result may turn stale only when a text
// differs.
void InputEditingTest::sameTextsAgainLeaveResultValid() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Click("Berechnen");
    driver.Drag("Edit_Imag", "Expotential_txt1");
    driver.Click("RealImag_txt1");
    QCOMPARE(driver.FontColour("RealImag_AusTxt"), clLime);
}

QTEST_MAIN(InputEditingTest)
#include "input_editing_test.moc"
