// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

namespace phasomat::calc {

// The pair a value was made from; the other pair is computed from it.
enum class PhasorForm { Components, Exponential };

// One complex number in both forms: Re + j Im and Betrag *e^j Phi (degrees). The pair it was
// made from is kept; the other pair is computed from it when first read, by the conversion
// register, so it has the bits an immediate completion would give. Everything that can fail
// in that completion (the magnitude's overflow, the angle's quotient) is done when the value
// is made, so a value that exists can always be read.
class Phasor {
public:
    constexpr Phasor() = default;  // 0 in both forms
    // Both pairs as given, as a slot of the window holds them.
    constexpr Phasor(Extended re, Extended im, Extended betrag, Extended phi)
        : re_(re), im_(im), betrag_(betrag), phi_(phi) {}

    // Raise the fault of the completion they start, as the conversion register raises it.
    static Phasor FromComponents(Extended re, Extended im);
    static Phasor FromExponential(Extended betrag, Extended phi);
    // The same, with the magnitude already taken by MagnitudeOf(re, im).
    static Phasor FromComponents(Extended re, Extended im, Extended betrag);
    static Extended MagnitudeOf(Extended re, Extended im);

    Extended Re() const;
    Extended Im() const;
    // Re and Im together, each computed once where they are to be computed.
    struct ComponentPair {
        Extended Re;
        Extended Im;
    };
    ComponentPair Components() const;
    Extended Betrag() const;
    Extended Phi() const;

    // The same value with its other pair computed and kept, for a value read many times.
    Phasor Completed() const;
    // The same value with its components at hand, for a value whose components are read many
    // times: one made from them is itself, its angle not computed.
    Phasor WithComponents() const;

    // The same four numbers to the bit, which is what a listener must see change.
    friend bool SameValue(const Phasor& a, const Phasor& b);

private:
    Extended re_ = 0;
    Extended im_ = 0;
    Extended betrag_ = 0;
    Extended phi_ = 0;
    PhasorForm madeFrom_ = PhasorForm::Components;
    bool complete_ = true;  // false while only the made-from pair is known
};

}  // namespace phasomat::calc
