// SPDX-License-Identifier: GPL-3.0-or-later
// FormatPattern against a reference that starts from glibc's exact decimal expansion of each
// value and rounds by plain string arithmetic: 18 digits ties to even, then half up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/format_pattern.h"
#include "tests/core/x87_long_double.h"

namespace phasomat {
namespace {

constexpr std::uint64_t kSeed = 0x5048'4153'4f4d'4154;
constexpr int kValueCount = 100'000;  // each formatted with every pattern below
constexpr int kValuesPerCut = 2'000;  // for every cut of the three mantissa patterns
const char* const kSeparator = ",";

// The six patterns of the window and the mantissas ZahlToIngStr cuts for five digits.
const char* const kPatterns[] = {"0.0#####",
                                 "0.0000E+00",
                                 "0.00000000000000000",
                                 "00",
                                 "00.0000000000000000",
                                 "000.000000000000000",
                                 "0.0000",
                                 "00.000",
                                 "000.00"};
const char* const kMantissaPatterns[] = {"0.00000000000000000", "00.0000000000000000",
                                         "000.000000000000000"};

// Significant digits with the exponent of the first.
struct Digits {
    std::string digits;
    int exponent;
};

// The first 19 significant digits of the exact expansion, truncated, and whether any non-zero
// digit follows them.
struct ExactPrefix {
    Digits leading;
    bool restNonZero;
};

Digits Printed(long double magnitude, int precision) {
    std::vector<char> text(precision + 32);
    std::snprintf(text.data(), text.size(), "%.*Le", precision, magnitude);
    Digits printed{"", 0};
    const char* c = text.data();
    for (; *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9')
            printed.digits += *c;
    printed.exponent = std::atoi(c + 1);
    return printed;
}

ExactPrefix ExactDecimalPrefix(long double magnitude) {
    // magnitude = odd × 2^b, so its expansion ends exactly at the place 10^min(b, 0).
    int b = 0;
    auto odd = static_cast<std::uint64_t>(std::ldexp(std::frexp(magnitude, &b), 64));
    b -= 64;
    for (; odd % 2 == 0; odd /= 2)
        ++b;
    const int lastPlace = std::min(b, 0);

    // A short printing is rounded, but its first 19 digits are exact unless a carry reached
    // them, which leaves only zeros behind them; then print the whole expansion.
    for (int precision = 40;;) {
        const Digits printed = Printed(magnitude, precision);
        const int exactLength = printed.exponent - lastPlace + 1;
        const bool restNonZero = printed.digits.find_first_not_of('0', 19) != std::string::npos;
        if (restNonZero || precision + 1 >= exactLength)
            return {{printed.digits.substr(0, 19), printed.exponent}, restNonZero};
        precision = exactLength - 1;
    }
}

// Adds one at the last digit; true when a carry ran out of the first.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(0, 1, '1');
    return true;
}

Digits ToEighteenTiesToEven(const ExactPrefix& exact) {
    Digits result{exact.leading.digits.substr(0, 18), exact.leading.exponent};
    const char next = exact.leading.digits[18];
    const bool odd = (result.digits.back() - '0') % 2 == 1;
    if (next > '5' || (next == '5' && (exact.restNonZero || odd))) {
        if (Increment(result.digits)) {
            result.digits.pop_back();
            ++result.exponent;
        }
    }
    return result;
}

// Keeps `count` digits, half up.
Digits ToHalfUp(Digits value, int count) {
    const bool up = value.digits[count] >= '5';
    value.digits.resize(count);
    if (up && Increment(value.digits)) {
        value.digits.pop_back();
        ++value.exponent;
    }
    return value;
}

std::string Mantissa(const std::string& digits) {
    return digits.size() > 1 ? digits.substr(0, 1) + kSeparator + digits.substr(1) : digits;
}

std::string General(bool negative, const Digits& value) {
    Digits rounded = ToHalfUp(value, 15);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    return (negative ? "-" : "") + Mantissa(rounded.digits) + "E" +
           std::to_string(rounded.exponent);
}

struct PatternShape {
    int integerZeros;
    int decimalZeros;
    int decimals;
    int exponentZeros;  // 0 for fixed
};

PatternShape ShapeOf(const std::string& pattern) {
    const std::size_t e = std::min(pattern.find('E'), pattern.size());
    const std::size_t point = std::min(pattern.find('.'), e);
    const std::string after = point < e ? pattern.substr(point + 1, e - point - 1) : "";
    return {static_cast<int>(point), static_cast<int>(std::count(after.begin(), after.end(), '0')),
            static_cast<int>(after.size()),
            e < pattern.size() ? static_cast<int>(pattern.size() - e - 2) : 0};
}

std::string Scientific(const PatternShape& shape, bool negative, const Digits* value) {
    const int placeholders = 1 + shape.decimalZeros;
    const Digits rounded = value ? ToHalfUp(*value, placeholders) : Digits{"0", 0};
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "%c%0*d", rounded.exponent < 0 ? '-' : '+',
                  shape.exponentZeros, std::abs(rounded.exponent));
    std::string digits = rounded.digits;
    digits.resize(placeholders, '0');
    return (negative ? "-" : "") + Mantissa(digits) + "E" + exponent;
}

std::string Fixed(const PatternShape& shape, bool negative, const Digits* value) {
    const int decimals = shape.decimals;
    // The plain positional form, rounded at the last decimal by adding one to the digit string.
    std::string integer = "0";
    std::string fraction;
    if (value && value->exponent >= 0) {
        integer = value->digits.substr(0, value->exponent + 1);
        integer.resize(value->exponent + 1, '0');
        if (static_cast<int>(value->digits.size()) > value->exponent + 1)
            fraction = value->digits.substr(value->exponent + 1);
    } else if (value) {
        fraction = std::string(-value->exponent - 1, '0') + value->digits;
    }
    fraction.resize(std::max<std::size_t>(fraction.size(), decimals + 1), '0');
    std::string all = integer + fraction.substr(0, decimals);
    if (fraction[decimals] >= '5')
        Increment(all);
    integer = all.substr(0, all.size() - decimals);
    fraction = all.substr(all.size() - decimals);

    const bool zero = all.find_first_not_of('0') == std::string::npos;
    const bool justPastLastDecimal = value && value->exponent == -(decimals + 1);
    const bool keepAll = zero && justPastLastDecimal;
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    while (static_cast<int>(integer.size()) < shape.integerZeros)
        integer.insert(0, "0");
    while (!keepAll && static_cast<int>(fraction.size()) > shape.decimalZeros &&
           fraction.back() == '0')
        fraction.pop_back();
    const bool sign = negative && (!zero || keepAll);
    return (sign ? "-" : "") + integer + (fraction.empty() ? "" : kSeparator + fraction);
}

// The value reduced to 18 digits; no digits for zero.
Digits Reduced(long double x) {
    return x == 0 ? Digits{"", 0} : ToEighteenTiesToEven(ExactDecimalPrefix(std::fabs(x)));
}

std::string Reference(const std::string& pattern, bool negative, const Digits& reduced) {
    const PatternShape shape = ShapeOf(pattern);
    const Digits* digits = reduced.digits.empty() ? nullptr : &reduced;
    if (shape.exponentZeros > 0)
        return Scientific(shape, negative, digits);
    if (digits && reduced.exponent >= 18)
        return General(negative, reduced);
    return Fixed(shape, negative, digits);
}

// Values of every kind: any bit pattern, moderate magnitudes, decimal ties at all places and
// their neighbours, exact ties at the 18th digit, the edge at 10^18, tiny and denormal ones.
class ValueSource {
public:
    explicit ValueSource(std::uint64_t seed) : random_(seed) {}

    long double Next() {
        const long double magnitude = NextMagnitude();
        return Uniform(0, 1) ? -magnitude : magnitude;
    }

private:
    long double NextMagnitude() {
        // Shares in per mille; the extreme exponents are few as they are slow to print.
        const int kind = Uniform(0, 999);
        if (kind < 20)
            return AnyFinite();
        if (kind < 30)
            return std::ldexp(static_cast<long double>(random_() >> 1), -16445);
        if (kind < 50)
            return NearTenToTheEighteenth();
        if (kind < 200)
            return ExactTieAtEighteenDigits();
        if (kind < 600)
            return DecimalTieOrNeighbour();
        const long double fraction = 0.5L + (random_() >> 11) * 0x1p-54L;
        return std::ldexp(fraction, Uniform(-110, 110));
    }

    long double AnyFinite() {
        const std::uint64_t significand = random_() | (1ull << 63);
        return std::ldexp(static_cast<long double>(significand), Uniform(-16382, 16383) - 63);
    }

    long double NearTenToTheEighteenth() {
        long double x = Uniform(0, 1) ? 1e18L : std::strtold("999999999999999999.5", nullptr);
        for (int steps = Uniform(-300, 300); steps != 0; steps += steps < 0 ? 1 : -1)
            x = std::nextafter(x, steps < 0 ? 0.0L : 1e19L);
        return x;
    }

    // An odd integer of 19 - j digits over 2^j has exactly 19 digits, the last a 5.
    long double ExactTieAtEighteenDigits() {
        const int j = Uniform(1, 12);
        std::uint64_t low = 1;
        for (int i = 0; i < 18 - j; ++i)
            low *= 10;
        const std::uint64_t odd = (low + random_() % (9 * low)) | 1;
        return std::ldexp(static_cast<long double>(odd), -j);
    }

    long double DecimalTieOrNeighbour() {
        std::string text = std::to_string(Uniform(1, 9));
        for (int n = Uniform(0, 18); n > 0; --n)
            text += static_cast<char>('0' + Uniform(0, 9));
        text += "5e" + std::to_string(Uniform(-26, 20) - static_cast<int>(text.size()));
        const long double tie = std::strtold(text.c_str(), nullptr);
        switch (Uniform(0, 2)) {
            case 0:
                return std::nextafter(tie, 0.0L);
            case 1:
                return std::nextafter(tie, 1e30L);
            default:
                return tie;
        }
    }

    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::mt19937_64 random_;
};

std::vector<long double> Values(int count) {
    ValueSource source(kSeed);
    std::vector<long double> values;
    for (int i = 0; i < count; ++i)
        values.push_back(source.Next());
    return values;
}

// Compares every pattern on every value; reports the first few mismatches in full.
int CountMismatches(const std::vector<std::string>& patterns,
                    const std::vector<long double>& values) {
    int mismatches = 0;
    for (const long double x : values) {
        const Digits reduced = Reduced(x);
        for (const std::string& pattern : patterns) {
            const std::string expected = Reference(pattern, x < 0, reduced);
            const std::string actual = FormatPattern(pattern, FromX87(x), kSeparator);
            if (actual == expected)
                continue;
            if (++mismatches <= 10) {
                char exact[64];
                std::snprintf(exact, sizeof exact, "%.25Le", x);
                ADD_FAILURE() << "seed " << kSeed << ", pattern \"" << pattern << "\", value "
                              << exact << ": got " << actual << ", expected " << expected;
            }
        }
    }
    return mismatches;
}

TEST(FormatPatternProperty, AgreesWithExactReferenceForEveryPattern) {
    const std::vector<std::string> patterns(std::begin(kPatterns), std::end(kPatterns));
    EXPECT_EQ(CountMismatches(patterns, Values(kValueCount)), 0) << "seed " << kSeed;
}

TEST(FormatPatternProperty, AgreesWithExactReferenceForEveryMantissaCut) {
    std::vector<std::string> cuts;
    for (const std::string pattern : kMantissaPatterns)
        for (std::size_t length = 1; length <= pattern.size(); ++length)
            cuts.push_back(pattern.substr(0, length));
    EXPECT_EQ(CountMismatches(cuts, Values(kValuesPerCut)), 0) << "seed " << kSeed;
}

}  // namespace
}  // namespace phasomat
