// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/memory_list_box.h"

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
}

QString MemoryListBox::Line(int index) const {
    return item(index)->text();
}

void MemoryListBox::ReplaceLine(int index, const QString& text) {
    item(index)->setText(text);
}

void MemoryListBox::RemoveAllLines() {
    clear();
}

void MemoryListBox::SetLineHeight(int pixels) {
    lineHeight_ = pixels;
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
