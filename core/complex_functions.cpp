// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/complex_functions.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <mpc.h>
#include <mpfr.h>

#include "core/extended_in_mpfr.h"
#include "core/real_axis_functions.h"

namespace phasomat {
namespace {

constexpr std::uint16_t kSignBit = 0x8000;
constexpr mpfr_exp_t kNormalFrom = kMpfrNormalFrom;
constexpr mpfr_exp_t kBeyondRange = kMpfrBeyondRange;
// The working precision starts a little above the format's and doubles until the rounding is
// decided; a part still undecided at the last one is a short exact value (sin 30° = 1/2),
// which no approximation leaves.
constexpr mpfr_prec_t kFirstPrecision = 76;
constexpr mpfr_prec_t kLastPrecision = 768;
// What the precision of an argument exceeds the function's by.
constexpr mpfr_prec_t kGuard = 16;

class Cplx {
public:
    explicit Cplx(mpfr_prec_t precision) { mpc_init2(value_, precision); }
    ~Cplx() { mpc_clear(value_); }
    Cplx(const Cplx&) = delete;
    Cplx& operator=(const Cplx&) = delete;
    mpc_ptr get() { return value_; }
    mpfr_ptr re() { return mpc_realref(value_); }
    mpfr_ptr im() { return mpc_imagref(value_); }

private:
    mpc_t value_;
};

void Load(Cplx& out, Complex z) {
    Load(out.re(), z.Re);
    Load(out.im(), z.Im);
}

// One part of an approximation and how far it may be off: at most 2^ErrorExponent, or
// nothing at all when Exact.
struct Part {
    mpfr_srcptr Value;
    mpfr_exp_t ErrorExponent = 0;
    bool Exact = false;
};

enum class Rounding { Done, Undecided, Overflow };

// The part rounded once to the bits the format has at its size: 64, fewer for a denormal.
Rounding Round(const Part& part, bool last, Extended& out) {
    const mpfr_srcptr x = part.Value;
    if (mpfr_zero_p(x)) {
        out = ExtendedLayout::Make(mpfr_signbit(x) ? kSignBit : 0, 0);
        return Rounding::Done;
    }
    const mpfr_exp_t exponent = mpfr_get_exp(x);
    if (exponent >= kBeyondRange)
        return Rounding::Overflow;
    const mpfr_prec_t bits = 64 - std::max<mpfr_exp_t>(0, kNormalFrom - exponent);
    if (bits <= 0) {
        // Below half the smallest denormal, or above it by less than the error.
        out = ExtendedLayout::Make(mpfr_signbit(x) ? kSignBit : 0, bits == 0 ? 1 : 0);
        return Rounding::Done;
    }
    const mpfr_exp_t err = exponent - part.ErrorExponent;
    if (!part.Exact && !last &&
        (err <= 0 || !mpfr_can_round(x, err, MPFR_RNDN, MPFR_RNDZ, bits + 1)))
        return Rounding::Undecided;
    MpfrNumber rounded(bits);
    mpfr_set(rounded.get(), x, MPFR_RNDN);
    if (mpfr_get_exp(rounded.get()) >= kBeyondRange)
        return Rounding::Overflow;
    out = Stored(rounded.get());
    return Rounding::Done;
}

// An approximation of both parts at one working precision; a part is nullptr for a pole.
struct Approximation {
    Part Re;
    Part Im;
    bool Pole = false;
};

// `compute(precision, result)` fills `result` and tells its error.
template <typename Compute>
ComplexOutcome Decided(Compute&& compute) {
    for (mpfr_prec_t precision = kFirstPrecision;; precision *= 2) {
        Cplx result(precision);
        const Approximation approximation = compute(precision, result);
        if (approximation.Pole || !mpfr_number_p(result.re()) || !mpfr_number_p(result.im()))
            return {{}, ComplexFault::Undefined};
        const bool last = precision >= kLastPrecision;
        ComplexOutcome outcome;
        const Rounding re = Round(approximation.Re, last, outcome.Value.Re);
        const Rounding im = Round(approximation.Im, last, outcome.Value.Im);
        if (re == Rounding::Overflow || im == Rounding::Overflow)
            return {{}, ComplexFault::Overflow};
        if (re == Rounding::Done && im == Rounding::Done)
            return outcome;
    }
}

// What a correctly rounded MPC result is off by: half a unit in its last place.
// A NaN or an infinity has no exponent; Decided refuses it before its error counts.
Part Rounded(mpfr_srcptr x, int ternary, mpfr_prec_t precision) {
    return {x, mpfr_regular_p(x) ? mpfr_get_exp(x) - precision - 1 : 0, ternary == 0};
}

Approximation Correct(Cplx& result, int ternary, mpfr_prec_t precision) {
    return {Rounded(result.re(), MPC_INEX_RE(ternary), precision),
            Rounded(result.im(), MPC_INEX_IM(ternary), precision)};
}

// A part computed from a rounded argument: off by at most 2^errorExponent, and by its own
// rounding.
Part Propagated(mpfr_srcptr x, mpfr_exp_t errorExponent, mpfr_prec_t precision) {
    if (mpfr_zero_p(x))
        return {x, 0, true};  // only the exact zeros below come out as zero
    if (!mpfr_number_p(x))
        return {x, 0, false};
    return {x, std::max(errorExponent, mpfr_get_exp(x) - precision - 1) + 1, false};
}

mpfr_exp_t ExponentOf(mpfr_srcptr x) {
    return mpfr_regular_p(x) ? mpfr_get_exp(x) : mpfr_exp_t{-1};
}
mpfr_exp_t LargerExponent(Cplx& z) {
    return std::max(ExponentOf(z.re()), ExponentOf(z.im()));
}

using MpcFunction = int (*)(mpc_ptr, mpc_srcptr, mpc_rnd_t);

MpcFunction MpcOf(ComplexFunction function) {
    switch (function) {
        case ComplexFunction::Exp:
            return mpc_exp;
        case ComplexFunction::Ln:
            return mpc_log;
        case ComplexFunction::Lg:
            return mpc_log10;
        case ComplexFunction::Sin:
            return mpc_sin;
        case ComplexFunction::Cos:
            return mpc_cos;
        case ComplexFunction::Tan:
            return mpc_tan;
        case ComplexFunction::ArcSin:
            return mpc_asin;
        case ComplexFunction::ArcCos:
            return mpc_acos;
        case ComplexFunction::ArcTan:
            return mpc_atan;
        case ComplexFunction::Sinh:
            return mpc_sinh;
        case ComplexFunction::Cosh:
            return mpc_cosh;
        case ComplexFunction::Tanh:
            return mpc_tanh;
        case ComplexFunction::ArSinh:
            return mpc_asinh;
        case ComplexFunction::ArCosh:
            return mpc_acosh;
        case ComplexFunction::ArTanh:
            return mpc_atanh;
    }
    return mpc_exp;
}

bool IsTrigonometric(ComplexFunction function) {
    return function == ComplexFunction::Sin || function == ComplexFunction::Cos ||
           function == ComplexFunction::Tan;
}
bool IsArc(ComplexFunction function) {
    return function == ComplexFunction::ArcSin || function == ComplexFunction::ArcCos ||
           function == ComplexFunction::ArcTan;
}

// The poles MPC meets with an infinity or leaves to a huge finite value.
bool AtPole(ComplexFunction function, Complex z) {
    const bool real = z.Im == 0;
    const bool imaginary = z.Re == 0;
    switch (function) {
        case ComplexFunction::Ln:
        case ComplexFunction::Lg:
            return z.Re == 0 && z.Im == 0;
        case ComplexFunction::ArTanh:
            return real && (z.Re == 1 || z.Re == -1);
        case ComplexFunction::ArcTan:
            return imaginary && (z.Im == 1 || z.Im == -1);
        default:
            return false;
    }
}

// Whether a real argument may take MPFR's real functions, or only MPC's complex ones.
enum class Path { RealAxisFirst, ComplexPlaneOnly };

// The real part of a degree argument brought exactly into (-180, 180].
void ReducedDegrees(mpfr_ptr out, Extended degrees) {
    Load(out, degrees);
    mpfr_fmod_ui(out, out, 360, MPFR_RNDN);
    if (mpfr_cmp_ui(out, 180) > 0)
        mpfr_sub_ui(out, out, 360, MPFR_RNDN);
    else if (mpfr_cmp_si(out, -180) <= 0)
        mpfr_add_ui(out, out, 360, MPFR_RNDN);
}

// sin, cos or tan of x + jy degrees where x is a whole number of quarter turns: the part
// that is zero is exactly zero, and tan at 90° + j0 is a pole.
Approximation QuarterTurn(ComplexFunction function, long quarter, Extended y, mpfr_prec_t precision,
                          Cplx& result) {
    MpfrNumber t(precision + kGuard);
    MpfrNumber scale(precision + kGuard);
    mpfr_const_pi(scale.get(), MPFR_RNDN);
    mpfr_div_ui(scale.get(), scale.get(), 180, MPFR_RNDN);
    Load(t.get(), y);
    mpfr_mul(t.get(), t.get(), scale.get(), MPFR_RNDN);
    const mpfr_exp_t errorExponent = ExponentOf(t.get()) - precision - kGuard + 2;
    // On the real axis the functions' values here are 0, 1 and -1, exactly.
    const bool exact = mpfr_zero_p(t.get());
    mpfr_set_zero(result.re(), 1);
    mpfr_set_zero(result.im(), 1);
    // sin(k·90° + t) = sin t, cos t, -sin t, -cos t with sin jt = j sinh t, cos jt = cosh t.
    const long k = function == ComplexFunction::Cos ? quarter + 1 : quarter;
    mpfr_ptr imaginaryPart = result.im();
    if (function == ComplexFunction::Tan) {
        mpfr_tanh(imaginaryPart, t.get(), MPFR_RNDN);
        if (quarter % 2 != 0) {
            if (mpfr_zero_p(imaginaryPart))
                return {{}, {}, true};
            mpfr_ui_div(imaginaryPart, 1, imaginaryPart, MPFR_RNDN);
        }
        const mpfr_exp_t bound = 2 * LargerExponent(result) + errorExponent + 2;
        Part im = Propagated(imaginaryPart, bound, precision);
        im.Exact = im.Exact || exact;
        return {{result.re(), 0, true}, im};
    }
    const bool cosine = k % 2 != 0;
    mpfr_ptr part = cosine ? result.re() : result.im();
    if (cosine)
        mpfr_cosh(part, t.get(), MPFR_RNDN);
    else
        mpfr_sinh(part, t.get(), MPFR_RNDN);
    if (k % 4 >= 2)
        mpfr_neg(part, part, MPFR_RNDN);
    const mpfr_exp_t bound = std::max<mpfr_exp_t>(ExponentOf(part), 1) + errorExponent + 1;
    Approximation approximation{{result.re(), 0, true}, {result.im(), 0, true}};
    Part& computed = cosine ? approximation.Re : approximation.Im;
    computed = Propagated(part, bound, precision);
    computed.Exact = computed.Exact || exact;
    return approximation;
}

// The real arguments whose sine, cosine or tangent is rational: 1/2 and 1 (Niven).
std::optional<Extended> Rational(ComplexFunction function, mpfr_srcptr degrees) {
    if (!mpfr_integer_p(degrees))
        return std::nullopt;
    const long x = mpfr_get_si(degrees, MPFR_RNDN);
    switch (function) {
        case ComplexFunction::Sin:
            if (x == 30 || x == 150)
                return Extended(0.5);
            if (x == -30 || x == -150)
                return Extended(-0.5);
            break;
        case ComplexFunction::Cos:
            if (x == 60 || x == -60)
                return Extended(0.5);
            if (x == 120 || x == -120)
                return Extended(-0.5);
            break;
        default:
            if (x == 45 || x == -135)
                return Extended(1);
            if (x == -45 || x == 135)
                return Extended(-1);
            break;
    }
    return std::nullopt;
}

ComplexOutcome TrigonometricInDegrees(ComplexFunction function, Complex z, Path path) {
    MpfrNumber reduced(80);
    ReducedDegrees(reduced.get(), z.Re);
    if (mpfr_integer_p(reduced.get()) && mpfr_get_si(reduced.get(), MPFR_RNDN) % 90 == 0) {
        const long quarter = (mpfr_get_si(reduced.get(), MPFR_RNDN) / 90 + 4) % 4;
        return Decided([&](mpfr_prec_t precision, Cplx& result) {
            return QuarterTurn(function, quarter, z.Im, precision, result);
        });
    }
    if (z.Im == 0) {
        if (const std::optional<Extended> rational = Rational(function, reduced.get()))
            return {{*rational, 0}};
        if (path == Path::RealAxisFirst) {
            if (const std::optional<Complex> value =
                    DegreesOnRealAxis(function, reduced.get(), z.Im))
                return {*value};
        }
    }
    const MpcFunction mpc = MpcOf(function);
    return Decided([&](mpfr_prec_t precision, Cplx& result) {
        Cplx argument(precision + kGuard);
        MpfrNumber scale(precision + kGuard);
        mpfr_const_pi(scale.get(), MPFR_RNDN);
        mpfr_div_ui(scale.get(), scale.get(), 180, MPFR_RNDN);
        mpfr_mul(argument.re(), reduced.get(), scale.get(), MPFR_RNDN);
        Load(argument.im(), z.Im);
        mpfr_mul(argument.im(), argument.im(), scale.get(), MPFR_RNDN);
        mpc(result.get(), argument.get(), MPC_RNDNN);
        // |f'| is at most |f| + 1 for sin and cos and 1 + |f|^2 for tan.
        const mpfr_exp_t size = std::max<mpfr_exp_t>(LargerExponent(result), 1);
        const mpfr_exp_t growth = function == ComplexFunction::Tan ? 2 * size + 1 : size + 1;
        const mpfr_exp_t bound = growth + LargerExponent(argument) - precision - kGuard + 3;
        return Approximation{Propagated(result.re(), bound, precision),
                             Propagated(result.im(), bound, precision)};
    });
}

ComplexOutcome ArcInDegrees(ComplexFunction function, Complex z) {
    const MpcFunction mpc = MpcOf(function);
    return Decided([&](mpfr_prec_t precision, Cplx& result) {
        Cplx radians(precision + kGuard);
        Cplx argument(64);
        Load(argument, z);
        mpc(radians.get(), argument.get(), MPC_RNDNN);
        MpfrNumber scale(precision + kGuard);
        mpfr_const_pi(scale.get(), MPFR_RNDN);
        mpfr_ui_div(scale.get(), 180, scale.get(), MPFR_RNDN);
        mpc_mul_fr(result.get(), radians.get(), scale.get(), MPC_RNDNN);
        const auto part = [&](mpfr_srcptr x) {
            return Propagated(x, ExponentOf(x) - precision - kGuard + 3, precision);
        };
        return Approximation{part(result.re()), part(result.im())};
    });
}

ComplexOutcome Applied(ComplexFunction function, Complex z, AngleUnit unit, Path path) {
    if (AtPole(function, z))
        return {{}, ComplexFault::Undefined};
    if (unit == AngleUnit::Degrees && IsTrigonometric(function))
        return TrigonometricInDegrees(function, z, path);
    if (path == Path::RealAxisFirst && z.Im == 0) {
        if (const std::optional<Complex> value = OnRealAxis(function, z, unit))
            return {*value};
    }
    if (unit == AngleUnit::Degrees && IsArc(function))
        return ArcInDegrees(function, z);
    const MpcFunction mpc = MpcOf(function);
    return Decided([&](mpfr_prec_t precision, Cplx& result) {
        Cplx argument(64);
        Load(argument, z);
        return Correct(result, mpc(result.get(), argument.get(), MPC_RNDNN), precision);
    });
}

ComplexOutcome Powered(Complex z, Complex w, Path path) {
    if (z.Re == 0 && z.Im == 0) {
        if (w.Re == 0 && w.Im == 0)
            return {{1, 0}};
        if (w.Re > 0)
            return {{0, 0}};
        return {{}, ComplexFault::Undefined};
    }
    if (path == Path::RealAxisFirst) {
        if (const std::optional<Complex> value = PowerOnRealAxis(z, w))
            return {*value};
    }
    return Decided([&](mpfr_prec_t precision, Cplx& result) {
        Cplx base(64);
        Cplx exponent(64);
        Load(base, z);
        Load(exponent, w);
        return Correct(result, mpc_pow(result.get(), base.get(), exponent.get(), MPC_RNDNN),
                       precision);
    });
}

ComplexOutcome Rooted(Complex z, unsigned n, Path path) {
    if (n == 1)
        return {z};
    if (path == Path::RealAxisFirst) {
        if (const std::optional<Complex> value = RootOnRealAxis(z, n))
            return {*value};
    }
    if (n == 2) {
        return Decided([&](mpfr_prec_t precision, Cplx& result) {
            Cplx argument(64);
            Load(argument, z);
            return Correct(result, mpc_sqrt(result.get(), argument.get(), MPC_RNDNN), precision);
        });
    }
    if (z.Re == 0 && z.Im == 0)
        return {{0, 0}};
    return Decided([&](mpfr_prec_t precision, Cplx& result) {
        Cplx argument(64);
        Load(argument, z);
        Cplx logarithm(precision + kGuard);
        mpc_log(logarithm.get(), argument.get(), MPC_RNDNN);
        mpc_div_ui(logarithm.get(), logarithm.get(), n, MPC_RNDNN);
        mpc_exp(result.get(), logarithm.get(), MPC_RNDNN);
        // exp's relative error is the absolute error of its argument.
        const mpfr_exp_t bound = LargerExponent(result) + 1 +
                                 std::max<mpfr_exp_t>(LargerExponent(logarithm), 0) - precision -
                                 kGuard + 3;
        return Approximation{Propagated(result.re(), bound, precision),
                             Propagated(result.im(), bound, precision)};
    });
}

}  // namespace

ComplexOutcome Apply(ComplexFunction function, Complex z, AngleUnit unit) {
    return Applied(function, z, unit, Path::RealAxisFirst);
}
ComplexOutcome Power(Complex z, Complex w) {
    return Powered(z, w, Path::RealAxisFirst);
}
ComplexOutcome Root(Complex z, unsigned n) {
    return Rooted(z, n, Path::RealAxisFirst);
}

namespace complex_plane {
ComplexOutcome Apply(ComplexFunction function, Complex z, AngleUnit unit) {
    return Applied(function, z, unit, Path::ComplexPlaneOnly);
}
ComplexOutcome Power(Complex z, Complex w) {
    return Powered(z, w, Path::ComplexPlaneOnly);
}
ComplexOutcome Root(Complex z, unsigned n) {
    return Rooted(z, n, Path::ComplexPlaneOnly);
}
}  // namespace complex_plane

ComplexOutcome Decibels(Complex z) {
    if (z.Re == 0 && z.Im == 0)
        return {{}, ComplexFault::Undefined};
    return Decided([&](mpfr_prec_t precision, Cplx& result) {
        Cplx argument(64);
        Load(argument, z);
        MpfrNumber magnitude(precision + kGuard);
        mpc_abs(magnitude.get(), argument.get(), MPFR_RNDN);
        const int exact = mpfr_log10(result.re(), magnitude.get(), MPFR_RNDN);
        mpfr_mul_ui(result.re(), result.re(), 20, MPFR_RNDN);
        mpfr_set_zero(result.im(), 1);
        // lg's absolute error from a relative one of its argument is that over ln 10.
        const mpfr_exp_t bound =
            std::max<mpfr_exp_t>(ExponentOf(result.re()), 5) - precision - kGuard + 6;
        Part re = Propagated(result.re(), bound, precision);
        re.Exact = re.Exact || (exact == 0 && mpfr_zero_p(result.re()));
        return Approximation{re, {result.im(), 0, true}};
    });
}

}  // namespace phasomat
