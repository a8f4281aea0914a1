// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/real_axis_functions.h"

#include "core/extended_binary128.h"
#include "core/extended_in_mpfr.h"

namespace phasomat {
namespace {

constexpr unsigned long kFullTurn = 360;

bool Negative(Extended x) {
    return (ExtendedLayout::SignAndExponent(x) & 0x8000) != 0;
}

// A 64-bit value a binade or more inside the normal range: no denormal's coarser rounding and
// no overflow could have made it differ from the format's.
std::optional<Extended> Normal(mpfr_srcptr x) {
    if (!mpfr_regular_p(x))
        return std::nullopt;
    const mpfr_exp_t exponent = mpfr_get_exp(x);
    if (exponent <= kMpfrNormalFrom || exponent >= kMpfrBeyondRange)
        return std::nullopt;
    return Stored(x);
}

std::optional<Complex> WithZero(mpfr_srcptr re, bool negativeZero) {
    const std::optional<Extended> value = Normal(re);
    if (!value)
        return std::nullopt;
    return Complex{*value, negativeZero ? -Extended(0) : Extended(0)};
}

using RealFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using TurnFunction = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

// f(x + j·0) = f(x) + j·0 with the zero's sign kept, for functions real on the whole axis or
// on the part that `inDomain` says.
std::optional<Complex> Plain(RealFunction f, Complex z, bool inDomain = true) {
    if (!inDomain)
        return std::nullopt;
    MpfrNumber x(z.Re);
    MpfrNumber value;
    f(value.get(), x.get(), MPFR_RNDN);
    return WithZero(value.get(), Negative(z.Im));
}

struct ArcFunction {
    RealFunction Radians;
    TurnFunction Turns;
    std::optional<Extended> (*FastDegrees)(Extended);
    // arccos(x + j·0) = arccos x - j·0; the others keep the zero's sign.
    bool NegatesZero;
};

// In degrees the value is rounded once from the exact angle, by binary128 where that decides
// it and by MPFR otherwise.
std::optional<Complex> Arc(const ArcFunction& f, Complex z, AngleUnit unit) {
    const bool negativeZero = Negative(z.Im) != f.NegatesZero;
    if (unit == AngleUnit::Degrees) {
        if (const std::optional<Extended> fast = f.FastDegrees(z.Re); fast && *fast != 0)
            return Complex{*fast, negativeZero ? -Extended(0) : Extended(0)};
    }
    MpfrNumber x(z.Re);
    MpfrNumber value;
    if (unit == AngleUnit::Degrees)
        f.Turns(value.get(), x.get(), kFullTurn, MPFR_RNDN);
    else
        f.Radians(value.get(), x.get(), MPFR_RNDN);
    return WithZero(value.get(), negativeZero);
}

// sin(x + j·0) = sin x + j·cos x·0 and cos(x + j·0) = cos x - j·sin x·0.
std::optional<Complex> SineOrCosine(ComplexFunction function, Complex z) {
    MpfrNumber x(z.Re);
    MpfrNumber sine;
    MpfrNumber cosine;
    mpfr_sin_cos(sine.get(), cosine.get(), x.get(), MPFR_RNDN);
    if (function == ComplexFunction::Sin)
        return WithZero(sine.get(), mpfr_signbit(cosine.get()) != Negative(z.Im));
    return WithZero(cosine.get(), mpfr_signbit(sine.get()) == Negative(z.Im));
}

bool WithinOne(Extended x, bool inclusive) {
    const Extended size = Abs(x);
    return inclusive ? size <= 1 : size < 1;
}

}  // namespace

std::optional<Complex> OnRealAxis(ComplexFunction function, Complex z, AngleUnit unit) {
    switch (function) {
        case ComplexFunction::Exp:
            return Plain(mpfr_exp, z);
        case ComplexFunction::Ln:
            return Plain(mpfr_log, z, z.Re > 0);
        case ComplexFunction::Lg:
            return Plain(mpfr_log10, z, z.Re > 0);
        case ComplexFunction::Sin:
        case ComplexFunction::Cos:
            return SineOrCosine(function, z);
        case ComplexFunction::Tan:
            return Plain(mpfr_tan, z);
        case ComplexFunction::ArcSin:
            if (!WithinOne(z.Re, true))
                return std::nullopt;
            return Arc({mpfr_asin, mpfr_asinu, backend::binary128::ArcSinInDegrees, false}, z,
                       unit);
        case ComplexFunction::ArcCos:
            if (!WithinOne(z.Re, true))
                return std::nullopt;
            return Arc({mpfr_acos, mpfr_acosu, backend::binary128::ArcCosInDegrees, true}, z, unit);
        case ComplexFunction::ArcTan:
            return Arc({mpfr_atan, mpfr_atanu, backend::binary128::ArcTanInDegrees, false}, z,
                       unit);
        case ComplexFunction::Sinh:
            return Plain(mpfr_sinh, z);
        case ComplexFunction::Cosh: {
            // cosh(x + j·0) = cosh x + j·sinh x·0.
            std::optional<Complex> value = Plain(mpfr_cosh, z);
            if (value && Negative(z.Re))
                value->Im = -value->Im;
            return value;
        }
        case ComplexFunction::Tanh:
            return Plain(mpfr_tanh, z);
        case ComplexFunction::ArSinh:
            return Plain(mpfr_asinh, z);
        case ComplexFunction::ArCosh:
            return Plain(mpfr_acosh, z, z.Re >= 1);
        case ComplexFunction::ArTanh:
            return Plain(mpfr_atanh, z, WithinOne(z.Re, false));
    }
    return std::nullopt;
}

std::optional<Complex> DegreesOnRealAxis(ComplexFunction function, mpfr_srcptr reduced,
                                         Extended im) {
    MpfrNumber value;
    switch (function) {
        case ComplexFunction::Sin:
            // The sign of cos x is that of 90 - |x|.
            mpfr_sinu(value.get(), reduced, kFullTurn, MPFR_RNDN);
            return WithZero(value.get(), (mpfr_cmpabs_ui(reduced, 90) > 0) != Negative(im));
        case ComplexFunction::Cos:
            mpfr_cosu(value.get(), reduced, kFullTurn, MPFR_RNDN);
            return WithZero(value.get(), (mpfr_sgn(reduced) < 0) == Negative(im));
        default:
            mpfr_tanu(value.get(), reduced, kFullTurn, MPFR_RNDN);
            return WithZero(value.get(), Negative(im));
    }
}

std::optional<Complex> PowerOnRealAxis(Complex z, Complex w) {
    if (z.Im != 0 || w.Im != 0 || !(z.Re > 0) || w.Re == 0)
        return std::nullopt;
    MpfrNumber base(z.Re);
    MpfrNumber exponent(w.Re);
    MpfrNumber value;
    mpfr_pow(value.get(), base.get(), exponent.get(), MPFR_RNDN);
    // The imaginary part is exp(w·ln x)·sin(w·(±0)).
    return WithZero(value.get(), Negative(z.Im) != (w.Re < 0));
}

std::optional<Complex> RootOnRealAxis(Complex z, unsigned n) {
    if (z.Im != 0 || !(z.Re > 0))
        return std::nullopt;
    MpfrNumber x(z.Re);
    MpfrNumber value;
    mpfr_rootn_ui(value.get(), x.get(), n, MPFR_RNDN);
    return WithZero(value.get(), Negative(z.Im));
}

}  // namespace phasomat
