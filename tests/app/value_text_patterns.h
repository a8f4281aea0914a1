// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRegularExpression>

// The shapes of the texts the window writes, by display kind (0 "Normal", 1 "Ingieneuring",
// 2 "Wissenschaftlich"), with the decimal comma: what a text must look like, not its digits.
QRegularExpression ComponentTextPattern(int displayMode);
QRegularExpression ExponentialTextPattern(int displayMode);
// A memory line without its label.
QRegularExpression MemoryLinePattern(int displayMode);

inline constexpr int kDisplayModes = 3;
