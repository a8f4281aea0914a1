// SPDX-License-Identifier: GPL-3.0-or-later
// Any text: StrToZahl accepts exactly its syntax, gives the value of the text (or of the
// mantissa digits read before the failing character) and faults only beyond the range.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "core/fault.h"
#include "core/str_to_zahl.h"
#include "fuzz_report.h"
#include "value_input.h"

namespace phasomat::fuzz {
namespace {

constexpr long double kMax = std::numeric_limits<long double>::max();
// The last bits of long mantissas and large exponents are free; this catches a lost digit.
constexpr long double kRelativeTolerance = 1e-15L;

// The syntax, read the plain way: blanks, sign, digits, point, digits, exponent, end.
struct Reading {
    bool accepted = false;
    std::string number;  // what strtold reads to the same value; the mantissa digits on failure
};

// Gives the text's size instead of npos when nothing else follows, so that callers can compare the
// result with size() and cut with it directly.
std::size_t Skip(std::string_view text, std::size_t at, std::string_view characters) {
    const std::size_t next = text.find_first_not_of(characters, at);
    return next == std::string_view::npos ? text.size() : next;
}

// Walks the text once from left to right; `end` marks how far the syntax has matched, and a text
// is accepted only if that reaches its last character. A trailing blank is therefore refused,
// while leading ones are skipped.
Reading Read(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::size_t at = Skip(text, 0, " ");
    const bool hasSign = at < text.size() && (text[at] == '+' || text[at] == '-');
    const std::string_view sign = text.substr(at, hasSign ? 1 : 0);
    at += sign.size();
    // Blanks alone or a lone sign are refused, but digits may be missing elsewhere: "." and "e5"
    // are both accepted, with the value zero.
    const bool somethingFollows = at < text.size();

    std::size_t end = Skip(text, at, kDigits);
    const std::string_view integer = text.substr(at, end - at);
    std::string_view fraction;
    if (end < text.size() && (text[end] == '.' || text[end] == ',')) {
        const std::size_t first = end + 1;
        end = Skip(text, first, kDigits);
        fraction = text.substr(first, end - first);
    }
    // On failure sign and point are dropped: "-12.5x" gives "0125", so the value expected beside
    // the refusal is 125.
    const std::string digits = std::string(integer) + std::string(fraction);

    std::string_view exponent;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const std::size_t first = end + 1;
        const std::size_t digitsFrom =
            first < text.size() && (text[first] == '+' || text[first] == '-') ? first + 1 : first;
        const std::size_t last = Skip(text, digitsFrom, kDigits);
        // An exponent mark without digits after it, as in "3e+", refuses the whole text.
        if (last == digitsFrom)
            return {false, "0" + digits};
        exponent = text.substr(first, last - first);
        end = last;
    }
    if (!somethingFollows || end != text.size())
        return {false, "0" + digits};
    // The added zeros stand in for missing parts: "-,5" becomes "-0.5e0". A comma is written as
    // the point that strtold expects.
    return {true, std::string(sign) + "0" + std::string(integer) + "." + std::string(fraction) +
                      "e" + (exponent.empty() ? "0" : std::string(exponent))};
}

std::string Describe(std::string_view text, bool result, long double value,
                     const Reading& reading) {
    std::string shown;
    for (const char c : text) {
        // Bytes outside printable ASCII are escaped; a zero byte left as it is would end the
        // report early, because Fail prints the string through c_str.
        if (c >= 32 && c < 127) {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped;
        }
    }
    return "text \"" + shown + "\" (" + std::to_string(text.size()) + " characters), result " +
           (result ? "True" : "False") + ", value " + Show(value) + ", expected " +
           (reading.accepted ? "True" : "False") + " with the value of " +
           reading.number.substr(0, 80);
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat;
    using namespace phasomat::fuzz;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Reading reading = Read(text);
    // strtold gives an infinity when the value is too large, which is what marks a text as beyond
    // the range. Underflow gives zero or a denormal and counts as within it.
    const long double expected = std::strtold(reading.number.c_str(), nullptr);
    const bool beyondRange = std::isinf(expected);

    // Declared outside the try block because `describe` captures them by reference: a report shows
    // what they hold at the moment a check fails.
    long double value = 0;
    bool result = false;
    const auto describe = [&] { return Describe(text, result, value, reading); };
    try {
        result = StrToZahlX87(text, value);
    } catch (const Fault& fault) {
        Require(fault.what() == std::string(OverflowFault().what()), "only the overflow fault",
                describe);
        // Just below the largest value the two readings may round to different sides, so a fault
        // is also accepted within the relative tolerance of kMax. An expected infinity, in
        // contrast, must always fault.
        Require(beyondRange || std::fabs(expected) >= kMax * (1 - kRelativeTolerance),
                "overflow only beyond the range", describe);
        return 0;
    }
    Require(!beyondRange, "a value beyond the range faults", describe);
    Require(result == reading.accepted, "accepts exactly its syntax", describe);
    // Without the lower limit the tolerance would shrink to zero for an expected zero and to less
    // than one step among the smallest denormals.
    const long double scale =
        std::max(std::fabs(expected), std::numeric_limits<long double>::min());
    // This holds for refused texts too, whose value must match the mantissa digits. A NaN fails
    // here, since its comparison is false.
    Require(std::fabs(value - expected) <= kRelativeTolerance * scale, "the value of the text",
            describe);
    return 0;
}
