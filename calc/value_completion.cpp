// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_completion.h"

namespace phasomat::calc {

// Computes the missing pair of a complex value by loading the known pair into the register and
// reading the other at once, so earlier register contents do not matter.
void CompleteFromComponents(ConversionRegister& reg, ComplexValue& value) {
    reg.SetRealImag(value.Re, value.Im);
    value.Betrag = reg.GetBetrag();
    value.Phi = reg.GetPhi();
}

void CompleteFromExponential(ConversionRegister& reg, ComplexValue& value) {
    reg.SetBetragPhi(value.Betrag, value.Phi);
    value.Re = reg.GetReal();
    value.Im = reg.GetImag();
}

void LoadComponents(ConversionRegister& reg, ComplexValue& target, const ComplexValue& source) {
    target.Re = source.Re;
    target.Im = source.Im;
    CompleteFromComponents(reg, target);
}

void LoadExponential(ConversionRegister& reg, ComplexValue& target, const ComplexValue& source) {
    target.Betrag = source.Betrag;
    target.Phi = source.Phi;
    // The angle stays as given: -30 remains -30, whereas LoadComponents would compute about 330
    // for the same point.
    CompleteFromExponential(reg, target);
}

}  // namespace phasomat::calc
