// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/memory_list_box.h"

#include <QFocusEvent>
#include <QMouseEvent>

MemoryListBox::MemoryListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(false);
}

int MemoryListBox::LineCount() const {
    return count();
}

int MemoryListBox::SelectedIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void MemoryListBox::AppendLine(const QString& text) {
    auto* line = new QListWidgetItem(text, this);
    if (lineHeight_ > 0) {
        line->setSizeHint(QSize(0, lineHeight_));
    }
    TellAboutLine(count() - 1, QAccessible::ObjectCreated);
}

QString MemoryListBox::Line(int index) const {
    return item(index)->text();
}

void MemoryListBox::ReplaceLine(int index, const QString& text) {
    item(index)->setText(text);
    TellAboutLine(index, QAccessible::NameChanged);
}

void MemoryListBox::RemoveAllLines() {
    // Told while the lines are still there to be named.
    for (int index = count() - 1; index >= 0; --index) {
        TellAboutLine(index, QAccessible::ObjectDestroyed);
    }
    clear();
}

void MemoryListBox::SetLineHeight(int pixels) {
    lineHeight_ = pixels;
}

void MemoryListBox::TellAboutLine(int index, QAccessible::Event change) {
    // Telling would make the interfaces of the list and its lines even with nobody listening.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(this, change);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

// A click selects the line under the pointer by itself, or none below the last line.
void MemoryListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason && count() > 0 && SelectedIndex() < 0) {
        setCurrentRow(0);
    }
}

// The line under the pointer is selected before anyone hears of the press.
void MemoryListBox::mousePressEvent(QMouseEvent* event) {
    QListWidget::mousePressEvent(event);
    emit MouseDown(event->button());
}

void MemoryListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit MouseDown(event->button());
}
