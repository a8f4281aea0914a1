// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "app/application_setup.h"
#include "tests/app/window_driver.h"

// "Kopieren" (Ctrl+C) and "Als Zahl einfügen" (Ctrl+Shift+V) on the window: what is copied from
// each kind of field, which group a pasted number fills, and that a refused text changes nothing.
class ClipboardWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(); }
    // Runs before each test function and each data row, so finding "vorher" on the clipboard
    // afterwards shows that nothing was written to it.
    void init() { QGuiApplication::clipboard()->setText("vorher"); }

    void copyTakesTheWholeTextOrTheSelection_data();
    void copyTakesTheWholeTextOrTheSelection();
    void copyFromTheListTakesTheSelectedLine();
    void nothingToCopyKeepsTheClipboard();
    void pasteFillsTheGroupItsFormNames_data();
    void pasteFillsTheGroupItsFormNames();
    void refusedPasteChangesNothing();
    void copiedResultPastesBackToItsValue();
    void menuEntriesRunTheSameCommands();
};

namespace {

// The order is relied on: the first three names form the rectangular group, the last three the
// exponential one. The expected lists in the paste tests follow it, and mid(3) picks out the
// exponential group.
const QStringList kInputFields{"Edit_Real",    "ImagVorzeichen", "Edit_Imag",
                               "Edit_ZBetrag", "PhiVorzeichen",  "Edit_Phi"};

QStringList InputTexts(const WindowDriver& driver) {
    QStringList texts;
    for (const QString& field : kInputFields) {
        texts << driver.Text(field);
    }
    return texts;
}

// The key goes to the control that was just given the focus, so the same keystroke serves fields,
// the list and a button. A selection has to be made before the call.
void Copy(WindowDriver& driver, const QString& focus) {
    QWidget* control = driver.Control(focus);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
}

void PasteAsNumber(WindowDriver& driver, const QString& focus = "Edit_Real") {
    QWidget* control = driver.Control(focus);
    control->setFocus();
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
}

// Loads operand 1 from the rectangular group and operand 2 from the exponential group, then adds.
// From the start values 10 +j 30 and 5∠30° this gives 14,330127 +j 32,5, which is 35,519045 at
// 66,206023°.
void Calculate(WindowDriver& driver) {
    driver.Drag("Edit_Real", "RealImag_txt1");
    driver.Drag("Edit_ZBetrag", "RealImag_txt2");
    driver.Click("Berechnen");
}

}  // namespace

void ClipboardWindowTest::copyTakesTheWholeTextOrTheSelection_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("selectionLength");  // from the start; 0 for none
    QTest::addColumn<QString>("copied");
    QTest::newRow("input") << "Edit_Real" << 0 << "10";
    // The field holds "30", so one selected character is "3".
    QTest::newRow("input, selection") << "Edit_Imag" << 1 << "3";
    QTest::newRow("sign") << "ImagVorzeichen" << 0 << "+";
    QTest::newRow("label") << "Edit_Merker" << 2 << "Z1";
    // Operand 1 in exponential form: the root of 10² + 30² is 31,622777, and the arctangent of
    // 30/10 is 71,565051°.
    QTest::newRow("operand") << "Expotential_txt1" << 0 << "31,622777 *e^j 71,565051";
    QTest::newRow("operand, selection") << "RealImag_txt1" << 4 << "10,0";
    QTest::newRow("result") << "RealImag_AusTxt" << 0 << "14,330127 +j 32,5";
    QTest::newRow("result, angle in range")
        << "Expotential_AusTxt2" << 0 << "35,519045 *e^j 66,206023";
}

void ClipboardWindowTest::copyTakesTheWholeTextOrTheSelection() {
    QFETCH(QString, field);
    QFETCH(int, selectionLength);
    QFETCH(QString, copied);
    WindowDriver driver;
    Calculate(driver);
    EditField* control = driver.Field(field);
    const QString shown = control->text();
    // A length of 0 selects nothing, and the copy then has to take the whole text.
    control->setSelection(0, selectionLength);
    Copy(driver, field);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(control->text(), shown);  // a sign field's key filter saw no key
}

void ClipboardWindowTest::copyFromTheListTakesTheSelectedLine() {
    WindowDriver driver;
    driver.Drag("Edit_Real", "ListBox1");
    driver.Drag("Edit_ZBetrag", "ListBox1");
    // Lines count from 0, so this selects the line of the second drag: 5·cos 30° = 4,330127 and
    // 5·sin 30° = 2,5.
    driver.ClickLine(1);
    driver.Click("Button1");  // the label is part of the line
    Copy(driver, "ListBox1");
    QCOMPARE(QGuiApplication::clipboard()->text(),
             "Z= 4,330127 +j 2,5 = 5,0 *e^j 30,0   //...Z1  Motor1");
}

void ClipboardWindowTest::nothingToCopyKeepsTheClipboard() {
    WindowDriver driver;
    // Nothing has been calculated or dragged yet, so the result field and the list have nothing to
    // offer, and a button's caption does not count as text to copy.
    for (const char* control : {"RealImag_AusTxt", "ListBox1", "Berechnen"}) {
        Copy(driver, control);
        QCOMPARE(QGuiApplication::clipboard()->text(), "vorher");
    }
}

void ClipboardWindowTest::pasteFillsTheGroupItsFormNames_data() {
    QTest::addColumn<QLocale>("regionalSettings");
    QTest::addColumn<QString>("text");
    // Sign and number are separate fields, so "-4,25" is expected as "-" and "4,25". The group the
    // text does not name keeps its start values.
    QTest::addColumn<QStringList>("fields");  // the six input fields afterwards
    QTest::addColumn<QString>("focus");       // wherever it is

    const QLocale german = GermanRegionalSettings();
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The j may follow its number, and the line break at the end is no reason to refuse the text.
    QTest::newRow("component, German")
        << german << "3,5-4,25j\n"
        << QStringList{"3,5", "-", "4,25", "5", "+", "30"} << "Edit_Real";
    QTest::newRow("exponential, German")
        << german << "5∠30°" << QStringList{"10", "+", "30", "5", "+", "30"} << "PhiVorzeichen";
    // The digits are taken over as written: the exponent of "1.2346E+04" and the trailing zero of
    // "45.0" survive.
    QTest::newRow("program's exponential form, English")
        << english << "1.2346E+04 *e^j -45.0"
        << QStringList{"10", "+", "30", "1.2346E+04", "-", "45.0"} << "RealImag_AusTxt";
    QTest::newRow("script's form, English")
        << english << "(1.5+2j)" << QStringList{"1.5", "+", "2", "5", "+", "30"} << "ListBox1";
    // With a single digit behind it the comma cannot be a thousands separator, so "12,5" is
    // accepted although the settings use a point.
    QTest::newRow("decimal comma on an English system")
        << english << "0 ∠ -12,5" << QStringList{"10", "+", "30", "0", "-", "12,5"}
        << "Edit_Merker";
    // The absent real part is written as 0; the 10 that stood there does not stay.
    QTest::newRow("imaginary part alone")
        << german << "-j7" << QStringList{"0", "-", "7", "5", "+", "30"} << "ImagVorzeichen";
}

void ClipboardWindowTest::pasteFillsTheGroupItsFormNames() {
    QFETCH(QLocale, regionalSettings);
    QFETCH(QString, text);
    QFETCH(QStringList, fields);
    QFETCH(QString, focus);
    WindowDriver driver(regionalSettings);
    QGuiApplication::clipboard()->setText(text);
    PasteAsNumber(driver, focus);
    QCOMPARE(InputTexts(driver), fields);
    QCOMPARE(driver.Errors(), QStringList{});
}

void ClipboardWindowTest::refusedPasteChangesNothing() {
    WindowDriver driver;
    const QStringList before = InputTexts(driver);
    // Three digits behind the point leave open whether "1.000" is one or a thousand, so the whole
    // text is refused, including its clear imaginary part.
    QGuiApplication::clipboard()->setText("1.000 +j 5");
    PasteAsNumber(driver);
    QCOMPARE(InputTexts(driver), before);
    QCOMPARE(driver.Errors(),
             QStringList{"„1.000 +j 5“ ist mehrdeutig: „1.000“ kann ein Tausendertrennzeichen "
                         "enthalten. Das Dezimaltrennzeichen ist hier „,“."});

    QGuiApplication::clipboard()->clear();
    PasteAsNumber(driver);
    QCOMPARE(InputTexts(driver), before);
    // The driver collects messages, so the first refusal is still in the list and the new message
    // is the last one.
    QCOMPARE(driver.Errors().size(), 2);
    QCOMPARE(driver.Errors().back(),
             "Die Zwischenablage enthält keinen Text, der eingefügt werden könnte.");
}

// A result copied and pasted, then dragged to an operand, is the value it showed.
void ClipboardWindowTest::copiedResultPastesBackToItsValue() {
    WindowDriver driver;
    Calculate(driver);
    Copy(driver, "Expotential_AusTxt1");
    PasteAsNumber(driver, "Expotential_AusTxt1");
    // The parentheses keep the commas of the braced list from splitting the macro's arguments.
    QCOMPARE(InputTexts(driver).mid(3), (QStringList{"35,519045", "+", "66,206023"}));
    // The drag starts at the angle field and ends on the rectangular text, yet the exponential
    // text is checked: the whole group travels, and both forms of the operand are filled.
    driver.Drag("Edit_Phi", "RealImag_txt1");
    QCOMPARE(driver.Text("Expotential_txt1"), "35,519045 *e^j 66,206023");
}

// A click on the entry, with the focus left where it was, as the mouse leaves it.
void ClipboardWindowTest::menuEntriesRunTheSameCommands() {
    WindowDriver driver;
    const auto* menu = driver.MainWindow().findChild<QMenu*>("menuBearbeiten");
    QVERIFY(menu);
    // Keyed by the text including its "&". value() gives a null pointer for an entry that is not
    // there, which the QVERIFY catches before the shortcuts are read.
    QMap<QString, QAction*> entries;
    for (QAction* action : menu->actions()) {
        entries.insert(action->text(), action);
    }
    QAction* copy = entries.value("&Kopieren");
    QAction* paste = entries.value("Als Zahl &einfügen");
    QVERIFY(copy && paste);
    QCOMPARE(copy->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(paste->shortcut(), QKeySequence("Ctrl+Shift+V"));

    driver.Control("Edit_Imag")->setFocus();
    copy->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), "30");
    QGuiApplication::clipboard()->setText("2 *e^j 90");
    // The focus is still on Edit_Imag, but the form of the pasted text decides, so the exponential
    // group is filled. An angle without a sign gives "+".
    paste->trigger();
    QCOMPARE(InputTexts(driver), (QStringList{"10", "+", "30", "2", "+", "90"}));
}

QTEST_MAIN(ClipboardWindowTest)
#include "clipboard_window_test.moc"
