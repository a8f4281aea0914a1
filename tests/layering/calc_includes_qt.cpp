// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the calculator's logic reaching for Qt.
#include "calc/calculation.h"
#include <QString>
