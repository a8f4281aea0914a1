// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/qt_translation.h"

// Run on an English system (see CMakeLists.txt): Qt's own texts are German all the same,
// while numbers keep the system's decimal point.
class QtTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void qtsOwnTextsAreGerman();
    void numbersKeepTheRegionalSettings();
};

void QtTranslationTest::initTestCase() {
    QVERIFY(InstallGermanQtTexts(*QCoreApplication::instance()));
}

void QtTranslationTest::qtsOwnTextsAreGerman() {
    QLineEdit field;
    field.setText("1,5");
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        entries << action->text().section(QLatin1Char('\t'), 0, 0);  // without the keys
    }
    QVERIFY2(entries.contains("&Kopieren"), qPrintable(entries.join(" | ")));
    QVERIFY2(entries.contains("Alles auswählen"), qPrintable(entries.join(" | ")));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    // What the menus show beside their entries.
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V).toString(QKeySequence::NativeText),
             "Strg+Umschalt+V");
}

void QtTranslationTest::numbersKeepTheRegionalSettings() {
    QCOMPARE(QLocale::system().decimalPoint(), ".");
    QCOMPARE(QLocale().decimalPoint(), ".");
}

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
