// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/phasor/phasor_operations.h"

#include "core/fault.h"

namespace phasomat::calc {
namespace {

// -x, written as a subtraction so that a zero stays +0 and never shows as "-0,0".
Extended Negated(Extended x) {
    return checked::Sub(0, x);
}

// The angle brought into (-180, 180], exactly and for any size: whole turns are taken off
// by halving multiples of 360, each subtraction exact because the rest lies within twice
// the turn taken off. Only a full reduction makes the square root the principal one.
Extended PrincipalAngle(Extended phi) {
    const bool negative = phi < 0;
    Extended rest = negative ? Negated(phi) : phi;
    Extended turns = 360;
    while (turns <= checked::Div(rest, 2))
        turns = checked::Mul(turns, 2);
    for (; turns >= 360; turns = checked::Div(turns, 2)) {
        if (rest >= turns)
            rest = checked::Sub(rest, turns);
    }
    if (negative)
        return rest >= 180 ? checked::Sub(360, rest) : Negated(rest);
    return rest > 180 ? checked::Sub(rest, 360) : rest;
}

// One operation's run: each part of the result noted as it is computed, so that a fault
// leaves the parts before it.
class Run {
public:
    Phasor Components(Extended re, Extended im) {
        parts_.Re = re;
        parts_.Im = im;
        parts_.Betrag = Phasor::MagnitudeOf(re, im);
        return Phasor::FromComponents(re, im, *parts_.Betrag);
    }
    Phasor Exponential(Extended betrag, Extended phi) {
        parts_.Betrag = betrag;
        parts_.Phi = phi;
        return Phasor::FromExponential(betrag, phi);
    }
    Extended Real(Extended re) {
        parts_.Re = re;
        return re;
    }
    Extended Magnitude(Extended betrag) {
        parts_.Betrag = betrag;
        return betrag;
    }

    template <typename Step>
    PhasorResult Finish(Step&& step) {
        try {
            return {Outcome::Valid, step(), {}, {}};
        } catch (const Fault& fault) {
            return {Outcome::Fault, {}, fault.what(), parts_};
        }
    }

private:
    ComputedParts parts_;
};

// The one guarded step of a calculation, from the quotient to the last part computed: a zero
// divisor or an overflowing quotient fails the result instead of raising its fault.
struct Failed {};
template <typename Step>
Phasor Guarded(Step&& step) {
    try {
        return step();
    } catch (const Fault&) {
        throw Failed{};
    }
}

// Z1 * Z2 / (Z1 + Z2) as "=" would chain it: the product in exponential form, the sum in
// component form, their quotient in exponential form. Only the quotient is guarded, so a
// sum of zero (resonance, or 0 and 0) fails and a single zero operand gives 0.
Phasor Parallel(Run& run, const Phasor& z1, const Phasor& z2) {
    const Extended productBetrag = checked::Mul(z1.Betrag(), z2.Betrag());
    const Extended productPhi = checked::Add(z1.Phi(), z2.Phi());
    const Phasor::ComponentPair a = z1.Components();
    const Phasor::ComponentPair b = z2.Components();
    const Phasor sum = Phasor::FromComponents(checked::Add(a.Re, b.Re), checked::Add(a.Im, b.Im));
    return Guarded([&] {
        const Extended betrag = checked::Div(productBetrag, sum.Betrag());
        return run.Exponential(betrag, checked::Sub(productPhi, sum.Phi()));
    });
}

// Sum and difference, part by part: the real part is kept before the imaginary one is formed.
Phasor ComponentWise(Run& run, Extended (*op)(Extended, Extended), const Phasor& a,
                     const Phasor& b) {
    const Phasor::ComponentPair x = a.Components();
    const Phasor::ComponentPair y = b.Components();
    const Extended re = run.Real(op(x.Re, y.Re));
    return run.Components(re, op(x.Im, y.Im));
}

Phasor Binary(Run& run, BinaryOperation operation, const Phasor& a, const Phasor& b) {
    switch (operation) {
        case BinaryOperation::Sum:
            return ComponentWise(run, checked::Add, a, b);
        case BinaryOperation::Difference:
            return ComponentWise(run, checked::Sub, a, b);
        case BinaryOperation::Product: {
            const Extended betrag = run.Magnitude(checked::Mul(a.Betrag(), b.Betrag()));
            return run.Exponential(betrag, checked::Add(a.Phi(), b.Phi()));
        }
        case BinaryOperation::Quotient:
            return Guarded([&] {
                const Extended betrag = checked::Div(a.Betrag(), b.Betrag());
                return run.Exponential(betrag, checked::Sub(a.Phi(), b.Phi()));
            });
        case BinaryOperation::Parallel:
            return Parallel(run, a, b);
    }
    return {};
}

Phasor Unary(Run& run, UnaryOperation operation, const Phasor& z) {
    switch (operation) {
        case UnaryOperation::Reciprocal:
            return Guarded([&] {
                const Extended betrag = checked::Div(1, z.Betrag());
                return run.Exponential(betrag, Negated(z.Phi()));
            });
        case UnaryOperation::Conjugate: {
            const Phasor::ComponentPair x = z.Components();
            return run.Components(x.Re, Negated(x.Im));
        }
        case UnaryOperation::SquareRoot: {
            // A negative magnitude, as typed, has no real root: its fault is a Fault.
            const Extended betrag = run.Magnitude(checked::Sqrt(z.Betrag()));
            return run.Exponential(betrag, checked::Div(PrincipalAngle(z.Phi()), 2));
        }
        case UnaryOperation::Square: {
            const Extended betrag = run.Magnitude(checked::Mul(z.Betrag(), z.Betrag()));
            return run.Exponential(betrag, checked::Add(z.Phi(), z.Phi()));
        }
        case UnaryOperation::Negation: {
            const Phasor::ComponentPair x = z.Components();
            return run.Components(Negated(x.Re), Negated(x.Im));
        }
    }
    return {};
}

template <typename Step>
PhasorResult Evaluate(Step&& step) {
    Run run;
    try {
        return run.Finish([&] { return step(run); });
    } catch (const Failed&) {
        return {Outcome::Failed, {}, {}, {}};
    }
}

}  // namespace

PhasorResult Compute(BinaryOperation operation, const Phasor& a, const Phasor& b) {
    return Evaluate([&](Run& run) { return Binary(run, operation, a, b); });
}

PhasorResult Compute(UnaryOperation operation, const Phasor& z) {
    return Evaluate([&](Run& run) { return Unary(run, operation, z); });
}

PhasorResult MadeFromComponents(Extended re, Extended im) {
    return Evaluate([&](Run& run) { return run.Components(re, im); });
}

PhasorResult MadeFromExponential(Extended betrag, Extended phi) {
    return Evaluate([&](Run& run) { return run.Exponential(betrag, phi); });
}

Extended AngleWithinHalfTurn(Extended phi) {
    if (phi > 540 || phi < -540)
        return PrincipalAngle(phi);
    if (phi > 180)
        return checked::Sub(phi, 360);
    if (phi < -180)
        return checked::Add(phi, 360);
    return phi;
}

PhasorResult ProductInComponents(const Phasor& a, const Phasor& b) {
    return Evaluate([&](Run& run) {
        const Phasor::ComponentPair x = a.Components();
        const Phasor::ComponentPair y = b.Components();
        const Extended re =
            run.Real(checked::Sub(checked::Mul(x.Re, y.Re), checked::Mul(x.Im, y.Im)));
        return run.Components(re, checked::Add(checked::Mul(x.Re, y.Im), checked::Mul(x.Im, y.Re)));
    });
}

PhasorResult QuotientInComponents(const Phasor& a, const Phasor& b) {
    return Evaluate([&](Run& run) {
        const Phasor::ComponentPair x = a.Components();
        const Phasor::ComponentPair y = b.Components();
        return Guarded([&] {
            // (x.Re + j x.Im) / (c + j d) with d = r c: the same as / (1 + j r) / c.
            const bool realLarger = Abs(y.Re) >= Abs(y.Im);
            const Extended c = realLarger ? y.Re : y.Im;
            const Extended r = checked::Div(realLarger ? y.Im : y.Re, c);
            const Extended divisor = checked::Add(c, checked::Mul(realLarger ? y.Im : y.Re, r));
            const Extended p = realLarger ? x.Re : x.Im;
            const Extended q = realLarger ? x.Im : x.Re;
            const Extended re =
                run.Real(checked::Div(checked::Add(p, checked::Mul(q, r)), divisor));
            const Extended im = checked::Div(checked::Sub(q, checked::Mul(p, r)), divisor);
            return run.Components(re, realLarger ? im : Negated(im));
        });
    });
}

PhasorResult IntegerPower(const Phasor& z, int exponent) {
    if (exponent == 0)
        return {Outcome::Valid, Phasor::FromComponents(1, 0), {}, {}};
    PhasorResult result{Outcome::Valid, z, {}, {}};
    const int times = exponent < 0 ? -exponent : exponent;
    for (int i = 1; i < times && result.IsValid(); ++i)
        result = Compute(BinaryOperation::Product, result.Value, z);
    if (exponent < 0 && result.IsValid())
        result = Compute(UnaryOperation::Reciprocal, result.Value);
    return result;
}

}  // namespace phasomat::calc
