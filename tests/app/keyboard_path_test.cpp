// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "tests/app/form_control.h"
#include "tests/app/window_driver.h"

// The keyboard path beside drag and drop: each key, with the focus on a drag source, must
// leave the window exactly as the drag it stands for does, errors included.
class KeyboardPathTest : public QObject {
    Q_OBJECT

private slots:
    void keyDoesWhatItsDragDoes_data();
    void keyDoesWhatItsDragDoes();
    void keysTypeNothingAndKeyFiltersStillWork();
};

namespace {

// The input fields are listed along with operands and results so that a key which typed a
// character or toggled a sign would show up as a difference.
const QStringList kShown{
    "RealImag_txt1",   "Expotential_txt1",    "RealImag_txt2",       "Expotential_txt2",
    "RealImag_AusTxt", "Expotential_AusTxt1", "Expotential_AusTxt2", "Edit_Real",
    "ImagVorzeichen",  "Edit_Imag",           "Edit_ZBetrag",        "PhiVorzeichen",
    "Edit_Phi"};

// Everything a user can see change: field texts and colours, the list, the error boxes.
QStringList Seen(WindowDriver& driver) {
    QStringList seen;
    for (const QString& field : kShown) {
        // The name stands before each text so that a failed comparison tells which field differs.
        seen << field + ": " + driver.Text(field) + " " + driver.FontColour(field).name();
    }
    seen << driver.ListLines();
    seen << "selected line " +
                QString::number(
                    FormControl<MemoryListBox>(driver.Window(), "ListBox1")->SelectedIndex());
    // The errors gathered so far are included, those of the preparation too; both runs prepare
    // alike, so these agree.
    seen << driver.Errors();
    return seen;
}

// One step a line: "type <field> <text>", "drag <from> <to>", "click <control>",
// "choose <group> <item>", "line <index>", "store <count>" (drags of Edit_Real to the list).
void Prepare(WindowDriver& driver, const QStringList& steps) {
    // Words are split at single blanks, so no name or text in a step may contain one.
    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        if (words[0] == "type") {
            driver.TypeInto(words[1], words[2]);
        } else if (words[0] == "drag") {
            driver.Drag(words[1], words[2]);
        } else if (words[0] == "click") {
            driver.Click(words[1]);
        } else if (words[0] == "choose") {
            driver.Choose(words[1], words[2]);
        } else if (words[0] == "line") {
            driver.ClickLine(words[1].toInt());
        } else if (words[0] == "store") {
            for (int line = 0; line < words[1].toInt(); ++line) {
                driver.Drag("Edit_Real", "ListBox1");
            }
        } else {
            // Stopping the program matters here: a misspelt step that was skipped would be missing
            // from both runs, which would still agree.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// The drag the key stands for. A sign field is dragged with the right button, which toggles
// nothing: the keys do not toggle either. The list is pressed on its selected line.
void DragAsAUserWould(WindowDriver& driver, const QString& source, const QString& target) {
    MemoryListBox* list = FormControl<MemoryListBox>(driver.Window(), "ListBox1");
    // With no line selected, as in an empty list, the ordinary drag below is used.
    if (source == "ListBox1" && list->SelectedIndex() >= 0) {
        QWidget* viewport = list->viewport();
        // The item's rectangle is relative to the list's viewport, while the press goes to the
        // window, so the point has to be converted.
        const QPoint line = driver.WindowPointOf(
            viewport, list->visualItemRect(list->item(list->SelectedIndex())).center());
        QTest::mousePress(driver.Handle(), Qt::LeftButton, {}, line);
        driver.MoveTo(target);
        driver.Release(target);
        return;
    }
    // Both sign fields have names with this ending.
    driver.Drag(source, target, source.endsWith("Vorzeichen") ? Qt::RightButton : Qt::LeftButton);
}

}  // namespace

// The key and the target of a row must belong together: 1 goes with RealImag_txt1, 2 with
// RealImag_txt2 and M with ListBox1.
void KeyboardPathTest::keyDoesWhatItsDragDoes_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("dragTarget");

    // These steps multiply 10 +j 30 by 5 at 30 degrees, so the result fields hold a value to drag.
    const QStringList product{"drag Edit_Real RealImag_txt1", "drag Edit_ZBetrag RealImag_txt2",
                              "choose Operator *", "click Berechnen"};
    QTest::newRow("component group to operand 1")
        << QStringList{} << "Edit_Real" << int(Qt::Key_1) << "RealImag_txt1";
    QTest::newRow("negative imaginary part to operand 2")
        << QStringList{"type ImagVorzeichen -"} << "ImagVorzeichen" << int(Qt::Key_2)
        << "RealImag_txt2";
    // "3x" is no number, so this row compares how the two ways deal with input that cannot be
    // read.
    QTest::newRow("angle that is no number to operand 1")
        << QStringList{"type Edit_Phi 3x"} << "Edit_Phi" << int(Qt::Key_1) << "RealImag_txt1";
    QTest::newRow("exponential group to memory")
        << QStringList{} << "PhiVorzeichen" << int(Qt::Key_M) << "ListBox1";
    QTest::newRow("result with raw angle to operand 2")
        << product << "Expotential_AusTxt1" << int(Qt::Key_2) << "RealImag_txt2";
    QTest::newRow("result in range to memory")
        << product << "Expotential_AusTxt2" << int(Qt::Key_M) << "ListBox1";
    QTest::newRow("operand to memory") << QStringList{"drag Edit_Real RealImag_txt1"}
                                       << "Expotential_txt1" << int(Qt::Key_M) << "ListBox1";
    // The display kind changes after operand 1 was written, so a text written anew would stand
    // out: 10,0 would come back as 1,0000E+01.
    QTest::newRow("operand onto the other operand copies nothing")
        << QStringList{"drag Edit_Real RealImag_txt1",
                       "choose ZahlenDarstellungsArt "
                       "Wissenschaftlich"}
        << "RealImag_txt1" << int(Qt::Key_2) << "RealImag_txt2";
    QTest::newRow("memory line to operand 1")
        << QStringList{"drag Edit_ZBetrag ListBox1", "drag Edit_Real ListBox1", "line 0"}
        << "ListBox1" << int(Qt::Key_1) << "RealImag_txt1";
    QTest::newRow("empty memory list to operand 2")
        << QStringList{} << "ListBox1" << int(Qt::Key_2) << "RealImag_txt2";
    QTest::newRow("memory list onto itself") << QStringList{"drag Edit_Real ListBox1", "line 0"}
                                             << "ListBox1" << int(Qt::Key_M) << "ListBox1";
    // 101 lines fill the list, and the key then tries to store one more.
    QTest::newRow("full memory list")
        << QStringList{"store 101"} << "Edit_Imag" << int(Qt::Key_M) << "ListBox1";
}

// The same steps are prepared in two windows, one after the other; the first gets the drag, the
// second the key. A row whose drag changes nothing holds the key to changing nothing as well.
void KeyboardPathTest::keyDoesWhatItsDragDoes() {
    QFETCH(QStringList, steps);
    QFETCH(QString, source);
    QFETCH(int, key);
    QFETCH(QString, dragTarget);

    QStringList afterDrag;
    // The block destroys the first window before the second is made, so the two never compete for
    // the focus. What was seen is kept outside it as plain text.
    QStringList before;
    {
        WindowDriver driver;
        Prepare(driver, steps);
        before = Seen(driver);
        DragAsAUserWould(driver, source, dragTarget);
        afterDrag = Seen(driver);
    }
    WindowDriver driver;
    Prepare(driver, steps);
    // The comparison at the end means something only if both windows start from the same state, so
    // this is checked before the key is pressed.
    QCOMPARE(Seen(driver), before);
    // The key has no source of its own: what it drags depends on the control that has the focus.
    driver.Control(source)->setFocus();
    QTest::keyClick(driver.Control(source), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(Seen(driver), afterDrag);
}

void KeyboardPathTest::keysTypeNothingAndKeyFiltersStillWork() {
    WindowDriver driver;
    EditField* sign = driver.Field("ImagVorzeichen");
    sign->setFocus();
    // A digit, a letter and a blank are all refused by the sign field, so the "+" stays.
    QTest::keyClicks(sign, "7a ");
    QCOMPARE(sign->text(), "+");
    QTest::keyClicks(sign, "-");
    QCOMPARE(sign->text(), "-");
    QTest::keyClick(sign, Qt::Key_1, Qt::ControlModifier);
    // A left press would have toggled the sign to "+"; the key leaves it, and operand 1 receives
    // -30,0.
    QCOMPARE(sign->text(), "-");
    QCOMPARE(driver.Text("RealImag_txt1"), "10,0 +j -30,0");

    // Where no drag begins the keys do nothing at all, and the field takes no character.
    EditField* label = driver.Field("Edit_Merker");
    label->setFocus();
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_M}) {
        QTest::keyClick(label, key, Qt::ControlModifier);
    }
    QCOMPARE(label->text(), "Z1  Motor1");
    QCOMPARE(driver.Text("RealImag_txt2"), "");
    QCOMPARE(driver.ListLines(), QStringList{});

    EditField* real = driver.Field("Edit_Real");
    real->setFocus();
    // The caret goes to the end without selecting, so the "5" typed later is added to "10" instead
    // of replacing it.
    real->end(false);
    QTest::keyClick(real, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClicks(real, "5");
    // Ctrl+M stored one line and left no character behind, and ordinary typing goes on after it:
    // "10" becomes "105".
    QCOMPARE(real->text(), "105");
    QCOMPARE(driver.ListLines().size(), 1);
}

QTEST_MAIN(KeyboardPathTest)
#include "keyboard_path_test.moc"
