// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include "calc/frequency/curve.h"
#include "calc/phasor/number_style.h"

// The points of the curve as a table, read line by line: the parameter, both forms of the
// value and the magnitude in dB, or why the point fails.
class CurveTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void SetCurve(const phasomat::frequency::Curve& curve, QString name,
                  phasomat::calc::NumberStyle style);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString Cell(const phasomat::frequency::CurvePoint& point, int column) const;

    phasomat::frequency::Curve curve_;
    QString name_;
    phasomat::calc::NumberStyle style_;
};
