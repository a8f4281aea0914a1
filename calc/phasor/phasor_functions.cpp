// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/phasor/phasor_functions.h"

#include <string>

#include "calc/phasor/phasor_operations.h"
#include "core/fault.h"

namespace phasomat::calc {
namespace {

// Connects the complex functions of the core, which work on plain Re/Im pairs, to Phasor values
// and PhasorResult. A call takes the components of its operands, runs the core function and hands
// the outcome to Finished, which either words a fault or builds the value through
// MadeFromComponents. Guarded surrounds the whole chain, so a Fault raised on the way also ends as
// a result and not as an exception.
Complex ComponentsOf(const Phasor& z) {
    const Phasor::ComponentPair pair = z.Components();
    return {pair.Re, pair.Im};
}

// Beyond this no root differs from 1 in its first digits; the bound keeps n an integer.
constexpr int kMaxRootDegree = 1000000;

// A zero part is +0, so that no result shows as "-0,0".
Extended WithoutNegativeZero(Extended x) {
    // -0 compares equal to 0, so this test catches both zeros and replaces them with +0.
    return x == 0 ? Extended(0) : x;
}

PhasorResult Finished(const ComplexOutcome& outcome, std::string_view spelling) {
    switch (outcome.Fault) {
        case ComplexFault::None:
            break;
        case ComplexFault::Undefined:
            return {Outcome::Fault, {}, FunctionUndefinedFault(spelling).what(), {}};
        case ComplexFault::Overflow:
            return {Outcome::Fault, {}, FunctionOverflowFault(spelling).what(), {}};
    }
    // MadeFromComponents takes the magnitude as well, so a pair of finite parts can still end here
    // as a Fault, with the parts computed so far in Partial.
    return MadeFromComponents(WithoutNegativeZero(outcome.Value.Re),
                              WithoutNegativeZero(outcome.Value.Im));
}

// A value's components, or the fault of computing them.
template <typename Step>
PhasorResult Guarded(Step&& step) {
    try {
        return step();
    } catch (const Fault& fault) {
        // Partial stays empty here, since nothing was noted before the fault.
        return {Outcome::Fault, {}, fault.what(), {}};
    }
}

}  // namespace

PhasorResult ApplyFunction(ComplexFunction function, const Phasor& z, AngleUnit unit,
                           std::string_view spelling) {
    return Guarded([&] { return Finished(Apply(function, ComponentsOf(z), unit), spelling); });
}

PhasorResult GeneralPower(const Phasor& z, const Phasor& w) {
    return Guarded([&] { return Finished(Power(ComponentsOf(z), ComponentsOf(w)), "^"); });
}

PhasorResult NthRoot(const Phasor& z, const Phasor& n, std::string_view spelling) {
    return Guarded([&] {
        const Complex degree = ComponentsOf(n);
        // The range is tested before Trunc, so the conversion only sees 1 to 1000000. A degree of
        // 2.5 truncates to 2, differs from itself and is refused; 3 passes. The imaginary part
        // must be exactly 0, with no tolerance for a rounded remainder.
        const bool whole = degree.Im == 0 && degree.Re >= 1 && degree.Re <= kMaxRootDegree &&
                           Extended(checked::Trunc(degree.Re)) == degree.Re;
        if (!whole)
            return PhasorResult{Outcome::Fault,
                                {},
                                "Der zweite Wert von '" + std::string(spelling) +
                                    "' ist eine ganze Zahl von 1 bis " +
                                    std::to_string(kMaxRootDegree),
                                {}};
        const auto n = static_cast<unsigned>(checked::Trunc(degree.Re));
        return Finished(Root(ComponentsOf(z), n), spelling);
    });
}

PhasorResult Decibels(const Phasor& z, std::string_view spelling) {
    return Guarded([&] { return Finished(phasomat::Decibels(ComponentsOf(z)), spelling); });
}

}  // namespace phasomat::calc
