// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_number_text.h"

#include <algorithm>
#include <array>

#include "core/decimal_digits.h"
#include "core/extended_bits.h"
#include "core/format_pattern.h"
#include "core/round_trip_text.h"

namespace phasomat::calc {
namespace {

constexpr int kShownDigits = 7;
// The window's Normal pattern keeps six decimals; below 1 the tape keeps more.
constexpr int kNormalDecimals = 6;
// The first digit's power of ten from which on Normal is written fixed, and the first one not.
constexpr int kFixedFrom = -3;
constexpr int kFixedBelow = 6;

struct SiPrefix {
    int Exponent;
    std::string_view Text;
};
// Only prefixes the tape's grammar reads, so that a result can be typed again as it stands.
constexpr std::array<SiPrefix, 6> kPrefixes = {
    {{-12, "p"}, {-9, "n"}, {-6, "µ"}, {6, "M"}, {9, "G"}, {12, "T"}}};

constexpr std::string_view kNegativeImaginaryJoint = " \u2212j ";

int FloorToThree(int exponent) {
    return exponent >= 0 ? exponent / 3 * 3 : -((-exponent + 2) / 3 * 3);
}

// Digit `i` of the value, counted from its first one; zeros beyond the digits kept.
char DigitAt(const DecimalDigits& value, int i) {
    return i >= 0 && i < static_cast<int>(value.digits.size()) ? value.digits[i] : '0';
}

// The digits with the decimal point after `integerDigits` of them (at least one, zeros
// before the first digit when fewer), trailing zeros cut down to one decimal.
std::string Laid(const DecimalDigits& value, int integerDigits, std::string_view separator) {
    std::string text;
    if (integerDigits <= 0) {
        text = "0";
    } else {
        for (int i = 0; i < integerDigits; ++i)
            text += DigitAt(value, i);
    }
    std::string decimals;
    const int last = static_cast<int>(value.digits.size());
    for (int i = integerDigits; i < last; ++i)
        decimals += i < 0 ? '0' : value.digits[i];
    while (decimals.size() > 1 && decimals.back() == '0')
        decimals.pop_back();
    if (decimals.empty())
        decimals = "0";
    return text + std::string(separator) + decimals;
}

std::string ExponentText(int exponent) {
    const int magnitude = exponent < 0 ? -exponent : exponent;
    return std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

const SiPrefix* PrefixFor(int exponent) {
    for (const SiPrefix& prefix : kPrefixes) {
        if (prefix.Exponent == exponent)
            return &prefix;
    }
    return nullptr;
}

bool WrittenFixed(int first) {
    return first >= kFixedFrom && first < kFixedBelow;
}

// The significant digits Normal keeps of a value whose first digit stands for 10^first.
int NormalDigits(int first) {
    return WrittenFixed(first) ? first + 1 + std::max(kNormalDecimals, kShownDigits - 1 - first)
                               : kShownDigits;
}

// The magnitude in Normal. The layout follows the first digit after rounding: 999999,9999999
// rounds to a seventh integer digit and is written 1,0M. Fewer digits round up whenever more
// did, so the second rounding keeps that first digit.
std::string NormalMagnitude(Extended magnitude, std::string_view separator) {
    const DecimalDigits exact = SignificantDigits(magnitude);
    if (exact.digits.empty())
        return "0" + std::string(separator) + "0";
    DecimalDigits rounded = RoundHalfUp(exact, NormalDigits(exact.exponent));
    if (rounded.exponent != exact.exponent)
        rounded = RoundHalfUp(exact, NormalDigits(rounded.exponent));
    const int first = rounded.exponent;
    if (WrittenFixed(first))
        return Laid(rounded, first + 1, separator);
    if (const SiPrefix* prefix = PrefixFor(FloorToThree(first)))
        return Laid(rounded, first - prefix->Exponent + 1, separator) + std::string(prefix->Text);
    return Laid(rounded, 1, separator) + ExponentText(first);
}

// Seven digits, all written, before an exponent that is a multiple of three. The window's
// engineering form gives a negative or carried mantissa a digit more; the tape's does not.
std::string EngineeringMagnitude(Extended magnitude, std::string_view separator) {
    const DecimalDigits rounded = RoundHalfUp(SignificantDigits(magnitude), kShownDigits);
    const int first = rounded.digits.empty() ? 0 : rounded.exponent;
    const int exponent = FloorToThree(first);
    const int integerDigits = first - exponent + 1;
    std::string text;
    for (int i = 0; i < kShownDigits; ++i) {
        if (i == integerDigits)
            text += separator;
        text += DigitAt(rounded, i);
    }
    return text + ExponentText(exponent);
}

int BinaryExponent(Extended x) {
    return BitsOf(x).signAndExponent & 0x7fff;
}

// A component more than 2^50 (about 10^15) below the magnitude is the residue of an angle
// (cos 90° is 6,1E-17, not 0) far beyond the digits shown: written 0, as the window's
// fields write it; its digits are on hover and in the copy with all digits.
Extended Shown(Extended component, Extended magnitude) {
    return BinaryExponent(magnitude) - BinaryExponent(component) > 50 ? Extended(0) : component;
}

}  // namespace

std::string TapeNumberText(const NumberStyle& style, Extended x) {
    if (style.Kind == DisplayKind::Scientific)
        return FormatPattern("0.000000E+00", x, style.DecimalSeparator);
    const Extended magnitude = x < 0 ? -x : x;
    return (x < 0 ? "-" : "") + (style.Kind == DisplayKind::Engineering
                                     ? EngineeringMagnitude(magnitude, style.DecimalSeparator)
                                     : NormalMagnitude(magnitude, style.DecimalSeparator));
}

std::string TapeComponentText(const NumberStyle& style, const Phasor& value) {
    const Extended im = Shown(value.Im(), value.Betrag());
    return TapeNumberText(style, Shown(value.Re(), value.Betrag()))
        .append(im < 0 ? kNegativeImaginaryJoint : kComponentJoint)
        .append(TapeNumberText(style, im < 0 ? -im : im));
}

std::string TapeExponentialText(const NumberStyle& style, Extended betrag, Extended angle) {
    return TapeNumberText(style, betrag)
        .append(kExponentialJoint)
        .append(TapeNumberText(style, angle));
}

std::string AllDigitsComponentText(const Phasor& value, std::string_view decimalSeparator) {
    return RoundTripText(value.Re(), decimalSeparator)
        .append(kComponentJoint)
        .append(RoundTripText(value.Im(), decimalSeparator));
}

std::string AllDigitsExponentialText(Extended betrag, Extended angle,
                                     std::string_view decimalSeparator) {
    return RoundTripText(betrag, decimalSeparator)
        .append(kExponentialJoint)
        .append(RoundTripText(angle, decimalSeparator));
}

}  // namespace phasomat::calc
