// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "app/help/about_box.h"
#include "app/help/shortcut_table.h"

// The two dialogs of the menu "Hilfe", apart from the window.
class HelpDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void tableListsEveryEntryWithKeys();
    void dialogShowsTheRows();
    void aboutBoxNamesVersionAndLicence();
};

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

    const QList<ShortcutRow> expected{
        {"Ctrl+C", "Kopieren", "Bearbeiten"},          {"Return, Enter", "Berechnen", "Bearbeiten"},
        {"Ctrl+Shift+P", "Tom & Jerry", "Bearbeiten"}, {"F1", "Tastenkürzel", "Hilfe"},
        {"Alt+B, Alt+H", "Menü öffnen", "Menüleiste"},
    };
    QCOMPARE(ShortcutRows(bar), expected);
}

void HelpDialogsTest::dialogShowsTheRows() {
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
    QCOMPARE(box->text(), "Phasomat " PHASOMAT_PROJECT_VERSION);
    QCOMPARE(box->informativeText(),
             "Rechner für komplexe Zahlen (Zeiger) der Elektrotechnik.\n\n"
             "Lizenz: GNU General Public License, Version 3 oder später (GPL-3.0-or-later).");
}

QTEST_MAIN(HelpDialogsTest)
#include "help_dialogs_test.moc"
