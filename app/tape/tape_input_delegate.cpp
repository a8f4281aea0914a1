// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_input_delegate.h"

#include "app/tape/tape_model.h"

void TapeInputDelegate::initStyleOption(QStyleOptionViewItem* option,
                                        const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString echo = index.data(TapeModel::EchoRole).toString();
    if (!echo.isEmpty()) {
        option->text += QStringLiteral("\n↳ ") + echo;
    }
}
