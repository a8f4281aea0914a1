// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_row_heights.h"

#include <QHeaderView>
#include <algorithm>

#include "app/tape/tape_model.h"

namespace {

// Gives table rows their heights from a shape: the text lines in the input cell and in the tallest
// other cell. Model signals pass the affected rows to Fit, which gets the shape from ShapeOf and
// measures a row only if heights_ does not know that shape yet. The view must have its model
// before the constructor runs, as the signals are connected there.
int TextLines(const QString& text) {
    return 1 + static_cast<int>(text.count('\n') + text.count(QChar::LineSeparator));
}

}  // namespace

TapeRowHeights::TapeRowHeights(QTableView& view) : QObject(&view), view_(view) {
    // Keeps the header from sizing rows itself; resizeSection still works in this mode.
    view_.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QAbstractItemModel* const model = view_.model();
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        heights_.clear();
        // An empty model gives a last row of -1, and Fit's loop does not run.
        Fit(0, view_.model()->rowCount() - 1);
    });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { Fit(first, last); });
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                Fit(topLeft.row(), bottomRight.row());
            });
    Fit(0, model->rowCount() - 1);
}

std::pair<int, int> TapeRowHeights::ShapeOf(int row) const {
    const QAbstractItemModel& model = *view_.model();
    const QModelIndex input = model.index(row, TapeModel::Input);
    // The input delegate writes the echo on a line of its own.
    const int inputLines = TextLines(input.data().toString()) +
                           (input.data(TapeModel::EchoRole).toString().isEmpty() ? 0 : 1);
    int otherLines = 1;
    for (int column = TapeModel::Input + 1; column < TapeModel::ColumnCount; ++column) {
        // A hidden column must not make the row taller.
        if (!view_.isColumnHidden(column)) {
            otherLines =
                std::max(otherLines, TextLines(model.index(row, column).data().toString()));
        }
    }
    return {inputLines, otherLines};
}

void TapeRowHeights::Fit(int first, int last) {
    QHeaderView& header = *view_.verticalHeader();
    // Public in the item view, where QTableView has it protected.
    const QAbstractItemView& view = view_;
    for (int row = first; row <= last; ++row) {
        const std::pair<int, int> shape = ShapeOf(row);
        auto found = heights_.find(shape);
        if (found == heights_.end()) {
            // As the header sizes a row to its contents, its number included.
            const int height = std::max(view.sizeHintForRow(row), header.sectionSizeHint(row));
            found = heights_.emplace(shape, height).first;
            // Shape (1, 1) is a plain line without echo or further unknowns.
            if (shape == std::pair(1, 1) && header.defaultSectionSize() != height) {
                header.setDefaultSectionSize(height);  // the size of rows yet to come
            }
        }
        // Rows already at their height are left alone, which spares the view needless layout work.
        if (header.sectionSize(row) != found->second) {
            header.resizeSection(row, found->second);
        }
    }
}
