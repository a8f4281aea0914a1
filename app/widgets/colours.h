// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

#include "calc/calculation.h"

inline const QColor clSilver{192, 192, 192};
inline const QColor clBlack{0, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clRed{255, 0, 0};
// Behind the values the user drags into: the operand fields and the memory list.
inline const QColor clLightBlue{128, 255, 255};

// valid, stale, failed
QColor ColourOf(phasomat::calc::ResultColour colour);
