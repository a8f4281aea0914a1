// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_complex.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/extended_bits.h"

namespace phasomat::calc {
namespace {

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

ExactReal Apply(Binary op, const ExactReal& a, const ExactReal& b) {
    ExactReal result;
    op(result.get(), a.get(), b.get(), MPFR_RNDN);
    return result;
}

ExactReal DegreesPerRadian() {
    ExactReal pi;
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    return ExactReal("180") / pi;
}

}  // namespace

// Through the bit pattern, so that the value comes over exactly on every machine.
ExactReal::ExactReal(Extended x) : ExactReal() {
    const ExtendedBits bits = BitsOf(x);
    const int biasedExponent = bits.signAndExponent & 0x7fff;
    mpfr_set_ui(value_, bits.significand, MPFR_RNDN);
    mpfr_mul_2si(value_, value_, std::max(biasedExponent, 1) - 16383 - 63, MPFR_RNDN);
    if (bits.signAndExponent & 0x8000) {
        mpfr_neg(value_, value_, MPFR_RNDN);
    }
}

Extended ExactReal::Rounded() const {
    mpfr_t rounded;
    mpfr_init2(rounded, 64);
    mpfr_set(rounded, value_, MPFR_RNDN);
    ExtendedBits bits;
    if (!mpfr_zero_p(rounded)) {
        mpz_t significand;
        mpz_init(significand);
        // The value is significand * 2^exponent with a significand of exactly 64 bits.
        const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, rounded);
        bits.signAndExponent = static_cast<std::uint16_t>((exponent + 63 + 16383) |
                                                          (mpz_sgn(significand) < 0 ? 0x8000 : 0));
        mpz_abs(significand, significand);
        bits.significand = mpz_get_ui(significand);
        mpz_clear(significand);
    }
    mpfr_clear(rounded);
    return FromBits(bits).value();
}

ExactReal ExactReal::TurnsOff(const ExactReal& degrees) const {
    ExactReal rest;
    mpfr_remainder(rest.get(), value_, degrees.get(), MPFR_RNDN);
    return rest;
}

std::string ExactReal::Text() const {
    std::vector<char> text(64);
    mpfr_snprintf(text.data(), text.size(), "%.25Rg", value_);
    return text.data();
}

ExactReal operator+(const ExactReal& a, const ExactReal& b) {
    return Apply(mpfr_add, a, b);
}
ExactReal operator-(const ExactReal& a, const ExactReal& b) {
    return Apply(mpfr_sub, a, b);
}
ExactReal operator*(const ExactReal& a, const ExactReal& b) {
    return Apply(mpfr_mul, a, b);
}
ExactReal operator/(const ExactReal& a, const ExactReal& b) {
    return Apply(mpfr_div, a, b);
}

ExactComplex ExactComplex::FromComponents(const char* re, const char* im) {
    return {ExactReal(re), ExactReal(im)};
}

ExactComplex ExactComplex::FromPolar(const char* betrag, const char* phiDegrees) {
    const ExactReal radians = ExactReal(phiDegrees) / DegreesPerRadian();
    ExactComplex z;
    mpfr_sin_cos(z.Im.get(), z.Re.get(), radians.get(), MPFR_RNDN);
    z.Re = z.Re * ExactReal(betrag);
    z.Im = z.Im * ExactReal(betrag);
    return z;
}

ExactReal ExactComplex::Betrag() const {
    return Apply(mpfr_hypot, Re, Im);
}

ExactReal ExactComplex::PhiDegrees() const {
    return Apply(mpfr_atan2, Im, Re) * DegreesPerRadian();
}

ExactComplex ExactComplex::Conjugate() const {
    return {Re, ExactReal("0") - Im};
}

ExactComplex ExactComplex::PrincipalRoot() const {
    ExactReal root;
    mpfr_sqrt(root.get(), Betrag().get(), MPFR_RNDN);
    const ExactReal radians = PhiDegrees() / ExactReal("2") / DegreesPerRadian();
    ExactComplex z;
    mpfr_sin_cos(z.Im.get(), z.Re.get(), radians.get(), MPFR_RNDN);
    return {z.Re * root, z.Im * root};
}

ExactComplex operator+(const ExactComplex& a, const ExactComplex& b) {
    return {a.Re + b.Re, a.Im + b.Im};
}

ExactComplex operator*(const ExactComplex& a, const ExactComplex& b) {
    return {a.Re * b.Re - a.Im * b.Im, a.Re * b.Im + a.Im * b.Re};
}

ExactComplex operator/(const ExactComplex& a, const ExactComplex& b) {
    const ExactReal norm = b.Re * b.Re + b.Im * b.Im;
    return {(a.Re * b.Re + a.Im * b.Im) / norm, (a.Im * b.Re - a.Re * b.Im) / norm};
}

ExactComplex operator-(const ExactComplex& a) {
    return {ExactReal("0") - a.Re, ExactReal("0") - a.Im};
}

}  // namespace phasomat::calc
