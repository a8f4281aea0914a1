// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/memory_list_box.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <algorithm>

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

void MemoryListBox::ShowLines(const QStringList& lines) {
    const int kept = std::min(count(), static_cast<int>(lines.size()));
    for (int index = 0; index < kept; ++index) {
        if (item(index)->text() != lines[index]) {
            item(index)->setText(lines[index]);
            TellAboutLine(index, QAccessible::NameChanged);
        }
    }
    // Told while the lines are still there to be named.
    for (int index = count() - 1; index >= kept; --index) {
        TellAboutLine(index, QAccessible::ObjectDestroyed);
    }
    if (lines.isEmpty()) {
        clear();
    }
    while (count() > kept) {
        delete takeItem(count() - 1);
    }
    for (int index = kept; index < lines.size(); ++index) {
        AppendLine(lines[index]);
    }
}

void MemoryListBox::AppendLine(const QString& text) {
    auto* line = new QListWidgetItem(text, this);
    if (lineHeight_ > 0) {
        line->setSizeHint(QSize(0, lineHeight_));
    }
    TellAboutLine(count() - 1, QAccessible::ObjectCreated);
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
