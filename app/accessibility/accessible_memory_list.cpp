// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/accessible_memory_list.h"

#include <QAccessibleWidget>
#include <QPersistentModelIndex>
#include <utility>
#include <vector>

#include "app/widgets/memory_list_box.h"
#include "calc/spoken_text.h"

namespace {

// One row of the list. It has no QObject behind it, so Qt cannot find or free it through a widget;
// MemoryList registers it by hand and deletes it by its id. The persistent index follows the row
// when others are inserted or removed before it, and turns invalid once the row itself is gone.
class Line : public QAccessibleInterface {
public:
    Line(MemoryListBox* list, const QModelIndex& index) : list_(list), index_(index) {}

    bool isValid() const override { return index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(list_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text text) const override {
        // The line's whole content is its name; description, value and the rest stay empty.
        if (text != QAccessible::Name) {
            return {};
        }
        // Row and line count are read at the moment of asking, so they stay right after other
        // lines have come or gone. The row counts from 0.
        return QString::fromStdString(phasomat::calc::SpokenMemoryLine(
            index_.data().toString().toStdString(), index_.row(), list_->LineCount()));
    }

    QRect rect() const override {
        // visualRect() answers in viewport coordinates, hence the mapping through the viewport and
        // not through the list, whose frame would shift the result.
        const QRect onViewport = list_->visualRect(index_);
        return QRect(list_->viewport()->mapToGlobal(onViewport.topLeft()), onViewport.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.selected = list_->selectionModel()->isSelected(index_);
        // The current row survives when the list loses the focus, so both conditions are needed
        // for a line to count as focused.
        state.focused = list_->hasFocus() && list_->currentIndex() == index_;
        return state;
    }

    int Row() const { return index_.row(); }

private:
    MemoryListBox* const list_;
    const QPersistentModelIndex index_;
};

class MemoryList : public QAccessibleWidget {
public:
    explicit MemoryList(MemoryListBox* list) : QAccessibleWidget(list, QAccessible::List) {}

    // The registered lines would outlive the list in Qt's cache; deleting them by id removes them
    // there and frees them.
    ~MemoryList() override {
        for (const auto& [line, id] : lines_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return List()->LineCount(); }

    // Gives the same interface for a row as long as that row exists, so that clients can keep its
    // id. A new one is made and registered only when no kept line stands at the row. Rows outside
    // 0 to childCount() - 1 give null.
    QAccessibleInterface* child(int row) const override {
        if (row < 0 || row >= childCount()) {
            return nullptr;
        }
        // Done before the search, so that interfaces of removed rows do not pile up in lines_.
        ForgetRemovedLines();
        for (const auto& [line, id] : lines_) {
            if (line->Row() == row) {
                return line;
            }
        }
        auto* line = new Line(List(), List()->model()->index(row, 0));
        lines_.emplace_back(line, QAccessible::registerAccessibleInterface(line));
        return line;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [line, id] : lines_) {
            // Compared by address only, so a foreign interface is never dereferenced; a line whose
            // row has been removed gives -1 as well.
            if (line == child && line->isValid()) {
                return line->Row();
            }
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates, while indexAt() expects viewport ones. Empty
        // space below the last line gives an invalid index and so no child.
        const QPoint onViewport = List()->viewport()->mapFromGlobal(QPoint(x, y));
        const QModelIndex index = List()->indexAt(onViewport);
        return index.isValid() ? child(index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        if (!List()->hasFocus()) {
            return nullptr;
        }
        const int current = List()->currentRow();
        // Without a current row there is no line to name, and the base class answers.
        return current >= 0 ? child(current) : QAccessibleWidget::focusChild();
    }

private:
    MemoryListBox* List() const { return static_cast<MemoryListBox*>(widget()); }

    // Removed lines leave their interfaces invalid; they go when the list is next asked.
    void ForgetRemovedLines() const {
        // The predicate also frees: it deletes the interface by its id just before the entry is
        // erased, so no pointer to a deleted line stays in lines_.
        std::erase_if(lines_, [](const std::pair<Line*, QAccessible::Id>& entry) {
            if (entry.first->isValid()) {
                return false;
            }
            QAccessible::deleteAccessibleInterface(entry.second);
            return true;
        });
    }

    // Mutable because child() is const in Qt's interface but creates lines on demand. Each line is
    // kept with its id, which is needed to delete it.
    mutable std::vector<std::pair<Line*, QAccessible::Id>> lines_;
};

QAccessibleInterface* MemoryListFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("MemoryListBox")) {
        return new MemoryList(static_cast<MemoryListBox*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallMemoryListAccessibility() {
    // Installing twice would ask the factory twice.
    QAccessible::removeFactory(MemoryListFactory);
    QAccessible::installFactory(MemoryListFactory);
}
