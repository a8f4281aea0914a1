// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/sign_field.h"

QString ToggledSign(const QString& sign) {
    // Ordinal comparison by character codes, a prefix sorting first.
    return QString::compare(sign, QStringLiteral("+"), Qt::CaseSensitive) <= 0
               ? QStringLiteral("-")
               : QStringLiteral("+");
}

void FilterSignKey(EditField& field, QChar& key) {
    if (key != QLatin1Char('+') && key != QLatin1Char('-')) {
        key = QChar();
        return;
    }
    // The field inserts the typed sign at the caret, which a changed text puts at the start:
    // a lone sign is replaced, a longer pasted text loses its first character.
    field.SetText(field.text().mid(1));
}
