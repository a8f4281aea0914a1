// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/phasor/phasor.h"

#include <utility>

#include "core/conversion_register.h"

namespace phasomat::calc {

Extended Phasor::MagnitudeOf(Extended re, Extended im) {
    ConversionRegister reg;
    reg.SetRealImag(re, im);
    return reg.GetBetrag();
}

Phasor Phasor::FromComponents(Extended re, Extended im) {
    return FromComponents(re, im, MagnitudeOf(re, im));
}

Phasor Phasor::FromComponents(Extended re, Extended im, Extended betrag) {
    Phasor value;
    value.re_ = re;
    value.im_ = im;
    value.betrag_ = betrag;
    // The angle's only fault is its quotient; the arc tangent waits until the angle is read.
    if (re != 0 && im != 0)
        checked::Div(im, re);
    value.madeFrom_ = PhasorForm::Components;
    value.complete_ = false;
    return value;
}

Phasor Phasor::FromExponential(Extended betrag, Extended phi) {
    // Sine and cosine of a finite angle, times a finite magnitude, cannot fail.
    Phasor value;
    value.betrag_ = betrag;
    value.phi_ = phi;
    value.madeFrom_ = PhasorForm::Exponential;
    value.complete_ = false;
    return value;
}

// Sine and cosine cost together about what one costs alone, so a component read alone is
// computed with its partner.
Extended Phasor::Re() const {
    return Components().Re;
}

Extended Phasor::Im() const {
    return Components().Im;
}

Phasor::ComponentPair Phasor::Components() const {
    if (complete_ || madeFrom_ == PhasorForm::Components)
        return {re_, im_};
    ConversionRegister reg;
    reg.SetBetragPhi(betrag_, phi_);
    const ConversionRegister::Components components = reg.GetComponents();
    return {components.Re, components.Im};
}

Extended Phasor::Betrag() const {
    return betrag_;
}

Extended Phasor::Phi() const {
    if (complete_ || madeFrom_ == PhasorForm::Exponential)
        return phi_;
    ConversionRegister reg;
    reg.SetRealImag(re_, im_);
    return reg.GetPhi();
}

bool SameValue(const Phasor& a, const Phasor& b) {
    const auto bits = [](Extended x) {
        return std::pair{ExtendedLayout::SignAndExponent(x), ExtendedLayout::Significand(x)};
    };
    return bits(a.Re()) == bits(b.Re()) && bits(a.Im()) == bits(b.Im()) &&
           bits(a.Betrag()) == bits(b.Betrag()) && bits(a.Phi()) == bits(b.Phi());
}

Phasor Phasor::Completed() const {
    Phasor value = *this;
    const ComponentPair components = Components();
    value.re_ = components.Re;
    value.im_ = components.Im;
    value.phi_ = Phi();
    value.complete_ = true;
    return value;
}

Phasor Phasor::WithComponents() const {
    return complete_ || madeFrom_ == PhasorForm::Components ? *this : Completed();
}

}  // namespace phasomat::calc
