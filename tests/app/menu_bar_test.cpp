// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>
#include <QTest>

#include "app/application_setup.h"
#include "tests/app/window_driver.h"

// The menu bar above the form, and Return as the key of "=".
class MenuBarTest : public QObject {
    Q_OBJECT
private slots:
    // Called by QTest once before the first test function, so the application is set up before a
    // window is built.
    void initTestCase() { SetUpApplication(); }

    void menusInTheirOrderWithMnemonics();
    void returnAndEnterPressEqualsAnywhere_data();
    void returnAndEnterPressEqualsAnywhere();
    void returnInTheLabelFieldPressesMerker();
};

void MenuBarTest::menusInTheirOrderWithMnemonics() {
    WindowDriver driver;
    QStringList titles;
    for (const QAction* menu : driver.MainWindow().menuBar()->actions()) {
        titles.append(menu->text());
    }
    // text() keeps the ampersand, so this one comparison covers titles, order and mnemonic
    // letters; an added or moved menu fails it too.
    QCOMPARE(titles, (QStringList{"&Bearbeiten", "&Rechnen", "&Speicher", "&Ansicht", "&Hilfe"}));
}

void MenuBarTest::returnAndEnterPressEqualsAnywhere_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in an input field") << "Edit_Real" << int(Qt::Key_Return);
    QTest::newRow("Enter in an input field") << "Edit_Phi" << int(Qt::Key_Enter);
    QTest::newRow("Return on a sign field") << "ImagVorzeichen" << int(Qt::Key_Return);
    QTest::newRow("Return on the Merker button") << "Button1" << int(Qt::Key_Return);
    QTest::newRow("Return in the list") << "ListBox1" << int(Qt::Key_Return);
}

void MenuBarTest::returnAndEnterPressEqualsAnywhere() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    WindowDriver driver;
    // Operand 1 is 10 +j 30 and operand 2 is 5 *e^j 30, which is 4,330127 +j 2,5. Their sum is the
    // 14,330127 +j 32,5 expected below.
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Drag("Edit_ZBetrag", "RealImag_txt2");
    QWidget* control = driver.Control(focus);
    // Set after the drags, whose mouse presses may move the focus themselves.
    control->setFocus();
    QTest::keyClick(control, Qt::Key(key));
    QCOMPARE(driver.Text("RealImag_AusTxt"), "14,330127 +j 32,5");
    QCOMPARE(driver.Text("Expotential_AusTxt2"), "35,519045 *e^j 66,206023");
    // Matters for the row that focuses this sign field: Return there must calculate and not change
    // the sign.
    QCOMPARE(driver.Text("ImagVorzeichen"), "+");
}

// The exception to the test above: the list gets a line, the line is selected, and Enter in the
// label field labels it.
void MenuBarTest::returnInTheLabelFieldPressesMerker() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "ListBox1");
    driver.ClickLine(0);
    driver.TypeInto("Edit_Merker", "Motor");
    QTest::keyClick(driver.Control("Edit_Merker"), Qt::Key_Enter);
    QVERIFY(driver.ListLines().at(0).endsWith("   //...Motor"));
    // An empty result shows that the same key did not press "=" as well.
    QCOMPARE(driver.Text("RealImag_AusTxt"), "");
}

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
