// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenu>
#include <QTest>

#include "app/application_setup.h"
#include "app/widgets/colours.h"
#include "tests/app/window_driver.h"

namespace {

// ResultTexts returns its texts in this order, so the expected lists in the tests follow it:
// component form first, then the two exponential fields.
const QStringList kResultFields = {"RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2"};
// Used both to send the keys and to check the shortcut shown in the menu, so the two cannot drift
// apart.
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

QStringList ResultTexts(const WindowDriver& driver) {
    QStringList texts;
    for (const QString& field : kResultFields) {
        texts << driver.Text(field);
    }
    return texts;
}

// Folds the three font colours into one. A comparison with clLime, clGreen or clRed thus checks
// that all the fields agree as well as which colour they have.
QColor ResultColour(const WindowDriver& driver) {
    const QColor colour = driver.FontColour(kResultFields[0]);
    for (const QString& field : kResultFields) {
        if (driver.FontColour(field) != colour) {
            return Qt::transparent;  // the fields disagree
        }
    }
    return colour;
}

// Operand 1 from the component inputs 10 +j 30, operand 2 from the exponential inputs
// 5 *e^j 30, as in the worked example of "=".
void LoadWorkedOperands(WindowDriver& driver) {
    // Any field of an input group carries the whole number, and a drop on either field of an
    // operand sets that operand. Here the imaginary part is dragged onto the exponential field.
    driver.Drag("Edit_Imag", "Expotential_txt1");
    // Dragged with the right button because a left press on a sign field toggles it, which would
    // turn the angle 30 into -30.
    driver.Drag("PhiVorzeichen", "RealImag_txt2", Qt::RightButton);
}

// Ctrl+Shift and the letter, with the focus where the user left it.
void PressKeys(WindowDriver& driver, Qt::Key letter, const QString& focus = "Edit_Real") {
    // The focus is set here and not left to the drags, so that a row can name a control that would
    // otherwise handle keys itself, such as the list or a button.
    QWidget* control = driver.Control(focus);
    control->setFocus();
    QTest::keyClick(control, letter, kCtrlShift);
}

}  // namespace

// The operations of the menu "Rechnen", through their keys, as the window shows their results.
class OperationsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    void eachEntryRunsAtOnceByItsKeys_data();
    void eachEntryRunsAtOnceByItsKeys();
    void resultIsValidThenStaleLikeThatOfEquals();
    void failedQuotientShowsFehlerWithoutMessage();
    void faultElsewhereIsShownAndLeavesTheFields();
};

// The rows start from 10 +j 30, which is 31,622777 *e^j 71,565051. The focus differs from row to
// row, so the keys are tried on an input, a sign field, an operand field, the list, the label
// field and a button.
void OperationsWindowTest::eachEntryRunsAtOnceByItsKeys_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("parallel") << "&Parallel: Operand 1 ∥ Operand 2" << int(Qt::Key_P) << "Edit_Real"
                              << QStringList{"3,630404 +j 2,576089", "4,451524 *e^j 35,359028",
                                             "4,451524 *e^j 35,359028"};
    // 1/(10 +j 30) = (10 -j 30)/1000, hence 0,01 and -0,03. Both exponential fields show the
    // negative angle here, unlike in the conjugate row.
    QTest::newRow("reciprocal") << "&Kehrwert von Operand 1: 1/Z" << int(Qt::Key_K)
                                << "PhiVorzeichen"
                                << QStringList{"0,01 +j -0,03", "0,031623 *e^j -71,565051",
                                               "0,031623 *e^j -71,565051"};
    // The two exponential fields may write one angle in two ways: 288,434949 - 360 = -71,565051.
    QTest::newRow("conjugate") << "Kon&jugiert von Operand 1: Z*" << int(Qt::Key_J)
                               << "RealImag_txt1"
                               << QStringList{"10,0 +j -30,0", "31,622777 *e^j 288,434949",
                                              "31,622777 *e^j -71,565051"};
    // The magnitude is the root of 31,622777, the angle half of 71,565051.
    QTest::newRow("square root") << "&Wurzel von Operand 1: √Z" << int(Qt::Key_W) << "ListBox1"
                                 << QStringList{"4,56195 +j 3,288068", "5,623413 *e^j 35,782526",
                                                "5,623413 *e^j 35,782526"};
    // 10² - 30² = -800 and 2 * 10 * 30 = 600; the magnitude is squared to 1000 and the angle
    // doubled to 143,130102.
    QTest::newRow("square") << "&Quadrat von Operand 1: Z²" << int(Qt::Key_Q) << "Edit_Merker"
                            << QStringList{"-800,0 +j 600,0", "1000,0 *e^j 143,130102",
                                           "1000,0 *e^j 143,130102"};
    QTest::newRow("negation") << "&Negiert von Operand 1: −Z" << int(Qt::Key_N) << "Berechnen"
                              << QStringList{"-10,0 +j -30,0", "31,622777 *e^j 251,565051",
                                             "31,622777 *e^j -108,434949"};
}

// Each entry shows its keys and runs at once, whichever control has the focus.
void OperationsWindowTest::eachEntryRunsAtOnceByItsKeys() {
    QFETCH(QString, entry);
    QFETCH(int, letter);
    QFETCH(QString, focus);
    QFETCH(QStringList, texts);
    WindowDriver driver;
    const auto* menu = driver.MainWindow().findChild<QMenu*>("menuRechnen");
    QVERIFY(menu);
    const QAction* action = nullptr;
    for (const QAction* candidate : menu->actions()) {
        // Compares the full text, ampersand included. Without a match the pointer stays null and
        // the check below ends the test before it is used.
        action = candidate->text() == entry ? candidate : action;
    }
    QVERIFY(action);
    QCOMPARE(action->shortcut(), QKeySequence(QKeyCombination(kCtrlShift, Qt::Key(letter))));

    LoadWorkedOperands(driver);
    PressKeys(driver, Qt::Key(letter), focus);
    // "=" is not pressed in between, so these texts come from the menu keys alone.
    QCOMPARE(ResultTexts(driver), texts);
    QCOMPARE(ResultColour(driver), clLime);
    QCOMPARE(driver.Errors(), QStringList());
}

void OperationsWindowTest::resultIsValidThenStaleLikeThatOfEquals() {
    WindowDriver driver;
    LoadWorkedOperands(driver);
    // Chosen before calculating. The numbers are those of the "parallel" row above, rounded for
    // this display: 3,630404 becomes 3,6304E+00.
    driver.Choose("ZahlenDarstellungsArt", "Ingieneuring");
    PressKeys(driver, Qt::Key_P);
    QCOMPARE(ResultTexts(driver),
             (QStringList{"3,6304E+00 +j 2,5761E+00", "4,4515E+00 *e^j 35,359E+00",
                          "4,4515E+00 *e^j 35,359E+00"}));
    QCOMPARE(ResultColour(driver), clLime);

    // A new operand makes the shown result stale: lime turns to green until the next calculation.
    driver.Drag("Edit_Real", "RealImag_txt2");
    QCOMPARE(ResultColour(driver), clGreen);
    PressKeys(driver, Qt::Key_N);
    QCOMPARE(ResultColour(driver), clLime);
    // Negation does not use the operator, yet changing it marks the result stale, just as it would
    // after "=".
    driver.Choose("Operator", "/");
    QCOMPARE(ResultColour(driver), clGreen);
    QCOMPARE(driver.Errors(), QStringList());
}

void OperationsWindowTest::failedQuotientShowsFehlerWithoutMessage() {
    WindowDriver driver;
    // No operand has been dragged in, so the reciprocal is taken of what a new window holds and
    // the division fails.
    PressKeys(driver, Qt::Key_K);
    QCOMPARE(ResultTexts(driver), (QStringList{"Fehler!", "Fehler!", "Fehler!"}));
    QCOMPARE(ResultColour(driver), clRed);
    QCOMPARE(driver.Errors(), QStringList());
    // The failed result is zero when dragged on, as after "=".
    driver.Drag("RealImag_AusTxt", "RealImag_txt2");
    QCOMPARE(driver.Text("RealImag_txt2"), "0,0 +j 0,0");
}

void OperationsWindowTest::faultElsewhereIsShownAndLeavesTheFields() {
    WindowDriver driver;
    LoadWorkedOperands(driver);
    PressKeys(driver, Qt::Key_J);
    const QStringList before = ResultTexts(driver);
    // A value that can still be entered and dragged, but whose square, 1E8000, overflows. The
    // single message expected below also shows that typing and dragging raised none.
    driver.TypeInto("Edit_ZBetrag", "1E4000");
    driver.Drag("Edit_ZBetrag", "Expotential_txt1");
    QCOMPARE(ResultColour(driver), clGreen);
    PressKeys(driver, Qt::Key_Q);
    QCOMPARE(driver.Errors(), QStringList{"Überlauf bei Fließkommaoperation."});
    // The fault must not write part of a result: the conjugate's texts stay, and they stay green
    // because operand 1 has changed since.
    QCOMPARE(ResultTexts(driver), before);
    QCOMPARE(ResultColour(driver), clGreen);
}

QTEST_MAIN(OperationsWindowTest)
#include "operations_window_test.moc"
