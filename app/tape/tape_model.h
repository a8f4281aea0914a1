// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "app/tape/tape_document.h"

// The tape's lines for a table view: the input as typed, its echo, and the result in the
// component and the exponential form, in the result fields' colours. A line without value
// shows its message, with a caret under the input where it points.
class TapeModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Input, Echo, Components, Exponential, ColumnCount };

    explicit TapeModel(const TapeDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TapeDocument& document_;
    int rows_;  // the document's lines as the view knows them, behind a load in slices
};
