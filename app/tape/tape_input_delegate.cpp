// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_input_delegate.h"

#include "app/tape/tape_model.h"

void TapeInputDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString echo = index.data(TapeModel::EchoRole).toString();
    if (!echo.isEmpty()) {
        // As the base class writes a line break of the display text: a line of its own.
        option->text += QChar(QChar::LineSeparator) + QStringLiteral("↳ ") + echo;
    }
}
