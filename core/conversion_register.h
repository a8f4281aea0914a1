// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/extended.h"

namespace phasomat {

// The nearest Extended to pi.
inline constexpr Extended kPi = ExtendedLayout::Make(0x4000, 0xc90fdaa22168c235);

// An angle in radians in degrees, as the register computes its angles.
Extended Degrees(Extended radians);

// Scratch space that turns the component form into the exponential form and back. A caller
// loads one pair and reads the other form within the same action; the two pairs are
// independent and no reader changes the register. Angles are in degrees.
class ConversionRegister {
public:
    void SetRealImag(Extended re, Extended im);
    void SetBetragPhi(Extended betrag, Extended phi);

    Extended GetBetrag() const;
    Extended GetPhi() const;  // 0..360, except -90 on the negative imaginary axis
    Extended GetReal() const;
    Extended GetImag() const;
    // Both, with the bits GetReal and GetImag give, for little more than the price of one.
    struct Components {
        Extended Re;
        Extended Im;
    };
    Components GetComponents() const;

private:
    Extended Re = 0;
    Extended Im = 0;
    Extended Betrag = 0;
    Extended Phi = 0;
};

}  // namespace phasomat
