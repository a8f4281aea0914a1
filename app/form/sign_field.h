// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "app/widgets/edit_field.h"

// A click on a sign field: "+" and what sorts before it (the empty text, a blank) become "-",
// everything after it becomes "+".
QString ToggledSign(const QString& sign);

// The key filter of a sign field: a typed "+" or "-" replaces the sign, any other character is
// swallowed (set to the null character).
void FilterSignKey(EditField& field, QChar& key);
