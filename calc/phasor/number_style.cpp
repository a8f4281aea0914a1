// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/phasor/number_style.h"

#include "core/format_pattern.h"
#include "core/zahl_to_ing_str.h"

namespace phasomat::calc {

// Writes real and complex numbers as display text in a given NumberStyle. The component and
// exponential texts format both of their numbers through NumberText, so one style governs the
// whole line, and the Phasor overloads merely choose which pair of parts is written.
std::string NumberText(const NumberStyle& style, Extended x) {
    switch (style.Kind) {
        case DisplayKind::Engineering:
            return ZahlToIngStr(5, x, style.DecimalSeparator);
        case DisplayKind::Scientific:
            return FormatPattern("0.0000E+00", x, style.DecimalSeparator);
        case DisplayKind::Normal:
            // Normal leaves the switch for the return below it, which also gives a Kind outside
            // the three named values a text.
            break;
    }
    return FormatPattern(style.NormalFormat, x, style.DecimalSeparator);
}

std::string ComponentText(const NumberStyle& style, Extended re, Extended im) {
    return NumberText(style, re).append(kComponentJoint).append(NumberText(style, im));
}

std::string ExponentialText(const NumberStyle& style, Extended betrag, Extended phi) {
    return NumberText(style, betrag).append(kExponentialJoint).append(NumberText(style, phi));
}

std::string ComponentText(const NumberStyle& style, const Phasor& value) {
    return ComponentText(style, value.Re(), value.Im());
}

std::string ExponentialText(const NumberStyle& style, const Phasor& value) {
    return ExponentialText(style, value.Betrag(), value.Phi());
}

}  // namespace phasomat::calc
