// SPDX-License-Identifier: GPL-3.0-or-later
#include "exact_complex.h"

#include <vector>

namespace phasomat::calc {
namespace {

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// Each call rounds once, to nearest, into a fresh 256-bit value, so `a` and `b` may be the same
// object and neither is changed.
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

ExactReal::ExactReal(Extended x) : ExactReal() {
    mpfr_set_ld(value_, x, MPFR_RNDN);
}

ExactReal ExactReal::TurnsOff(const ExactReal& degrees) const {
    ExactReal rest;
    // The quotient is rounded to the nearest whole number, not towards zero, so 350 against 360
    // leaves -10 rather than 350.
    mpfr_remainder(rest.get(), value_, degrees.get(), MPFR_RNDN);
    return rest;
}

std::string ExactReal::Text() const {
    // A sign, 25 digits, a point and an exponent fit in 64 characters with room to spare.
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
    // MPFR takes the sine's target first, so `Im` comes before `Re`.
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
    // Subtracting from zero turns a zero `Im` into +0, where a plain sign flip would give -0 and
    // move the angle of a negative real from 180 to -180.
    return {Re, ExactReal("0") - Im};
}

ExactComplex ExactComplex::PrincipalRoot() const {
    ExactReal root;
    mpfr_sqrt(root.get(), Betrag().get(), MPFR_RNDN);
    // Halving an angle from (-180, 180] lands in (-90, 90], which selects the root whose real part
    // is not negative.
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
    // This is the squared magnitude of `b`. For b = 0 and a finite `a`, both parts become 0/0,
    // which is NaN.
    const ExactReal norm = b.Re * b.Re + b.Im * b.Im;
    return {(a.Re * b.Re + a.Im * b.Im) / norm, (a.Im * b.Re - a.Re * b.Im) / norm};
}

ExactComplex operator-(const ExactComplex& a) {
    return {ExactReal("0") - a.Re, ExactReal("0") - a.Im};
}

}  // namespace phasomat::calc
