// SPDX-License-Identifier: GPL-3.0-or-later
#include "written_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace phasomat::fuzz {
namespace {

// A number text cut into sign, integer digits, the digits after the separator, and the rest.
struct Parts {
    bool negative = false;
    std::string_view integer;
    bool hasSeparator = false;
    std::string_view fraction;
    std::string_view rest;
};

// Cuts the leading digits off `text` itself, so that the caller goes on behind them. When only
// digits are left the search gives npos, which the minimum turns into the size.
std::string_view TakeDigits(std::string_view& text) {
    const std::size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Never refuses a text: what does not fit stays in `rest` for the callers to judge. "-1,5E20" with
// a comma gives negative, "1", "5" and "E20"; a fixed number must leave `rest` empty.
Parts Split(std::string_view text, std::string_view separator) {
    Parts parts;
    parts.negative = text.starts_with('-');
    if (parts.negative)
        text.remove_prefix(1);
    parts.integer = TakeDigits(text);
    parts.hasSeparator = text.starts_with(separator);
    if (parts.hasSeparator) {
        text.remove_prefix(separator.size());
        parts.fraction = TakeDigits(text);
    }
    parts.rest = text;
    return parts;
}

bool ReadInteger(std::string_view digits, int& value) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops without an error at the first character it cannot use, so "18x" is only
    // refused by comparing `end`. Too many digits for an int show up as an error.
    return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
}

// A general exponent has neither a plus sign nor leading zeros.
bool ReadPlainExponent(std::string_view digits, int& value) {
    return !digits.starts_with('0') && ReadInteger(digits, value);
}

long double PowerOfTen(int exponent) {
    return std::pow(10.0L, static_cast<long double>(exponent));
}

// The gap below a magnitude, at least the smallest denormal.
long double Ulp(long double magnitude) {
    // At zero nextafter stays at zero and the difference vanishes; the smallest denormal then
    // keeps the gap positive.
    return std::max(magnitude - std::nextafter(magnitude, 0.0L),
                    std::numeric_limits<long double>::denorm_min());
}

std::string DistanceProblem(std::string_view text, long double x, std::string_view separator,
                            long double unit, long double allowance) {
    const long double value = ValueOfText(text, separator);
    if (std::fabs(value - x) > RoundingTolerance(x, value, unit) + allowance)
        return "text lies too far from the value";
    return {};
}

}  // namespace

FixedLayout LayoutOf(std::string_view fixedPattern) {
    // A pattern without a point, such as "00", takes its whole length as integer zeros and leaves
    // the decimals empty. "0.0#####" gives 1, 1 and 5.
    const std::size_t point = std::min(fixedPattern.find('.'), fixedPattern.size());
    const std::string_view decimals = fixedPattern.substr(std::min(point + 1, fixedPattern.size()));
    return {static_cast<int>(point),
            static_cast<int>(std::count(decimals.begin(), decimals.end(), '0')),
            static_cast<int>(std::count(decimals.begin(), decimals.end(), '#'))};
}

std::optional<int> ReadPaddedExponent(std::string_view digits) {
    int value = 0;
    // "05" and "100" pass; "5" is too short and "005" has a zero too many.
    if (digits.size() < 2 || (digits.size() > 2 && digits.front() == '0') ||
        !ReadInteger(digits, value))
        return std::nullopt;
    return value;
}

long double ValueOfText(std::string_view text, std::string_view separator) {
    std::string plain(text);
    if (const std::size_t at = plain.find(separator); at != std::string::npos)
        plain.replace(at, separator.size(), ".");
    return std::strtold(plain.c_str(), nullptr);
}

long double RoundingTolerance(long double x, long double textValue, long double unit) {
    const long double magnitude = std::max(std::fabs(x), std::fabs(textValue));
    // Half a step in the eighteenth significant digit is at most 5e-18 of x: near 1 that digit is
    // worth 1e-17. Larger leading digits make the share smaller, so the factor covers them all.
    return unit / 2 + 5e-18L * std::fabs(x) + 2 * Ulp(magnitude);
}

// Checks the shape first, then the digit counts, and the distance last, when the text is known to
// be a plain number.
std::string FixedProblem(std::string_view text, long double x, const FixedLayout& layout,
                         std::string_view separator, long double allowance) {
    const Parts parts = Split(text, separator);
    if (parts.integer.empty() || (parts.hasSeparator && parts.fraction.empty()) ||
        !parts.rest.empty())
        return "not a fixed number";
    if (parts.integer.size() < static_cast<std::size_t>(layout.integerZeros))
        return "fewer integer digits than the pattern's zeros";
    // For "00.000" the integer part "07" passes and "007" does not; "107" is longer too, but needs
    // its digits.
    if (parts.integer.size() > static_cast<std::size_t>(layout.integerZeros) &&
        parts.integer.front() == '0')
        return "leading zero beyond the pattern's zeros";
    const auto written = static_cast<int>(parts.fraction.size());
    if (written < layout.requiredDecimals || written > layout.Decimals())
        return "number of decimals outside the pattern";
    // With "0.0##" the text "1,50" is refused, while "1,0" passes because its zero is required.
    if (written > layout.requiredDecimals && parts.fraction.back() == '0')
        return "trailing zero in an optional decimal";
    // Only one direction is checked: -0.001 written with two decimals may be "0,00" or "-0,00". A
    // missing sign on a larger value fails the distance check.
    if (parts.negative && !(x < 0))
        return "minus sign on a value that is not negative";
    // The unit is the last decimal the pattern allows, even if the text stops earlier: "1,5" under
    // "0.0##" must lie within about 0.0005 of x.
    return DistanceProblem(text, x, separator, PowerOfTen(-layout.Decimals()), allowance);
}

std::string ScientificProblem(std::string_view text, long double x, std::string_view separator) {
    const Parts parts = Split(text, separator);
    const bool signedExponent = parts.rest.starts_with("E+") || parts.rest.starts_with("E-");
    const std::optional<int> exponent =
        signedExponent ? ReadPaddedExponent(parts.rest.substr(2)) : std::nullopt;
    // Four fraction digits imply the separator, since Split fills the fraction only behind one.
    if (parts.integer.size() != 1 || parts.fraction.size() != 4 || !exponent)
        return "not of the shape d,dddE+dd";
    // Zero has one accepted spelling, without a minus sign even for negative zero, and it must be
    // settled before the check that refuses a leading zero.
    if (x == 0)
        return text == "0" + std::string(separator) + "0000E+00" ? "" : "zero written otherwise";
    if (parts.integer == "0")
        return "leading digit zero";
    if (parts.negative != (x < 0))
        return "minus sign does not follow the value";
    const int power = parts.rest[1] == '-' ? -*exponent : *exponent;
    // The fourth decimal is worth 10^(power - 4): "1,2345E+03" has a unit of 0.1, so x must lie
    // within about 0.05 of 1234.5.
    return DistanceProblem(text, x, separator, PowerOfTen(power - 4), 0);
}

std::string GeneralProblem(std::string_view text, long double x, std::string_view separator) {
    const Parts parts = Split(text, separator);
    int exponent = 0;
    // The separator may be absent, as in "1E18", but must not stand without digits behind it.
    if (parts.integer.size() != 1 || parts.integer == "0" ||
        (parts.hasSeparator && parts.fraction.empty()) || !parts.rest.starts_with('E') ||
        !ReadPlainExponent(parts.rest.substr(1), exponent))
        return "not of the shape d,dddE18";
    // One integer digit and 14 decimals make the 15 significant digits.
    if (parts.fraction.size() > 14 || (!parts.fraction.empty() && parts.fraction.back() == '0'))
        return "more than 15 significant digits or a trailing zero";
    if (exponent < 18)
        return "general form below 10^18";
    if (parts.negative != (x < 0))
        return "minus sign does not follow the value";
    // The unit is that of the fifteenth digit, however many are written: for "1,5E20" it is 10^6,
    // which allows about 500000 either way.
    return DistanceProblem(text, x, separator, PowerOfTen(exponent - 14), 0);
}

}  // namespace phasomat::fuzz
