// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/value_text_patterns.h"

namespace {

QString NumberPattern(int displayMode) {
    switch (displayMode) {
        case 0:
            // Six decimals at most; from 10^18 on the general form, 15 digits at most.
            return R"((?:-?\d+,\d{1,6}|-?\d(?:,\d{1,14})?E-?\d+))";
        case 1:
            // A mantissa of up to four digits before the comma and a multiple of three as
            // exponent, written with at least two digits.
            return R"(-?\d{1,4},\d{2,4}E[+-]\d{2,})";
        default:
            return R"(-?\d,\d{4}E[+-]\d{2,})";
    }
}

QRegularExpression Whole(const QString& pattern, int displayMode) {
    return QRegularExpression("^" + QString(pattern).replace("N", NumberPattern(displayMode)) +
                              "$");
}

}  // namespace

QRegularExpression ComponentTextPattern(int displayMode) {
    return Whole(R"(N \+j N)", displayMode);
}

QRegularExpression ExponentialTextPattern(int displayMode) {
    return Whole(R"(N \*e\^j N)", displayMode);
}

QRegularExpression MemoryLinePattern(int displayMode) {
    return Whole(R"(Z= N \+j N = N \*e\^j N)", displayMode);
}
