// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTableView>
#include <map>
#include <utility>

// The heights of the tape's rows, without measuring every row as the view would: a row's
// height follows from how many text lines its cells hold (an echo or a caret under the
// input, a solve line's unknowns one beneath the other), and one row of each such shape is
// measured, so that a long tape costs what its shapes cost and not what its rows do.
class TapeRowHeights : public QObject {
    Q_OBJECT
public:
    explicit TapeRowHeights(QTableView& view);

private:
    // Rows `first` to `last` take the height of their shape.
    void Fit(int first, int last);
    // How many text lines the input cell and the highest other cell hold.
    std::pair<int, int> ShapeOf(int row) const;

    QTableView& view_;
    // Measured anew when the model is reset, which a new font or style comes with.
    std::map<std::pair<int, int>, int> heights_;
};
