// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/edit_field.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <optional>

namespace {

// The character a key press types, if any. Delete types nothing although Qt gives it a text,
// so that it can still empty a field whose typed characters are filtered.
std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Delete || event.text().isEmpty()) {
        return std::nullopt;
    }
    return event.text().front();
}

}  // namespace

EditField::EditField(QWidget* parent) : QLineEdit(parent) {
    // Only the calculator's own drags move values; text dropped from elsewhere is not taken.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &EditField::Changed);
}

void EditField::SetText(const QString& text) {
    if (text == this->text()) {
        return;
    }
    setText(text);
    setCursorPosition(0);
    emit Changed();
}

void EditField::Clear() {
    clear();
    emit Changed();
}

QColor EditField::FontColour() const {
    return palette().color(QPalette::Text);
}

void EditField::SetFontColour(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
}

void EditField::SetKeyFilter(KeyFilter filter) {
    keyFilter_ = std::move(filter);
}

// QLineEdit claims the copy keys before any shortcut sees them, and copies only a selection;
// the window's "Kopieren" copies the whole text when nothing is selected, so the keys go there.
// Without such a shortcut they come back as a key press and QLineEdit copies as it always does.
bool EditField::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void EditField::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit Clicked();
    }
    emit MouseDown(event->button());
}

// Qt delivers the second press of a double click only as this event: it is not a click.
void EditField::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        emit DoubleClicked();
    }
    emit MouseDown(event->button());
}

// Every press on a field with a mouse-down handler begins a drag, so the pointer never opens
// its menu; not even when the drag fails to start, where a menu left open under the moving
// pointer would run whatever item the release lands on.
void EditField::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse &&
        isSignalConnected(QMetaMethod::fromSignal(&EditField::MouseDown))) {
        event->accept();
        return;
    }
    QLineEdit::contextMenuEvent(event);
}

void EditField::keyPressEvent(QKeyEvent* event) {
    if (keyFilter_) {
        if (std::optional<QChar> key = TypedCharacter(*event)) {
            keyFilter_(*key);
            if (key->isNull()) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}
