// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "app/application_setup.h"
#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"

namespace {

// What a new window stores from its input fields untouched. Component form 10 +j 30: the magnitude
// is the root of 100 + 900 = 1000, 31,622777, and the angle is atan(3), 71,565051.
const QString kStartInputLine = "Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051";
// The exponential input, 5 at 30 degrees: 5 * cos 30 = 4,330127 and 5 * sin 30 = 2,5.
const QString kStartExponentialLine = "Z= 4,330127 +j 2,5 = 5,0 *e^j 30,0";

}  // namespace

// Storing values in the memory list, labelling and clearing its lines, recalling them.
class MemoryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }

    void dropAppendsLineInTheDisplayKindOfTheMoment_data();
    void dropAppendsLineInTheDisplayKindOfTheMoment();
    void eachValueFieldStoresItsOwnValue_data();
    void eachValueFieldStoresItsOwnValue();
    void listOnItselfStoresNothing();
    void fullListRefusesTheNextValue();
    void labelReplacesTheTailAndKeepsTheSelection();
    void labelNeedsASelectedLine();
    void clearedListStartsOverAtTheFirstEntry();
    void recallTakesThePairOfTheTargetsForm_data();
    void recallTakesThePairOfTheTargetsForm();
    void recallWithoutSelectedLineIsRefused();
    void keyboardArrivalSelectsTheFirstLine();
};

void MemoryWindowTest::dropAppendsLineInTheDisplayKindOfTheMoment_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("displayKind");
    QTest::addColumn<QString>("line");
    QTest::newRow("Edit_Real, Normal")
        << "Edit_Real" << Qt::LeftButton << "Normal" << kStartInputLine;
    // A drag with the right button stores as well, and leaves the sign of the imaginary part at
    // plus.
    QTest::newRow("ImagVorzeichen, right, Normal")
        << "ImagVorzeichen" << Qt::RightButton << "Normal" << kStartInputLine;
    // The same value as the first row, rounded to four places after the comma: 31,622777 becomes
    // 3,1623E+01.
    QTest::newRow("Edit_Imag, Wissenschaftlich")
        << "Edit_Imag" << Qt::LeftButton << "Wissenschaftlich"
        << "Z= 1,0000E+01 +j 3,0000E+01 = 3,1623E+01 *e^j 7,1565E+01";
    QTest::newRow("Edit_Phi, Normal")
        << "Edit_Phi" << Qt::LeftButton << "Normal" << kStartExponentialLine;
}

void MemoryWindowTest::dropAppendsLineInTheDisplayKindOfTheMoment() {
    QFETCH(QString, source);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, displayKind);
    QFETCH(QString, line);
    WindowDriver driver;
    // Stored before the display kind changes. The expected list holds this line in Normal form for
    // each row, so a change of kind that rewrote older lines would fail in the Wissenschaftlich
    // row.
    driver.Drag("Edit_ZBetrag", "ListBox1");
    driver.Choose("ZahlenDarstellungsArt", displayKind);
    driver.Drag(source, "ListBox1", button);
    QCOMPARE(driver.ListLines(), (QStringList{kStartExponentialLine, line}));
}

void MemoryWindowTest::eachValueFieldStoresItsOwnValue_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("line");
    // (10 +j 30) * (-4,330127 +j 2,5) gives -43,30127 - 75 = -118,30127 and 25 - 129,90381 =
    // -104,90381; the magnitude is 31,622777 * 5 = 158,113883. The three result fields differ only
    // in the angle they store.
    const QString result = "Z= -118,30127 +j -104,903811 = 158,113883 *e^j ";
    QTest::newRow("RealImag_txt1") << "RealImag_txt1" << kStartInputLine;
    QTest::newRow("Expotential_txt1") << "Expotential_txt1" << kStartInputLine;
    QTest::newRow("RealImag_txt2") << "RealImag_txt2"
                                   << "Z= -4,330127 +j 2,5 = 5,0 *e^j 150,0";
    QTest::newRow("Expotential_txt2") << "Expotential_txt2"
                                      << "Z= -4,330127 +j 2,5 = 5,0 *e^j 150,0";
    QTest::newRow("RealImag_AusTxt") << "RealImag_AusTxt" << result + "221,565051";
    QTest::newRow("Expotential_AusTxt1") << "Expotential_AusTxt1" << result + "221,565051";
    QTest::newRow("Expotential_AusTxt2") << "Expotential_AusTxt2" << result + "-138,434949";
}

// The product of 10 +j 30 and 5 *e^j 150 has the raw angle 221,565051, shown in range as
// -138,434949.
void MemoryWindowTest::eachValueFieldStoresItsOwnValue() {
    QFETCH(QString, source);
    QFETCH(QString, line);
    WindowDriver driver;
    // Typed before the drags, because the second operand takes the angle the input has at that
    // moment. Both operands and the operator have to be set before "Berechnen", or the result
    // fields would not hold the expected product.
    driver.TypeInto("Edit_Phi", "150");
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Drag("Edit_Phi", "RealImag_txt2");
    driver.Choose("Operator", "*");
    driver.Click("Berechnen");
    driver.Drag(source, "ListBox1");
    QCOMPARE(driver.ListLines(), QStringList{line});
}

// A click on a line is such a drop: it selects the line and stores nothing.
void MemoryWindowTest::listOnItselfStoresNothing() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "ListBox1");
    driver.ClickLine(0);
    QCOMPARE(FormControl<MemoryListBox>(driver.Window(), "ListBox1")->SelectedIndex(), 0);
    // Source and target are the same list, now with a line selected; neither a second line nor a
    // message may come of it.
    driver.Drag("ListBox1", "ListBox1");
    QCOMPARE(driver.ListLines(), QStringList{kStartInputLine});
    QCOMPARE(driver.Errors(), QStringList());
}

void MemoryWindowTest::fullListRefusesTheNextValue() {
    WindowDriver driver;
    // Fills the list to its limit, indexes 0 to 100. The empty error list after the loop shows
    // that the 101st value is still accepted and only the 102nd refused.
    for (int line = 0; line < 101; ++line) {
        driver.Drag("Edit_Real", "ListBox1");
    }
    QCOMPARE(driver.ListLines().size(), 101);
    QCOMPARE(driver.Errors(), QStringList());
    driver.Drag("Expotential_txt1", "ListBox1");
    QCOMPARE(driver.Errors(), QStringList{"Bereichsüberschreitung."});
    QCOMPARE(driver.ListLines().size(), 101);
    // Dropping the full list on itself still says nothing.
    driver.Drag("ListBox1", "ListBox1");
    QCOMPARE(driver.Errors().size(), 1);
}

void MemoryWindowTest::labelReplacesTheTailAndKeepsTheSelection() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "ListBox1");
    driver.Drag("Edit_Phi", "ListBox1");
    driver.ClickLine(1);
    // The label field has not been touched yet, so its starting text "Z1  Motor1" becomes the
    // label.
    driver.Click("Button1");
    QCOMPARE(driver.ListLines()[1], kStartExponentialLine + "   //...Z1  Motor1");
    // The new label takes the place of the old one; appending would leave both names in the line.
    driver.TypeInto("Edit_Merker", "Pumpe");
    driver.Click("Button1");
    QCOMPARE(driver.ListLines()[1], kStartExponentialLine + "   //...Pumpe");
    QCOMPARE(FormControl<MemoryListBox>(driver.Window(), "ListBox1")->SelectedIndex(), 1);
    // An empty label removes the separator "   //..." too, so the line is again exactly as it was
    // stored. No line is clicked in between: this works only because labelling keeps the
    // selection.
    driver.TypeInto("Edit_Merker", "");
    driver.Click("Button1");
    QCOMPARE(driver.ListLines(), (QStringList{kStartInputLine, kStartExponentialLine}));
}

void MemoryWindowTest::labelNeedsASelectedLine() {
    WindowDriver driver;
    // First with an empty list, then with a line that storing has not selected. Both clicks pass
    // without a message, unlike a recall without a selected line, which reports an error.
    driver.Click("Button1");
    driver.Drag("Edit_Real", "ListBox1");
    driver.Click("Button1");
    QCOMPARE(driver.ListLines(), QStringList{kStartInputLine});
    QCOMPARE(driver.Errors(), QStringList());
}

void MemoryWindowTest::clearedListStartsOverAtTheFirstEntry() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "ListBox1");
    driver.Drag("Edit_Real", "ListBox1");
    driver.Click("clear_Speicher");
    QCOMPARE(driver.ListLines(), QStringList());
    QCOMPARE(FormControl<MemoryListBox>(driver.Window(), "ListBox1")->SelectedIndex(), -1);
    driver.Drag("Edit_ZBetrag", "ListBox1");
    driver.ClickLine(0);
    driver.Drag("ListBox1", "RealImag_txt1");
    QCOMPARE(driver.ListLines(), QStringList{kStartExponentialLine});
    QCOMPARE(driver.Text("RealImag_txt1"), "4,330127 +j 2,5");
}

void MemoryWindowTest::recallTakesThePairOfTheTargetsForm_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("exponential");
    // The target decides how the recalled entry is read, and both fields of the second operand are
    // checked for each row. From the components 1 and -1 the angle comes out as 360 - 45 = 315;
    // taken over directly it stays -45.
    QTest::newRow("component form") << "RealImag_txt2"
                                    << "1,0 +j -1,0"
                                    << "1,414214 *e^j 315,0";
    QTest::newRow("exponential form") << "Expotential_txt2"
                                      << "1,0 +j -1,0"
                                      << "1,414214 *e^j -45,0";
}

// The entry 1,414214 *e^j -45 keeps its angle in an exponential field; a component field
// computes the angle anew from the components.
void MemoryWindowTest::recallTakesThePairOfTheTargetsForm() {
    QFETCH(QString, target);
    QFETCH(QString, component);
    QFETCH(QString, exponential);
    WindowDriver driver;
    // Another value at index 0, so that a recall that ignored the selection would show.
    driver.Drag("Edit_Real", "ListBox1");
    // The root of 2, so that at 45 degrees both components have the magnitude 1.
    driver.TypeInto("Edit_ZBetrag", "1,4142135623730950488");
    driver.TypeInto("Edit_Phi", "45");
    // 45 was typed, yet the entry holds -45: the left press that begins this drag on the sign
    // field turns the sign before the value is stored.
    driver.Drag("PhiVorzeichen", "ListBox1");
    driver.ClickLine(1);
    driver.Drag("ListBox1", target);
    QCOMPARE(driver.Text("RealImag_txt2"), component);
    QCOMPARE(driver.Text("Expotential_txt2"), exponential);
}

void MemoryWindowTest::recallWithoutSelectedLineIsRefused() {
    WindowDriver driver;
    driver.Drag("ListBox1", "RealImag_txt1");
    QCOMPARE(driver.Errors(), QStringList{"Bereichsüberschreitung."});
    QCOMPARE(driver.Text("RealImag_txt1"), "");
    // Storing a line does not select it, so the second recall is refused like the one from the
    // empty list. The errors add up, hence two.
    driver.Drag("Edit_Real", "ListBox1");
    // A press below the only line selects none.
    driver.Drag("ListBox1", "Expotential_txt1");
    QCOMPARE(driver.Errors().size(), 2);
    QCOMPARE(driver.Text("Expotential_txt1"), "");
}

// Reached by the keyboard, the list selects its first line so that the keys work at once; a
// click selects only the line it hits.
void MemoryWindowTest::keyboardArrivalSelectsTheFirstLine() {
    WindowDriver driver;
    auto* list = static_cast<MemoryListBox*>(driver.Control("ListBox1"));
    // The focus first goes to another field, since setFocus on a control that already has it sends
    // no focus event and the reason would have no effect.
    const auto arrive = [&](Qt::FocusReason reason) {
        driver.Control("Edit_Merker")->setFocus(Qt::TabFocusReason);
        list->setFocus(reason);
        return list->SelectedIndex();
    };
    // With an empty list there is no first line to select, so the index stays -1.
    QCOMPARE(arrive(Qt::TabFocusReason), -1);
    driver.Drag("Edit_Real", "ListBox1");
    driver.Drag("Edit_ZBetrag", "ListBox1");
    // Has to come before the keyboard arrivals: once a line is selected it stays so, and -1 could
    // no longer be seen.
    QCOMPARE(arrive(Qt::MouseFocusReason), -1);
    QCOMPARE(arrive(Qt::BacktabFocusReason), 0);
    driver.ClickLine(1);
    QCOMPARE(arrive(Qt::TabFocusReason), 1);
    // The line kept by the arrival is usable: the same recall without a selection would report an
    // error.
    driver.Drag("ListBox1", "Expotential_txt1");
    QVERIFY(driver.Errors().isEmpty());
}

QTEST_MAIN(MemoryWindowTest)
#include "memory_window_test.moc"
