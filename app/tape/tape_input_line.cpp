// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_input_line.h"

#include <QFontDatabase>
#include <QKeyEvent>

#include "calc/expression/parser.h"

TapeInputLine::TapeInputLine(phasomat::calc::InputHistory& history, QWidget* parent)
    : QLineEdit(parent), history_(history) {
    // Fixed pitch, so that the caret under a refused line stands under its column.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // One more than the grammar takes, so that an overlong paste is refused with its message
    // rather than cut off silently.
    setMaxLength(static_cast<int>(phasomat::calc::kMaxLineCharacters) + 1);
    connect(this, &QLineEdit::textEdited, this, &TapeInputLine::ShowAngleSigns);
}

void TapeInputLine::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        std::optional<std::string> recalled;
        if (event->key() == Qt::Key_Up) {
            recalled = history_.Older(text().toStdString());
        } else if (event->key() == Qt::Key_Down) {
            recalled = history_.Newer();
        }
        if (recalled) {
            setText(QString::fromStdString(*recalled));
            return;
        }
        if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
            return;  // nothing older or newer: the line stays
        }
    }
    QLineEdit::keyPressEvent(event);
}

// "<" is not the comparison operator here; the grammar reads it as the angle sign.
void TapeInputLine::ShowAngleSigns() {
    QString shown = text();
    if (!shown.contains('<')) {
        return;
    }
    const int cursor = cursorPosition();
    shown.replace('<', QChar(0x2220));
    setText(shown);
    setCursorPosition(cursor);  // one character for one: the cursor stays where it was
}
