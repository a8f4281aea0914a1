// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "app/tape/tape_document.h"

// The tape's lines for a table view: the input as typed, its echo, and the result in the
// component and the exponential form, in the tape's texts and the result fields' colours. A
// line without value shows its message where the result would be, with a caret under the
// input where it points. The result cells' tool tips give the value with all its digits.
class TapeModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Input, Echo, Components, Exponential, ColumnCount };
    // The input cell's echo, only where it tells more than the input (calc's EchoTellsMore).
    static constexpr int EchoRole = Qt::UserRole + 1;

    explicit TapeModel(const TapeDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The unknown of solve line `row` that the keys pass on, marked in its result cells; -1 for
    // no line.
    void MarkUnknown(int row, int unknown);
    // The unknown marked in line `row`: the first one where none is.
    int MarkedUnknown(int row) const { return row == markedRow_ ? markedUnknown_ : 0; }

private:
    const TapeDocument& document_;
    int markedRow_ = -1;
    int markedUnknown_ = 0;
    int rows_;  // the document's lines as the view knows them, behind a load in slices
};
