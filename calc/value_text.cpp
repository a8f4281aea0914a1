// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_text.h"

#include "core/format_pattern.h"
#include "core/zahl_to_ing_str.h"

namespace phasomat::calc {

// Writes numbers and both complex forms as display text, with all forms going through NumberText
// so that a change of mode reaches them alike. The overloads for ComplexValue only pick the pair
// to write.
std::string NumberText(const CalculatorState& state, Extended x) {
    switch (state.DisplayMode) {
        case 1:
            return ZahlToIngStr(5, x, state.DecimalSeparator);
        case 2:
            return FormatPattern("0.0000E+00", x, state.DecimalSeparator);
        // Any mode other than 1 and 2 lands here, so an unexpected value still gives a text.
        default:
            return FormatPattern(state.NormalFormat, x, state.DecimalSeparator);
    }
}

std::string ComponentText(const CalculatorState& state, Extended re, Extended im) {
    // A negative imaginary part keeps its sign behind the joint, as in "3 +j -4"; SpokenComponents
    // relies on that.
    return NumberText(state, re) + " +j " + NumberText(state, im);
}

std::string ExponentialText(const CalculatorState& state, Extended betrag, Extended phi) {
    return NumberText(state, betrag) + " *e^j " + NumberText(state, phi);
}

std::string ComponentText(const CalculatorState& state, const ComplexValue& value) {
    return ComponentText(state, value.Re, value.Im);
}

std::string ExponentialText(const CalculatorState& state, const ComplexValue& value) {
    return ExponentialText(state, value.Betrag, value.Phi);
}

}  // namespace phasomat::calc
