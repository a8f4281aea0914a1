// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/conversion_register.h"

namespace phasomat {
namespace {

// The nearest Extended values; 1/180 and 1/pi are multiplied rather than divided by, and the
// operation order is kept as it always was because the last bits of the angles depend on it.
constexpr Extended kOneOverPi = ExtendedLayout::Make(0x3ffd, 0xa2f9836e4e44152a);
constexpr Extended kOneOver180 = ExtendedLayout::Make(0x3ff7, 0xb60b60b60b60b60b);

Extended Radians(Extended degrees) {
    return checked::Mul(checked::Mul(degrees, kOneOver180), kPi);
}

}  // namespace

Extended Degrees(Extended radians) {
    return checked::Mul(checked::Mul(radians, 180), kOneOverPi);
}

void ConversionRegister::SetRealImag(Extended re, Extended im) {
    Re = re;
    Im = im;
}

void ConversionRegister::SetBetragPhi(Extended betrag, Extended phi) {
    Betrag = betrag;
    Phi = phi;
}

Extended ConversionRegister::GetBetrag() const {
    return checked::Sqrt(checked::Add(checked::Mul(Re, Re), checked::Mul(Im, Im)));
}

Extended ConversionRegister::GetPhi() const {
    if (Re == 0) {
        if (Im > 0)
            return 90;
        if (Im < 0)
            return -90;
        return 0;
    }
    // On the real axis the arc tangent of the quotient is a zero that is not used.
    if (Im == 0)
        return Re > 0 ? 0 : 180;
    const Extended a = Degrees(checked::ArcTan(checked::Div(Im, Re)));
    if (Re < 0)
        return checked::Add(a, 180);
    if (Im < 0)
        return checked::Add(a, 360);
    return a;
}

// At an angle of zero the cosine is exactly 1 and the sine is the zero itself, sign and all,
// so the slow functions are left out there.
Extended ConversionRegister::GetReal() const {
    const Extended cosine = Phi == 0 ? Extended(1) : checked::Cos(Radians(Phi));
    return checked::Mul(cosine, Betrag);
}

Extended ConversionRegister::GetImag() const {
    const Extended sine = Phi == 0 ? Radians(Phi) : checked::Sin(Radians(Phi));
    return checked::Mul(sine, Betrag);
}

ConversionRegister::Components ConversionRegister::GetComponents() const {
    if (Phi == 0)
        return {GetReal(), GetImag()};
    const checked::SineAndCosine both = checked::SinCos(Radians(Phi));
    return {checked::Mul(both.Cos, Betrag), checked::Mul(both.Sin, Betrag)};
}

}  // namespace phasomat
