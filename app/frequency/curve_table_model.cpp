// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frequency/curve_table_model.h"

#include <QColor>

#include "calc/calculation.h"
#include "calc/frequency/bode_scene.h"
#include "calc/frequency/point_texts.h"

namespace {

// Serves the points of one curve as a read-only table, a row per point. SetCurve replaces curve,
// name and number style together within a model reset, so views never read a mixture of old and
// new. For a given index, data picks the point from the row and answers by role: Cell writes the
// visible text, SpokenPoint the accessible one, and a failing point is coloured red. The
// enumerators are the column numbers shared by Cell and headerData, and ColumnCount has to stay
// last to count them.
enum Column { Parameter, Components, Exponential, Decibels, ColumnCount };

}  // namespace

void CurveTableModel::SetCurve(const phasomat::frequency::Curve& curve, QString name,
                               phasomat::calc::NumberStyle style) {
    beginResetModel();
    curve_ = curve;
    name_ = std::move(name);
    style_ = std::move(style);
    endResetModel();
}

int CurveTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent is a cell, and cells have no rows of their own.
    return parent.isValid() ? 0 : static_cast<int>(curve_.Points.size());
}

int CurveTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CurveTableModel::Cell(const phasomat::frequency::CurvePoint& point, int column) const {
    using phasomat::calc::NumberText;
    if (column == Parameter) {
        return QString::fromStdString(NumberText(style_, point.Parameter));
    }
    // The parameter is already handled above, so a failing row still tells where it fails; the
    // reason takes the components column and the others stay empty.
    if (!point.Valid) {
        return column == Components ? QString::fromStdString(point.Problem) : QString();
    }
    const phasomat::calc::Phasor& z = point.Value;
    switch (column) {
        case Components:
            return QString::fromStdString(phasomat::calc::ComponentText(style_, z));
        case Exponential:
            return QString::fromStdString(phasomat::calc::ExponentialText(
                style_, z.Betrag(), phasomat::calc::ShownAngle(z.Phi())));
        case Decibels: {
            // Without a decibel value the cell stays blank. QString::number writes a point in
            // every locale, hence the replacement: -3.0103 becomes "-3.010", and "-3,010" with a
            // comma as separator.
            const std::optional<double> db = phasomat::frequency::DecibelsOf(z.Betrag());
            return db ? QString::number(*db, 'f', 3)
                            .replace('.', QString::fromStdString(style_.DecimalSeparator))
                      : QString();
        }
        default:
            return {};
    }
}

QVariant CurveTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto& point = curve_.Points[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        return Cell(point, index.column());
    }
    if (role == Qt::AccessibleTextRole) {
        // The column plays no part here, so each cell of a row speaks the whole point.
        return QString::fromStdString(
            phasomat::frequency::SpokenPoint(style_, name_.toStdString(), point));
    }
    if (role == Qt::ForegroundRole && !point.Valid) {
        return QColor(Qt::red);
    }
    return {};
}

QVariant CurveTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
        case Parameter:
            return name_;
        case Components:
            return "Re +j Im";
        case Exponential:
            return "Betrag *e^j Phi";
        case Decibels:
            return "dB";
        default:
            return {};
    }
}
