// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_input_line.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QKeyEvent>

#include "calc/expression/parser.h"

namespace {

// "<" is not the comparison operator here; the grammar reads it as the angle sign. A line
// copied from elsewhere often brings its line break, which is not part of it.
QString AsTheGrammarReadsIt(QString text) {
    text.replace('<', QChar(0x2220));
    while (text.endsWith('\n') || text.endsWith('\r')) {
        text.chop(1);
    }
    return text;
}

}  // namespace

TapeInputLine::TapeInputLine(phasomat::calc::InputHistory& history, QWidget* parent)
    : QLineEdit(parent), history_(history) {
    // Fixed pitch, so that the caret under a refused line stands under its column.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // One more than the grammar takes, so that an overlong paste is refused with its message
    // rather than cut off silently.
    setMaxLength(static_cast<int>(phasomat::calc::kMaxLineCharacters) + 1);
    connect(this, &QLineEdit::textEdited, this, &TapeInputLine::ShowAsRead);
}

void TapeInputLine::keyPressEvent(QKeyEvent* event) {
    // One step for Ctrl+Z, where the paste and its tidying would be two.
    if (event->matches(QKeySequence::Paste)) {
        insert(AsTheGrammarReadsIt(QApplication::clipboard()->text()));
        return;
    }
    if (event->text() == "<") {
        insert(QString(QChar(0x2220)));
        return;
    }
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

// Typed keys, the context menu's paste and a dropped text all come here.
void TapeInputLine::ShowAsRead() {
    const QString shown = AsTheGrammarReadsIt(text());
    if (shown == text()) {
        return;
    }
    // One character for one, or a break dropped at the end: the cursor stays where it was.
    const int cursor = std::min(cursorPosition(), static_cast<int>(shown.size()));
    // An edit of its own rather than setText, which would forget what Ctrl+Z undoes.
    selectAll();
    insert(shown);
    setCursorPosition(cursor);
}
