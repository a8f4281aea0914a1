// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/edit_field.h"
#include "app/widgets/memory_list_box.h"
#include "app/widgets/radio_group.h"

// The widget layer on its own: when notifications come, and what the list's line operations
// keep.
class WidgetsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test finds its tests through the private slots, so a test declared outside this section
    // is not run.
    void settingATextNotifiesOnlyAChange();
    void emptyingAlwaysNotifies();
    void typingNotifies();
    void changedTextShowsItsBeginning();
    void pressNotifiesAfterTheFieldHasTheFocus();
    void secondPressOfADoubleClickIsNoClick();
    void keyFilterMaySwallowTheCharacter();
    void radioGroupReportsOnlyAChangedSelection();
    void listLinesAreAddressedByIndex();
    void listPressNotifiesAfterTheLineIsSelected();
};

void WidgetsTest::settingATextNotifiesOnlyAChange() {
    EditField field;
    QSignalSpy changed(&field, &EditField::Changed);
    field.SetText("1,5");
    field.SetText("1,5");
    field.SetText("2");
    // The first text replaces the empty one and "2" replaces "1,5"; the repeated "1,5" between
    // them is silent, so three calls give two notifications.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(field.text(), "2");
}

void WidgetsTest::emptyingAlwaysNotifies() {
    EditField field;
    QSignalSpy changed(&field, &EditField::Changed);
    field.Clear();
    field.SetText("");
    // Setting an unchanged text is silent, so the one notification has to come from Clear,
    // although the field is already empty.
    QCOMPARE(changed.count(), 1);
}

void WidgetsTest::typingNotifies() {
    EditField field;
    QSignalSpy changed(&field, &EditField::Changed);
    QTest::keyClicks(&field, "42");
    // keyClicks sends a press and a release per character, so the text goes through "4" to "42"
    // and each step is heard.
    QCOMPARE(changed.count(), 2);
}

void WidgetsTest::changedTextShowsItsBeginning() {
    EditField field;
    field.SetText("158,113883 *e^j 221,565051");
    // QLineEdit leaves the cursor behind the last character of a new text, which would scroll a
    // long value to its end; position 0 keeps its beginning in view.
    QCOMPARE(field.cursorPosition(), 0);
}

void WidgetsTest::pressNotifiesAfterTheFieldHasTheFocus() {
    QWidget window;
    auto* other = new EditField(&window);
    auto* field = new EditField(&window);
    field->move(0, 40);
    // This leaves the cursor at 9, behind the last character, so the 0 heard later can only come
    // from the press.
    field->setText("31,622777");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus starts elsewhere, so a notification sent before the press moves it would be heard
    // as "no focus".
    other->setFocus();
    QStringList heard;
    const auto caret = [&] {
        return field->hasFocus() ? QString::number(field->cursorPosition()) : "no focus";
    };
    connect(field, &EditField::Clicked, [&] { heard << "click at " + caret(); });
    connect(field, &EditField::MouseDown, [&](Qt::MouseButton button) {
        heard << (button == Qt::RightButton ? "right down" : "down at " + caret());
    });
    // At the left edge, before the first character.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(1, field->height() / 2));
    QTest::mouseClick(field, Qt::RightButton);
    // A left press gives Clicked and then MouseDown, both with the cursor already placed; a right
    // press gives MouseDown alone.
    QCOMPARE(heard, (QStringList{"click at 0", "down at 0", "right down"}));
}

void WidgetsTest::secondPressOfADoubleClickIsNoClick() {
    EditField field;
    QStringList heard;
    connect(&field, &EditField::Clicked, [&] { heard << "click"; });
    connect(&field, &EditField::DoubleClicked, [&] { heard << "double"; });
    connect(&field, &EditField::MouseDown, [&](Qt::MouseButton) { heard << "down"; });
    QTest::mouseDClick(&field, Qt::LeftButton);
    QTest::mouseDClick(&field, Qt::RightButton);
    // The left button gives the first two entries, the right button only the last "down", and
    // neither gives a "click".
    QCOMPARE(heard, (QStringList{"double", "down", "down"}));
}

void WidgetsTest::keyFilterMaySwallowTheCharacter() {
    EditField field;
    field.SetKeyFilter([](QChar& key) {
        if (key.isDigit()) {
            // The filter gets the character by reference; making it null drops it, so "a1b2"
            // arrives as "ab".
            key = QChar();
        }
    });
    QTest::keyClicks(&field, "a1b2");
    QCOMPARE(field.text(), "ab");
    QTest::keyClick(&field, Qt::Key_Home);
    // Home and Delete still work with the filter set: the cursor goes before "a", and Delete
    // leaves "b".
    QTest::keyClick(&field, Qt::Key_Delete);
    QCOMPARE(field.text(), "b");
}

void WidgetsTest::radioGroupReportsOnlyAChangedSelection() {
    RadioGroup group;
    group.resize(129, 89);
    group.SetItems({"Normal", "Ingieneuring", "Wissenschaftlich"});
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    QSignalSpy changed(&group, &RadioGroup::SelectionChanged);
    const QList<QRadioButton*> items = group.findChildren<QRadioButton*>();
    // A radio button reacts only over its indicator and text, and its centre may lie beyond both,
    // so the click goes 6 pixels from the left edge. Item 0 is expected to be selected already,
    // hence no notification.
    QTest::mouseClick(items[0], Qt::LeftButton, {}, QPoint(6, items[0]->height() / 2));
    QCOMPARE(changed.count(), 0);
    QTest::mouseClick(items[2], Qt::LeftButton, {}, QPoint(6, items[2]->height() / 2));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(group.ItemIndex(), 2);
    // The arrow key moves the selection from item 2 to item 1, which must be reported just as a
    // click is.
    QTest::keyClick(items[2], Qt::Key_Up);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(group.ItemIndex(), 1);
}

void WidgetsTest::listLinesAreAddressedByIndex() {
    MemoryListBox list;
    QCOMPARE(list.SelectedIndex(), -1);
    list.ShowLines({"Z= 1"});
    // The lines replace the earlier ones instead of being appended: one line and then two make a
    // count of 2, not 3, and nothing becomes selected.
    list.ShowLines({"Z= 1", "Z= 2"});
    QCOMPARE(list.LineCount(), 2);
    QCOMPARE(list.SelectedIndex(), -1);
    list.setCurrentRow(1);
    list.ShowLines({"Z= 1", "Z= 2   //...Pumpe"});
    QCOMPARE(list.item(1)->text(), "Z= 2   //...Pumpe");
    QCOMPARE(list.SelectedIndex(), 1);
    list.ShowLines({});
    QCOMPARE(list.LineCount(), 0);
    QCOMPARE(list.SelectedIndex(), -1);
}

void WidgetsTest::listPressNotifiesAfterTheLineIsSelected() {
    MemoryListBox list;
    list.resize(200, 80);
    list.SetLineHeight(13);
    list.ShowLines({"Z= 1", "Z= 2"});
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<int> selectedAtPress;
    // The index is read while the notification runs; one sent before the selection would record
    // -1.
    connect(&list, &MemoryListBox::MouseDown,
            [&](Qt::MouseButton) { selectedAtPress << list.SelectedIndex(); });
    QCOMPARE(list.visualItemRect(list.item(1)).height(), 13);
    // visualItemRect is in viewport coordinates, so the click has to go to the viewport and not to
    // the list itself.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1)).center());
    QCOMPARE(selectedAtPress, QList<int>{1});
}

// Supplies main with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(WidgetsTest)
#include "widgets_test.moc"
