// SPDX-License-Identifier: GPL-3.0-or-later
// Digits 1 to 25, a separator and a value: ZahlToIngStr writes a mantissa by its cut pattern
// and an exponent that is a multiple of three, and faults only where 10^|e| leaves the range.
// Input: a byte choosing the digits, a byte choosing the separator, then the value as
// ReadValues reads it.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/fault.h"
#include "core/zahl_to_ing_str.h"
#include "fuzz_report.h"
#include "mantissa_patterns.h"
#include "value_input.h"
#include "written_number.h"

namespace phasomat::fuzz {
namespace {

constexpr int kMostDigits = 25;
// At or below this magnitude the exponent reaches -4935, whose power of ten exceeds the range.
constexpr long double kFaultsFrom = 1e-4933L;
// From here on up the mantissa lies between 1 and 1000; below, between 0.1 and 1000.
constexpr long double kFullMantissaFrom = 1e-97L;
// log10 may round a value next to a power of ten onto it, and powers of ten beyond 10^27 are
// not exact: a value within this band of a boundary may land on either side of it.
constexpr long double kBoundaryBand = 1e-14L;
constexpr int kExactPowerLimit = 27;
constexpr long double kEpsilon = std::numeric_limits<long double>::epsilon();

bool Near(long double magnitude, long double boundary) {
    return std::fabs(magnitude - boundary) <= kBoundaryBand * boundary;
}

// An exact power of ten has an exact log10 and exact powers: its mantissa and pattern are
// decided, with no band.
bool ExactPowerOfTen(long double magnitude) {
    long double power = 1;
    for (int k = 0; k <= kExactPowerLimit && power <= magnitude; ++k, power *= 10)
        if (power == magnitude)
            return true;
    return false;
}

// The signed integer part picks the pattern: below 10 (so every negative mantissa), below 100,
// from 100 on. A mantissa near 10 or 100 may take either neighbour, unless the value is an
// exact power of ten.
struct Span {
    long double from;
    long double below;
};
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();
constexpr std::array<Span, 3> kPatternSpans = {{{-kInfinity, 10}, {10, 100}, {100, kInfinity}}};

bool MayPick(const Span& span, long double m, bool exact) {
    return (m >= span.from || (!exact && Near(m, span.from))) &&
           (m < span.below || (!exact && Near(m, span.below)));
}

std::string MantissaProblem(std::string_view mantissa, long double m, int digits, int exponent,
                            bool exact, std::string_view separator) {
    const long double allowance =
        std::fabs(m) * kEpsilon * (std::abs(exponent) <= kExactPowerLimit ? 4 : 1024);
    std::string problem = "no mantissa pattern fits";
    for (std::size_t i = 0; i < kMantissaPatterns.size(); ++i) {
        if (!MayPick(kPatternSpans[i], m, exact))
            continue;
        const FixedLayout layout = LayoutOf(CutPattern(kMantissaPatterns[i], digits + 1));
        problem = FixedProblem(mantissa, m, layout, separator, allowance);
        if (problem.empty())
            break;
    }
    return problem;
}

std::string Problem(std::string_view text, long double x, int digits, std::string_view separator) {
    const std::size_t mark = text.rfind('E');
    if (mark == std::string_view::npos || mark + 1 == text.size())
        return "no exponent";
    const long double magnitude = std::fabs(x);
    const bool small = magnitude < 1 && x != 0;
    if (text[mark + 1] != (small ? '-' : '+'))
        return "exponent sign does not follow the value";
    const std::optional<int> written = ReadPaddedExponent(text.substr(mark + 2));
    if (!written)
        return "exponent not written by \"00\"";
    if (*written % 3 != 0)
        return "exponent not a multiple of three";
    const int exponent = small ? -*written : *written;

    const long double power = std::pow(10.0L, static_cast<long double>(*written));
    const long double m = small ? x * power : x / power;
    const bool exact = ExactPowerOfTen(magnitude);
    if (magnitude != 0 && magnitude != 1) {
        const long double lowest = magnitude >= kFullMantissaFrom * (1 + kBoundaryBand) ? 1 : 0.1L;
        const long double size = std::fabs(m);
        const auto beyond = [&](bool outside, long double boundary) {
            return outside && (exact || !Near(size, boundary));
        };
        if (beyond(size < lowest, lowest) || beyond(size >= 1000, 1000))
            return "mantissa outside its range: wrong exponent";
    }
    return MantissaProblem(text.substr(0, mark), m, digits, exponent, exact, separator);
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat;
    using namespace phasomat::fuzz;
    if (size < 2)
        return 0;
    const int digits = 1 + data[0] % kMostDigits;
    const std::string_view separator = SeparatorFor(data[1]);
    const auto values = ReadValues({reinterpret_cast<const char*>(data + 2), size - 2}, 1);
    if (!values)
        return 0;
    const long double x = (*values)[0];
    const long double magnitude = std::fabs(x);
    const bool onBoundary = Near(magnitude, kFaultsFrom);
    const bool inFaultRange = x != 0 && magnitude <= kFaultsFrom;

    std::string text;
    const auto describe = [&] {
        return "digits " + std::to_string(digits) + ", separator \"" + std::string(separator) +
               "\", value " + Show(x) + ", text \"" + text + "\"";
    };
    try {
        text = ZahlToIngStr(digits, FromX87(x), separator);
    } catch (const Fault& fault) {
        Require(fault.what() == std::string(OverflowFault().what()), "only the overflow fault",
                describe);
        Require(inFaultRange || onBoundary, "overflow only where 10^|e| exceeds the range",
                describe);
        return 0;
    }
    Require(!inFaultRange || onBoundary, "a magnitude up to 1e-4933 faults", describe);
    const std::string problem = Problem(text, x, digits, separator);
    Require(problem.empty(), problem, describe);
    return 0;
}
