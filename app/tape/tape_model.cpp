// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_model.h"

#include <QFontDatabase>

#include "app/tape/solved_line_texts.h"
#include "app/tape/tape_line_texts.h"
#include "app/widgets/colours.h"
#include "calc/expression/echo_difference.h"

using phasomat::calc::EchoTellsMore;
using phasomat::calc::LineState;
using phasomat::calc::ShownText;
using phasomat::calc::TapeLine;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The text of one cell. A refused line has the caret in its input cell, the reason in the
// component cell and nothing in the exponential one. `marked` is the unknown to mark in a solved
// line's result, -1 for none.
QString Shown(const TapeLine& line, int column, int marked = -1) {
    const bool refused = line.State == LineState::Refused;
    switch (column) {
        case TapeModel::Input:
            // Column 0 makes InputWithCaret return the input alone, so only a refused line gets a
            // second row for the caret.
            return InputWithCaret(Text(line.Input), refused ? line.Column : 0);
        case TapeModel::Echo:
            return Text(line.Echo);
        case TapeModel::Components:
            // Where the result would stand, which stays in sight however long the input is.
            return refused ? Text(ShownText(line)) : ResultColumnText(line, false, marked);
        case TapeModel::Exponential:
            return refused ? QString() : ResultColumnText(line, true, marked);
    }
    return {};
}

bool IsResultColumn(int column) {
    return column == TapeModel::Components || column == TapeModel::Exponential;
}

// Hovering shows what the cell cannot: the whole input and its reading, or every digit.
QString ToolTip(const TapeLine& line, int column, std::string_view decimalSeparator) {
    switch (column) {
        case TapeModel::Input:
            return EchoTellsMore(line.Input, line.Echo)
                       ? Shown(line, column) + "\nGelesen als " + Text(line.Echo)
                       : Shown(line, column);
        case TapeModel::Components:
        case TapeModel::Exponential:
            // Only a valid line has digits or a solution to add; a failed or refused one repeats
            // its cell.
            if (line.State == LineState::Valid) {
                return line.Solved.empty() ? AllDigitsTip(line, decimalSeparator)
                                           : Shown(line, column) + "\n" + SolvedHover(line);
            }
            return Shown(line, column);
    }
    return Shown(line, column);
}

}  // namespace

// rows_ is the number of lines the view has been told of, not the number the document has. The
// document evaluates lines before it announces them, and Qt requires the row count to change only
// between the begin and end calls, so rows_ is set nowhere else.
TapeModel::TapeModel(const TapeDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document), rows_(document.LineCount()) {
    // Every change may recalculate any later line: the view reads the lines anew.
    connect(&document_, &TapeDocument::Changed, this, [this] {
        beginResetModel();
        rows_ = document_.LineCount();
        markedRow_ = -1;  // the panel marks the line it selects again
        endResetModel();
    });
    connect(&document_, &TapeDocument::LinesEvaluated, this, [this] {
        // Slices that only recalculate send LinesEvaluated too, without new lines, and an empty
        // range must not be passed to beginInsertRows. Going from 40 to 100 lines inserts rows 40
        // to 99.
        if (document_.LineCount() > rows_) {
            beginInsertRows({}, rows_, document_.LineCount() - 1);
            rows_ = document_.LineCount();
            endInsertRows();
        }
    });
    connect(&document_, &TapeDocument::ResultsChanged, this, [this] {
        // Without rows there is no valid index to name as the corners of the changed range.
        if (rowCount() > 0) {
            emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
        }
    });
}

// A valid parent is a cell, and the cells of a table have no children.
int TapeModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TapeModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TapeModel::data(const QModelIndex& index, int role) const {
    // The document can be shorter than rows_ for a moment: a removed line is gone before Changed
    // resets the model. A view asking for the last row in between gets an empty value instead of a
    // line past the end.
    if (!index.isValid() || index.row() >= document_.LineCount()) {
        return {};
    }
    const TapeLine& line = document_.Line(index.row());
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return Shown(line, column, index.row() == markedRow_ ? markedUnknown_ : -1);
        case Qt::ToolTipRole:
            return ToolTip(line, column, document_.Tape().Context().Style.DecimalSeparator);
        case EchoRole:
            // Empty text tells TapeInputDelegate to add no second row to the cell.
            return column == Input && EchoTellsMore(line.Input, line.Echo) ? Text(line.Echo)
                                                                           : QString();
        case Qt::AccessibleTextRole:
            // The first cell reads the whole line, so that a screen reader going down the
            // first column hears the tape line by line.
            return column == Input ? LineWords(line, index.row() + 1) : Shown(line, column);
        case Qt::FontRole:
            if (column == Input) {
                // The caret is placed by spaces, so it stands under its column only if each
                // character is as wide as a space.
                return QFontDatabase::systemFont(QFontDatabase::FixedFont);
            }
            return {};
        case Qt::ForegroundRole:
            if (IsResultColumn(column)) {
                return ColourOf(phasomat::calc::ColourOf(line));
            }
            return {};
        case Qt::BackgroundRole:
            return IsResultColumn(column) ? QVariant(clBlack) : QVariant();
    }
    return {};
}

// Marks one unknown in the result cells of `row`; a row of -1 matches no cell and so clears the
// mark. The fields are set before the signals, since a view may read the cells as soon as it is
// told.
void TapeModel::MarkUnknown(int row, int unknown) {
    const int before = markedRow_;
    markedRow_ = row;
    markedUnknown_ = unknown;
    // The row that loses the mark is drawn again as well as the one that gets it: going from row 4
    // to row 7 announces both. Either can be -1 or beyond the rows, which the test skips.
    for (const int changed : {before, row}) {
        if (changed >= 0 && changed < rowCount()) {
            emit dataChanged(index(changed, Components), index(changed, Exponential),
                             {Qt::DisplayRole});
        }
    }
}

QVariant TapeModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Rows count from 0, but the lines are numbered from 1, as LineWords says them.
        return section + 1;
    }
    // The titles are picked by column number, so their order must follow the model's columns, and
    // a new column needs its title here, or the lookup below would read past the array.
    static const char* const kTitles[] = {"Eingabe", "Gelesen als", "Komponentenform",
                                          "Exponentialform"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(kTitles[section]) : QVariant();
}
