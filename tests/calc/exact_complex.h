// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mpfr.h>

#include <string>

#include "core/extended.h"

namespace phasomat::calc {

// Complex arithmetic at 256 bits, far beyond the 64 of Extended, as an independent reference
// for results the calculator computes through its chained conversions.
class ExactReal {
public:
    static constexpr mpfr_prec_t kBits = 256;

    ExactReal() { mpfr_init2(value_, kBits); }
    explicit ExactReal(const char* decimal) : ExactReal() {
        mpfr_set_str(value_, decimal, 10, MPFR_RNDN);
    }
    explicit ExactReal(Extended x);
    ExactReal(const ExactReal& other) : ExactReal() { mpfr_set(value_, other.value_, MPFR_RNDN); }
    ExactReal& operator=(const ExactReal& other) {
        mpfr_set(value_, other.value_, MPFR_RNDN);
        return *this;
    }
    ~ExactReal() { mpfr_clear(value_); }

    mpfr_ptr get() { return value_; }
    mpfr_srcptr get() const { return value_; }
    Extended Rounded() const { return mpfr_get_ld(value_, MPFR_RNDN); }
    // What is left after whole multiples of `turn` are taken off, in -turn/2..turn/2.
    ExactReal TurnsOff(const ExactReal& turn) const;
    // Nearest to 25 significant digits, for messages.
    std::string Text() const;

private:
    mpfr_t value_;
};

ExactReal operator+(const ExactReal& a, const ExactReal& b);
ExactReal operator-(const ExactReal& a, const ExactReal& b);
ExactReal operator*(const ExactReal& a, const ExactReal& b);
ExactReal operator/(const ExactReal& a, const ExactReal& b);

struct ExactComplex {
    ExactReal Re;
    ExactReal Im;

    static ExactComplex FromComponents(const char* re, const char* im);
    static ExactComplex FromPolar(const char* betrag, const char* phiDegrees);

    ExactReal Betrag() const;
    ExactReal PhiDegrees() const;  // in (-180, 180]
    ExactComplex Conjugate() const;
    ExactComplex PrincipalRoot() const;
};

ExactComplex operator+(const ExactComplex& a, const ExactComplex& b);
ExactComplex operator*(const ExactComplex& a, const ExactComplex& b);
ExactComplex operator/(const ExactComplex& a, const ExactComplex& b);
ExactComplex operator-(const ExactComplex& a);

}  // namespace phasomat::calc
