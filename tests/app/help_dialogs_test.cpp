// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/application_setup.h"
#include "app/help/about_box.h"
#include "app/help/shortcut_table.h"
#include "tests/app/window_driver.h"

// The two dialogs of the menu "Hilfe", apart from the window and from it.
class HelpDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the application is set up before a window
    // or dialog is made.
    void initTestCase() { SetUpApplication(); }

    void tableListsEveryEntryWithKeys();
    void dialogShowsTheRows();
    void aboutBoxNamesVersionAndLicence();
    void f1ShowsTheWindowsShortcuts();
    void aboutEntryOpensTheBox();
};

// The menu bar made by hand holds one case of each kind: one shortcut, none, a separator, two
// shortcuts, a submenu, a literal ampersand and a menu without entries.
void HelpDialogsTest::tableListsEveryEntryWithKeys() {
    QMenuBar bar;
    QMenu* edit = bar.addMenu("&Bearbeiten");
    edit->addAction("&Kopieren")->setShortcut(Qt::CTRL | Qt::Key_C);
    edit->addAction("Ohne Tasten");
    edit->addSeparator();
    edit->addAction("B&erechnen")->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    QMenu* more = edit->addMenu("Mehr");
    more->addAction("Tom && Jerry")->setShortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QMenu* help = bar.addMenu("&Hilfe");
    help->addAction("Tasten&kürzel")->setShortcut(Qt::Key_F1);
    bar.addMenu("Leer");

    // Entries without keys and the separator give no row. The submenu's entry comes under the
    // title of the top menu, "Bearbeiten" and not "Mehr". Mnemonic ampersands vanish, so
    // "B&erechnen" reads "Berechnen", while "&&" leaves one. The last row gathers the Alt keys of
    // the menu titles, B and H; "Leer" has no mnemonic and adds none.
    const QList<ShortcutRow> expected{
        {"Ctrl+C", "Kopieren", "Bearbeiten"},          {"Return, Enter", "Berechnen", "Bearbeiten"},
        {"Ctrl+Shift+P", "Tom & Jerry", "Bearbeiten"}, {"F1", "Tastenkürzel", "Hilfe"},
        {"Alt+B, Alt+H", "Menü öffnen", "Menüleiste"},
    };
    QCOMPARE(ShortcutRows(bar), expected);
}

void HelpDialogsTest::dialogShowsTheRows() {
    // Without a parent no other object deletes the dialog, so the test owns it.
    const std::unique_ptr<QDialog> dialog(MakeShortcutDialog(
        {{"Ctrl+C", "Kopieren", "Bearbeiten"}, {"F1", "Tastenkürzel", "Hilfe"}}, nullptr));
    QCOMPARE(dialog->windowTitle(), "Tastenkürzel");
    const auto* table = dialog->findChild<QTableWidget*>("ShortcutTable");
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), "Tasten");
    QCOMPARE(table->item(1, 0)->text(), "F1");
    QCOMPARE(table->item(1, 1)->text(), "Tastenkürzel");
    QCOMPARE(table->item(1, 2)->text(), "Hilfe");

    // Every row is in sight without scrolling.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(1, 2))));
}

void HelpDialogsTest::aboutBoxNamesVersionAndLicence() {
    const std::unique_ptr<QMessageBox> box(MakeAboutBox(nullptr));
    QCOMPARE(box->windowTitle(), "Über Phasomat");
    // The version macro must be a string literal, as it is joined to the text before it at compile
    // time.
    QCOMPARE(box->text(), "Phasomat " PHASOMAT_PROJECT_VERSION);
    QCOMPARE(box->informativeText(),
             "Rechner für komplexe Zahlen (Zeiger) der Elektrotechnik.\n\n"
             "Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).");
}

// The rows of this window's own entries; entries added elsewhere come on top.
void HelpDialogsTest::f1ShowsTheWindowsShortcuts() {
    WindowDriver driver;
    QWidget* sign = driver.Control("PhiVorzeichen");
    // F1 is pressed in a sign field, which filters its keys: the shortcut must work from there
    // too, and the field must still show its "+" afterwards.
    sign->setFocus();
    QTest::keyClick(sign, Qt::Key_F1);
    auto* dialog = driver.MainWindow().findChild<QDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    const auto* table = dialog->findChild<QTableWidget*>("ShortcutTable");
    QList<ShortcutRow> shown;
    for (int row = 0; row < table->rowCount(); ++row) {
        shown.append({table->item(row, 0)->text(), table->item(row, 1)->text(),
                      table->item(row, 2)->text()});
    }
    const QList<ShortcutRow> expected{
        {"Ctrl+C", "Kopieren", "Bearbeiten"},
        {"Ctrl+Shift+V", "Als Zahl einfügen", "Bearbeiten"},
        {"Ctrl+1", "In Operand 1", "Bearbeiten"},
        {"Ctrl+2", "In Operand 2", "Bearbeiten"},
        {"Ctrl+M", "In den Speicher", "Bearbeiten"},
        {"Return, Enter", "Berechnen", "Bearbeiten"},
        {"F1", "Tastenkürzel", "Hilfe"},
    };
    for (const ShortcutRow& row : expected) {
        // Order and additional rows do not matter here; only the row of the menu bar has a fixed
        // place, the last.
        QVERIFY2(shown.contains(row), qPrintable(row.Entry));
    }
    QCOMPARE(shown.back().Menu, "Menüleiste");
    QCOMPARE(driver.Text("PhiVorzeichen"), "+");

    dialog->close();
    // The closed dialog must be destroyed, not just hidden, since a hidden child would still be
    // found. The macro keeps the event loop running, which a deferred deletion needs.
    QTRY_VERIFY(driver.MainWindow().findChild<QDialog*>() == nullptr);
}

void HelpDialogsTest::aboutEntryOpensTheBox() {
    WindowDriver driver;
    const auto* help = driver.MainWindow().findChild<QMenu*>("menuHilfe");
    QVERIFY(help);
    // The entry is taken by its position, so a third entry in this menu needs a change here.
    QCOMPARE(help->actions().size(), 2);
    QCOMPARE(help->actions().back()->text(), "Über &Phasomat");
    // Triggering must return while the box is open; a box run in a blocking event loop of its own
    // would hold the test here.
    help->actions().back()->trigger();
    const auto* box = driver.MainWindow().findChild<QMessageBox*>();
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->text(), "Phasomat " PHASOMAT_PROJECT_VERSION);
}

QTEST_MAIN(HelpDialogsTest)
#include "help_dialogs_test.moc"
