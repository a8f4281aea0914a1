// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window_driver.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include "tests/app/form_control.h"

// Plays a user's mouse and keyboard against the real window and reads back what it shows. Controls
// are looked up by object name, and a wrong name ends the run through qFatal. Mouse steps turn a
// place in a control into window coordinates and send the event to the native window, so Qt itself
// finds the widget that gets it; longer gestures are built from Press, MoveTo and Release. Keys go
// straight to a widget instead. All of this needs a shown and active window, which the constructor
// waits for.
const QStringList& ControlNames() {
    static const QStringList names{
        "GroupBox1",
        "GroupBox2",
        "Label2",
        "Edit_Real",
        "Edit_Imag",
        "clear_RealImag",
        "ImagVorzeichen",
        "GroupBox3",
        "Label4",
        "Label5",
        "Edit_ZBetrag",
        "Edit_Phi",
        "clear_ZB",
        "PhiVorzeichen",
        "GroupBox4",
        "ListBox1",
        "GroupBox6",
        "Edit_Merker",
        "Button1",
        "clear_Speicher",
        "GroupBox5",
        "RealImag_txt1",
        "Expotential_txt1",
        "RealImag_txt2",
        "Expotential_txt2",
        "RealImag_AusTxt",
        "Expotential_AusTxt1",
        "Operator",
        "Berechnen",
        "Expotential_AusTxt2",
        "ZahlenDarstellungsArt",
    };
    return names;
}

WindowDriver::WindowDriver(const QLocale& regionalSettings, MemoryStore* memoryStore,
                           TapeStore* tapeStore)
    : window_(errors_, regionalSettings, memoryStore, tapeStore) {
    window_.show();
    window_.activateWindow();
    // Without an active window no widget has the keyboard focus, and PressEscape would have no
    // target. qFatal aborts, so the other methods need not check again.
    if (!QTest::qWaitForWindowActive(&window_)) {
        qFatal("the window did not become active");
    }
}

// The search covers nested children too. The result is never null, because qFatal does not return,
// and it still belongs to the window.
QWidget* WindowDriver::Control(const QString& name) const {
    auto* control = window_.findChild<QWidget*>(name);
    if (!control) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}

EditField* WindowDriver::Field(const QString& name) const {
    // The cast gives null for a control of another type, so asking for the text of a label or a
    // button ends here and not in a bad pointer.
    auto* field = qobject_cast<EditField*>(Control(name));
    if (!field) {
        qFatal("%s is no edit field", qPrintable(name));
    }
    return field;
}

QString WindowDriver::Text(const QString& name) const {
    return Field(name)->text();
}

QColor WindowDriver::FontColour(const QString& name) const {
    return Field(name)->FontColour();
}

QStringList WindowDriver::ListLines() const {
    QStringList lines;
    for (int line = 0; line < FormControl<MemoryListBox>(window_.Form(), "ListBox1")->LineCount();
         ++line) {
        lines.append(FormControl<MemoryListBox>(window_.Form(), "ListBox1")->item(line)->text());
    }
    return lines;
}

// A widget has a window handle only once its native window exists, which the show() in the
// constructor brings about.
QWindow* WindowDriver::Handle() const {
    return window_.windowHandle();
}

QPoint WindowDriver::WindowPointOf(const QWidget* control, QPoint local) const {
    // mapTo needs the window as an ancestor of the control. A control at (10, 20) in a box at
    // (100, 50) turns the local point (5, 5) into (115, 75).
    return control->mapTo(&window_, local);
}

QPoint WindowDriver::CentreOf(const QString& name) const {
    const QWidget* control = Control(name);
    return WindowPointOf(control, control->rect().center());
}

void WindowDriver::Press(const QString& name, Qt::MouseButton button) {
    QTest::mousePress(Handle(), button, {}, CentreOf(name));
}

void WindowDriver::MoveTo(const QString& name) {
    QTest::mouseMove(Handle(), CentreOf(name));
}

void WindowDriver::Release(const QString& name, Qt::MouseButton button) {
    QTest::mouseRelease(Handle(), button, {}, CentreOf(name));
}

// The button stays down between the steps, so a caller can also use them singly and look at the
// window in mid-drag; a Press without its Release would carry over into later input.
void WindowDriver::Drag(const QString& from, const QString& to, Qt::MouseButton button) {
    Press(from, button);
    MoveTo(to);
    Release(to, button);
}

void WindowDriver::Click(const QString& name) {
    Press(name);
    Release(name);
}

void WindowDriver::SecondPress(const QString& name) {
    // QTest spaces each release apart from the next press; undone, the platform makes this
    // press a double click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    Press(name);
}

// The second press is held while the mouse moves, so the gesture can end over another control. An
// empty releaseOver means the same control.
void WindowDriver::DoubleClick(const QString& name, const QString& releaseOver) {
    Click(name);
    SecondPress(name);
    const QString target = releaseOver.isEmpty() ? name : releaseOver;
    MoveTo(target);
    Release(target);
}

void WindowDriver::PressEscape() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// The line must exist and be scrolled into view, as the point is taken from its rectangle. That
// rectangle counts from the viewport, so the mapping starts there and not at the list with its
// frame.
void WindowDriver::ClickLine(int line) {
    MemoryListBox* list = FormControl<MemoryListBox>(window_.Form(), "ListBox1");
    const QRect rect = list->visualItemRect(list->item(line));
    const QPoint point = WindowPointOf(list->viewport(), rect.center());
    QTest::mousePress(Handle(), Qt::LeftButton, {}, point);
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, point);
}

// The item is matched by its exact text, and the first match ends the search; getting past the
// loop means there was none.
void WindowDriver::Choose(const QString& radioGroup, const QString& item) {
    for (QRadioButton* button : Control(radioGroup)->findChildren<QRadioButton*>()) {
        if (button->text() == item) {
            const QPoint point = WindowPointOf(button, QPoint(6, button->height() / 2));
            QTest::mouseClick(Handle(), Qt::LeftButton, {}, point);
            return;
        }
    }
    qFatal("%s has no item %s", qPrintable(radioGroup), qPrintable(item));
}

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        // The character travels as the event's text with no real key code, so characters without a
        // Qt key get through as well. A line break sent this way is text, not the Enter key.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

void WindowDriver::TypeInto(const QString& name, const QString& text) {
    EditField* field = Field(name);
    field->setFocus();
    // With everything selected, the first character replaces the old text: "12" over "3,5" passes
    // through "1". An empty text sends no characters, so Delete has to remove the selection.
    field->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(field, Qt::Key_Delete);
    }
    QTest::keyClicks(field, text);
}

QImage WindowDriver::CursorWhileOver(const QString& from, const QString& over) {
    Press(from);
    MoveTo(over);
    const QCursor* cursor = QApplication::overrideCursor();
    // The image is taken before Escape and the release, since the cursor pointer may not outlive
    // the drag. It is null when no override cursor is set.
    const QImage image = cursor ? cursor->pixmap().toImage() : QImage();
    // Escape goes out while the button is still down, ahead of the release. The release must still
    // follow, or the button would count as held in the next step.
    QTest::keyClick(Control(over), Qt::Key_Escape);
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, CentreOf(over));
    return image;
}
