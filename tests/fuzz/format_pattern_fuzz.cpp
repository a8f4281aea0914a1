// SPDX-License-Identifier: GPL-3.0-or-later
// A pattern, a separator and a value: FormatPattern writes the value in the shape its pattern
// allows, close to the value, and never faults. Input: a byte choosing the pattern, a byte
// choosing the separator, then the value as ReadValues reads it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/format_pattern.h"
#include "core/str_to_zahl.h"
#include "fuzz_report.h"
#include "mantissa_patterns.h"
#include "value_input.h"
#include "written_number.h"

namespace phasomat::fuzz {
namespace {

constexpr std::string_view kNormal = "0.0#####";
constexpr std::string_view kScientific = "0.0000E+00";

// Every pattern the calculator formats with: the three whole ones and each cut of the mantissa
// patterns, from one character to the whole.
std::vector<std::string_view> AllPatterns() {
    std::vector<std::string_view> patterns = {kNormal, kScientific, "00"};
    for (const std::string_view mantissa : kMantissaPatterns)
        for (int length = 1; length <= static_cast<int>(mantissa.size()); ++length)
            patterns.push_back(CutPattern(mantissa, length));
    return patterns;
}

// Fixed patterns give way to the general form once the value, at 18 significant digits, has
// 19 digits before the point.
constexpr long double kGeneralFrom = 999999999999999999.5L;

// "0.0#####" writes a value that rounds to zero as 0,0, except where its first digit stands
// just past the sixth decimal: then all six zeros are written, and a minus sign kept.
constexpr long double kSixZerosFrom = 1e-7L;
constexpr long double kSixZerosBelow = 5e-7L;
constexpr long double kBoundaryBand = 1e-15L;

bool Near(long double magnitude, long double boundary) {
    return std::fabs(magnitude - boundary) <= kBoundaryBand * boundary;
}

std::string TinyNormalProblem(std::string_view text, long double x, std::string_view separator) {
    const long double magnitude = std::fabs(x);
    if (Near(magnitude, kSixZerosFrom) || Near(magnitude, kSixZerosBelow))
        return {};
    const std::string zero = "0" + std::string(separator) + "0";
    if (magnitude < kSixZerosFrom)
        return text == zero ? "" : "not written 0,0";
    const std::string sixZeros = (x < 0 ? "-" : "") + zero + "00000";
    return text == sixZeros ? "" : "not written with six zeros and the value's sign";
}

// What the calculator relies on when it reads its own "Normal" texts back: StrToZahl takes
// them, and the value lies within half a unit of the last written decimal.
std::string ReadBackProblem(std::string_view text, long double x, long double unit) {
    long double back = 0;
    if (!StrToZahlX87(text, back))
        return "StrToZahl does not accept the text";
    // StrToZahl may lose the last bits of what it reads.
    const long double readingAllowance = 1e-17L * std::fabs(back);
    if (std::fabs(back - x) > RoundingTolerance(x, back, unit) + readingAllowance)
        return "read back further than half a unit of the last decimal";
    return {};
}

std::string NormalProblem(std::string_view text, long double x, std::string_view separator) {
    const long double magnitude = std::fabs(x);
    // The general form keeps 15 significant digits.
    if (magnitude >= kGeneralFrom) {
        const std::string problem = GeneralProblem(text, x, separator);
        return problem.empty() ? ReadBackProblem(text, x, 1e-14L * magnitude) : problem;
    }
    const std::string problem = magnitude < kSixZerosBelow * (1 + kBoundaryBand)
                                    ? TinyNormalProblem(text, x, separator)
                                    : FixedProblem(text, x, LayoutOf(kNormal), separator);
    return problem.empty() ? ReadBackProblem(text, x, 1e-6L) : problem;
}

std::string Problem(std::string_view pattern, std::string_view text, long double x,
                    std::string_view separator) {
    if (pattern == kScientific)
        return ScientificProblem(text, x, separator);
    if (pattern == kNormal)
        return NormalProblem(text, x, separator);
    if (std::fabs(x) >= kGeneralFrom)
        return GeneralProblem(text, x, separator);
    return FixedProblem(text, x, LayoutOf(pattern), separator);
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat;
    using namespace phasomat::fuzz;
    static const std::vector<std::string_view> patterns = AllPatterns();
    if (size < 2)
        return 0;
    const std::string_view pattern = patterns[data[0] % patterns.size()];
    const std::string_view separator = SeparatorFor(data[1]);
    const auto values = ReadValues({reinterpret_cast<const char*>(data + 2), size - 2}, 1);
    if (!values)
        return 0;
    const long double x = (*values)[0];

    std::string text;
    const auto describe = [&] {
        return "pattern \"" + std::string(pattern) + "\", separator \"" + std::string(separator) +
               "\", value " + Show(x) + ", text \"" + text + "\"";
    };
    try {
        text = FormatPattern(pattern, FromX87(x), separator);
    } catch (const std::exception& error) {
        Fail(std::string("no fault for a finite value, got: ") + error.what(), describe());
    }
    const std::string problem = Problem(pattern, text, x, separator);
    Require(problem.empty(), problem, describe);
    return 0;
}
