// SPDX-License-Identifier: GPL-3.0-or-later
// The functions against MPFR at 256 bits, rounded once to 64: every result must be the
// correctly rounded one, on every machine.
#include <gtest/gtest.h>

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/extended.h"
#include "core/extended_bits.h"

namespace phasomat {
namespace {

constexpr std::uint64_t kSeed = 0x5369'6e43'6f73'4c67;
constexpr int kCases = 20'000;

// The exact value of a finite Extended, in an MPFR number of 64 bits.
class Exact {
public:
    explicit Exact(Extended x) {
        mpfr_init2(value_, 64);
        const ExtendedBits bits = BitsOf(x);
        const int exponent = bits.signAndExponent & 0x7fff;
        mpfr_set_uj_2exp(value_, bits.significand, (exponent == 0 ? 1 : exponent) - 16383 - 63,
                         MPFR_RNDN);
        if (bits.signAndExponent & 0x8000)
            mpfr_neg(value_, value_, MPFR_RNDN);
    }
    ~Exact() { mpfr_clear(value_); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;

    mpfr_srcptr get() const { return value_; }

private:
    mpfr_t value_;
};

using Function = Extended (*)(Extended);
using Reference = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

// Whether f(x) is the reference rounded once to 64 bits; the results tested are all normal.
::testing::AssertionResult CorrectlyRounded(Function f, Reference reference, Extended x) {
    mpfr_t precise;
    mpfr_t rounded;
    mpfr_init2(precise, 256);
    mpfr_init2(rounded, 64);
    reference(precise, Exact(x).get(), MPFR_RNDN);
    mpfr_set(rounded, precise, MPFR_RNDN);
    const Extended actual = f(x);
    const bool same = mpfr_equal_p(rounded, Exact(actual).get()) != 0;
    mpfr_clear(precise);
    mpfr_clear(rounded);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "argument " << x << ": got " << actual;
}

Extended RandomArgument(std::mt19937_64& random, int lowestExponent, int highestExponent) {
    const int exponent = 0x3fff + lowestExponent +
                         static_cast<int>(random() % (highestExponent - lowestExponent + 1));
    const std::uint16_t sign = random() % 2 ? 0x8000 : 0;
    return *FromBits(
        {static_cast<std::uint16_t>(sign | exponent), random() | (std::uint64_t{1} << 63)});
}

TEST(ExtendedFunctions, AreCorrectlyRoundedOnce) {
    std::mt19937_64 random(kSeed);
    int failures = 0;
    for (int i = 0; i < kCases && failures < 10; ++i) {
        // Sine and cosine up to 2^63, where they give way to 0; no result there is denormal.
        const Extended angle = RandomArgument(random, -60, 62);
        const Extended any = RandomArgument(random, -16382 + 16, 16383);
        const Extended positive = Abs(RandomArgument(random, -16382, 16383));
        failures += !CorrectlyRounded(checked::Sin, mpfr_sin, angle);
        failures += !CorrectlyRounded(checked::Cos, mpfr_cos, angle);
        failures += !CorrectlyRounded(checked::ArcTan, mpfr_atan, any);
        failures += !CorrectlyRounded(checked::Log10, mpfr_log10, positive);
    }
    EXPECT_EQ(failures, 0);
}

// The arguments of the worked examples and the edges the calculator meets.
TEST(ExtendedFunctions, AtTheArgumentsTheCalculatorMeets) {
    const Extended pi = 3.14159265358979323846_x;
    const Extended denormal = std::numeric_limits<Extended>::denorm_min();
    for (const Extended x :
         {checked::Div(pi, 6), checked::Div(pi, 2), checked::Mul(pi, 2),
          checked::Mul(checked::Div(pi, 180), 250), 9223372036854775807.0_x, 1e-30_x}) {
        EXPECT_TRUE(CorrectlyRounded(checked::Sin, mpfr_sin, x));
        EXPECT_TRUE(CorrectlyRounded(checked::Cos, mpfr_cos, x));
    }
    for (const Extended x : {Extended(3), 0.75_x, 1e4000_x, -1e-300_x})
        EXPECT_TRUE(CorrectlyRounded(checked::ArcTan, mpfr_atan, x));
    for (const Extended x : {denormal, std::numeric_limits<Extended>::max(), Extended(1000),
                             999.9999999999999999_x, 31.6227766016838_x})
        EXPECT_TRUE(CorrectlyRounded(checked::Log10, mpfr_log10, x));
    EXPECT_EQ(checked::Log10(1000), 3);
}

}  // namespace
}  // namespace phasomat
