// SPDX-License-Identifier: GPL-3.0-or-later
// The MPFR emulation against the x87 hardware, bit for bit, on the machine that has both.
#include <gtest/gtest.h>

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <string>

#include "core/extended_backend.h"
#include "core/extended_bits.h"

namespace phasomat {
namespace {

namespace hw = backend::x87;
namespace emu = backend::mpfr80;

constexpr std::uint64_t kSeed = 0x4167'7265'656d'656e;
constexpr int kCases = 200'000;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

// Operands from every corner of the format: the whole range, the denormals and the band just
// above them, the edge of overflow, around 1, and significands with few bits, whose sums and
// products land on or right beside a rounding tie.
class Operands {
public:
    Extended Next() {
        const std::uint16_t sign = Bit() ? 0x8000 : 0;
        int exponent = 0;
        switch (Uniform(0, 4)) {
            case 0:
                exponent = Uniform(0, 0x7ffe);
                break;
            case 1:
                exponent = Uniform(0, 70);
                break;
            case 2:
                exponent = Uniform(0x7ffe - 70, 0x7ffe);
                break;
            default:
                exponent = 0x3fff + Uniform(-70, 70);
        }
        std::uint64_t significand = random_();
        if (Bit()) {
            // Only the leading 20 to 40 bits: products then need 40 to 80 bits.
            significand &= ~std::uint64_t{0} << Uniform(24, 44);
        }
        if (Uniform(0, 15) == 0)
            significand = Bit() ? ~std::uint64_t{0} : kLeadingBit | Bit();
        significand = exponent == 0 ? significand & ~kLeadingBit : significand | kLeadingBit;
        return *FromBits({static_cast<std::uint16_t>(sign | exponent), significand});
    }

    // A partner for a: one that puts the sum exactly on, or one unit beside, the tie between
    // two neighbours of a, or any operand.
    Extended PartnerOf(Extended a) {
        const ExtendedBits bits = BitsOf(a);
        const int exponent = bits.signAndExponent & 0x7fff;
        if (Bit() || exponent < 70)
            return Next();
        const std::uint16_t sign = Bit() ? bits.signAndExponent & 0x8000 : 0x8000;
        const std::uint64_t significand = kLeadingBit + static_cast<std::uint64_t>(Uniform(-1, 1));
        return *FromBits({static_cast<std::uint16_t>(sign | (exponent - 64 - Uniform(0, 1))),
                          significand | kLeadingBit});
    }

    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    bool Bit() { return (random_() & 1) != 0; }
    std::uint64_t Raw() { return random_(); }

private:
    std::mt19937_64 random_{kSeed};
};

bool Same(Extended a, Extended b) {
    const bool aIsNaN = a != a;
    const bool bIsNaN = b != b;
    return aIsNaN || bIsNaN ? aIsNaN == bIsNaN : BitsOf(a) == BitsOf(b);
}

std::string Show(Extended x) {
    const ExtendedBits bits = BitsOf(x);
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

using Binary = Extended (*)(Extended, Extended);

int CountBinaryDifferences(const char* name, Binary hardware, Binary emulation) {
    Operands operands;
    int differences = 0;
    for (int i = 0; i < kCases; ++i) {
        const Extended a = operands.Next();
        const Extended b = operands.PartnerOf(a);
        const Extended expected = hardware(a, b);
        const Extended actual = emulation(a, b);
        if (!Same(expected, actual) && ++differences <= 5)
            ADD_FAILURE() << name << "(" << Show(a) << ", " << Show(b) << "): hardware "
                          << Show(expected) << ", emulation " << Show(actual);
    }
    std::cout << name << ": " << kCases << " cases, " << differences << " differences\n";
    return differences;
}

TEST(BackendAgreement, BasicOperations) {
    EXPECT_EQ(CountBinaryDifferences("add", hw::Add, emu::Add), 0);
    EXPECT_EQ(CountBinaryDifferences("sub", hw::Sub, emu::Sub), 0);
    EXPECT_EQ(CountBinaryDifferences("mul", hw::Mul, emu::Mul), 0);
    EXPECT_EQ(CountBinaryDifferences("div", hw::Div, emu::Div), 0);
}

TEST(BackendAgreement, SquareRoot) {
    Operands operands;
    int differences = 0;
    for (int i = 0; i < kCases; ++i) {
        // Squares of short significands, and their neighbours, lie on and beside exact roots.
        Extended x = operands.Next();
        if (operands.Bit()) {
            const Extended root = Abs(x);
            x = hw::Mul(root, root);
            const ExtendedBits bits = BitsOf(x);
            if ((bits.signAndExponent & 0x7fff) != 0x7fff && bits.significand > 1)
                x = *FromBits(
                    {bits.signAndExponent,
                     bits.significand + static_cast<std::uint64_t>(operands.Uniform(-1, 1))});
        }
        const Extended expected = hw::Sqrt(x);
        const Extended actual = emu::Sqrt(x);
        if (!Same(expected, actual) && ++differences <= 5)
            ADD_FAILURE() << "sqrt(" << Show(x) << "): hardware " << Show(expected)
                          << ", emulation " << Show(actual);
    }
    std::cout << "sqrt: " << kCases << " cases, " << differences << " differences\n";
    EXPECT_EQ(differences, 0);
}

// The exact decimal expansion of the tie between x and its upper neighbour.
std::string TieText(Extended x) {
    const ExtendedBits bits = BitsOf(x);
    const int exponent = bits.signAndExponent & 0x7fff;
    mpfr_t tie;
    mpfr_init2(tie, 66);
    mpfr_set_ui_2exp(tie, 0, 0, MPFR_RNDN);
    mpfr_set_uj_2exp(tie, bits.significand, (exponent == 0 ? 1 : exponent) - 16383 - 63, MPFR_RNDN);
    mpfr_t half;
    mpfr_init2(half, 66);
    mpfr_set_ui_2exp(half, 1, (exponent == 0 ? 1 : exponent) - 16383 - 64, MPFR_RNDN);
    mpfr_add(tie, tie, half, MPFR_RNDN);  // exact at 66 bits
    // Enough digits for the whole expansion: about 11,500 in the denormals, a few hundred
    // around 1.
    const int decimals = exponent == 0 ? 12'000 : 400;
    std::string text(decimals + 16, '\0');
    text.resize(mpfr_snprintf(text.data(), text.size(), "%.*Re", decimals, tie));
    mpfr_clear(half);
    mpfr_clear(tie);
    return text;
}

// Digits and an exponent in the form the conversion takes: no point, no sign.
std::string WithoutPoint(const std::string& scientific) {
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    long long exponent = std::stoll(scientific.substr(e + 1)) - (e - 2);
    const std::size_t last = digits.find_last_not_of('0');
    exponent += static_cast<long long>(digits.size() - 1 - last);
    digits.resize(last + 1);
    return digits + "e" + std::to_string(exponent);
}

std::string RandomDigits(Operands& operands, int count) {
    std::string digits(1, static_cast<char>('1' + operands.Uniform(0, 8)));
    for (int i = 1; i < count; ++i)
        digits += static_cast<char>('0' + operands.Uniform(0, 9));
    return digits;
}

// Texts anywhere in the range, beyond both ends, on exact ties between two neighbours (found
// around 1 and in the denormals, where the expansion stays short), and one digit beside them.
std::string NextDecimalText(Operands& operands) {
    switch (operands.Uniform(0, 3)) {
        case 0:
            return RandomDigits(operands, operands.Uniform(1, 30)) + "e" +
                   std::to_string(operands.Uniform(-4990, 4960));
        case 1:
            return RandomDigits(operands, operands.Uniform(1, 25)) + "e" +
                   std::to_string(operands.Uniform(-4980, -4920) + operands.Uniform(0, 1) * 9850);
        default: {
            const bool denormal = operands.Uniform(0, 31) == 0;
            const std::uint64_t significand = operands.Raw();
            const Extended x = *FromBits(
                {static_cast<std::uint16_t>(denormal ? 0 : 0x3fff + operands.Uniform(-200, 200)),
                 denormal ? significand & ~kLeadingBit : significand | kLeadingBit});
            std::string text = WithoutPoint(TieText(x));
            const std::size_t e = text.find('e');
            long long exponent = std::stoll(text.substr(e + 1));
            switch (operands.Uniform(0, 2)) {
                case 0:  // just above the tie
                    text.insert(e, "1");
                    exponent -= 1;
                    break;
                case 1:  // just below it
                    --text[e - 1];
                    text.insert(e, "9999");
                    exponent -= 4;
                    break;
            }
            return text.substr(0, text.find('e')) + "e" + std::to_string(exponent);
        }
    }
}

TEST(BackendAgreement, DecimalTextToValue) {
    Operands operands;
    int differences = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::string text = NextDecimalText(operands);
        const Extended expected = hw::FromDecimal(text);
        const Extended actual = emu::FromDecimal(text);
        if (!Same(expected, actual) && ++differences <= 5)
            ADD_FAILURE() << "\"" << text << "\": hardware " << Show(expected) << ", emulation "
                          << Show(actual);
    }
    std::cout << "text to value: " << kCases << " cases, " << differences << " differences\n";
    EXPECT_EQ(differences, 0);
}

TEST(BackendAgreement, ValueToDecimalText) {
    Operands operands;
    int differences = 0;
    for (int i = 0; i < kCases; ++i) {
        Extended x = operands.Next();
        int decimals = operands.Uniform(0, 30);
        if (operands.Uniform(0, 3) == 0) {
            // An integer ending in 5, cut right before that 5: an exact decimal tie.
            std::uint64_t n = operands.Raw() >> operands.Uniform(1, 50);
            n = n - n % 10 + 5;
            x = emu::FromDecimal(std::to_string(n) + "e0");
            decimals = std::max(static_cast<int>(std::to_string(n).size()) - 2, 0);
        }
        if (i < 62) {  // both zeros with every length
            x = i % 2 == 0 ? Extended() : -Extended();
            decimals = i / 2;
        }
        const std::string expected = hw::ToDecimal(x, decimals);
        const std::string actual = emu::ToDecimal(x, decimals);
        if (expected != actual && ++differences <= 5)
            ADD_FAILURE() << Show(x) << " with " << decimals << " decimals: hardware " << expected
                          << ", emulation " << actual;
    }
    std::cout << "value to text: " << kCases << " cases, " << differences << " differences\n";
    EXPECT_EQ(differences, 0);
}

}  // namespace
}  // namespace phasomat
