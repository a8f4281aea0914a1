// SPDX-License-Identifier: GPL-3.0-or-later
// The binary128 fast path of the functions against MPFR alone, bit for bit: wherever it
// decides a result, that result must be MPFR's.
#include <gtest/gtest.h>

#include <gmp.h>
#include <mpfr.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <tuple>
#include <vector>

#include "core/extended_backend.h"
#include "core/extended_binary128.h"
#include "core/extended_bits.h"
#include "core/extended_in_mpfr.h"

namespace phasomat {
namespace {

constexpr std::uint64_t kSeed = 0x6269'6e31'3238'6661;
constexpr int kCases = 200'000;
constexpr int kBias = 16383;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;

struct Function {
    const char* name;
    std::optional<Extended> (*fast)(Extended);
    Extended (*exact)(Extended);
};
const Function kFunctions[] = {
    {"Sin", backend::binary128::Sin, backend::mpfr80::Sin},
    {"Cos", backend::binary128::Cos, backend::mpfr80::Cos},
    {"ArcTan", backend::binary128::ArcTan, backend::mpfr80::ArcTan},
    // Both at once must decide each as alone.
    {"SinCos.Sin", [](Extended x) { return backend::binary128::SinCos(x).Sin; },
     backend::mpfr80::Sin},
    {"SinCos.Cos", [](Extended x) { return backend::binary128::SinCos(x).Cos; },
     backend::mpfr80::Cos},
};

Extended Make(bool negative, int exponent, std::uint64_t significand) {
    return *FromBits({static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent),
                      exponent == 0 ? significand & ~kLeadingBit : significand | kLeadingBit});
}

// The fast result, if any, is MPFR's to the bit.
::testing::AssertionResult AgreesWhereDecided(const Function& f, Extended x) {
    const std::optional<Extended> decided = f.fast(x);
    if (!decided || BitsOf(*decided) == BitsOf(f.exact(x)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << f.name << "(" << x << "): fast " << *decided << ", MPFR " << f.exact(x);
}

// Arguments over the whole format, the denormals included, and more often around 1, where
// the calculator's angles and the fast path's work lie.
class Arguments {
public:
    Extended Next() {
        const bool negative = (random_() & 1) != 0;
        const bool anywhere = (random_() & 1) != 0;
        const int exponent = anywhere ? Uniform(0, 0x7ffe) : kBias + Uniform(-70, 62);
        return Make(negative, exponent, random_());
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    std::mt19937_64 random_{kSeed};
};

TEST(Binary128Functions, AgreeWithMpfrOnRandomArguments) {
    Arguments arguments;
    for (const Function& f : kFunctions) {
        int failures = 0;
        int decided = 0;
        int nearOne = 0;
        for (int i = 0; i < kCases && failures < 10; ++i) {
            const Extended x = arguments.Next();
            failures += !AgreesWhereDecided(f, x);
            const int exponent = BitsOf(x).signAndExponent & 0x7fff;
            if (exponent >= kBias - 70 && exponent <= kBias + 62) {
                ++nearOne;
                decided += f.fast(x).has_value();
            }
        }
        EXPECT_EQ(failures, 0) << f.name;
        // Only a result within 2^-36 units of a tie goes to MPFR; should the fast path turn
        // away ordinary arguments, the calculator would be slow again without any test failing.
        EXPECT_GT(decided, nearOne - nearOne / 1000) << f.name;
    }
}

// The edges of the range that the fast path takes, and of what it leaves to MPFR.
TEST(Binary128Functions, AgreeWithMpfrAtTheEdges) {
    const std::uint64_t ones = ~std::uint64_t{0};
    const std::vector<Extended> edges = {
        Make(false, 0, 0),
        Make(true, 0, 0),
        std::numeric_limits<Extended>::denorm_min(),
        Make(true, 0, ones),
        Make(false, 1, 0),
        Make(false, kBias - 16301, ones),  // just below 2^-16300
        Make(true, kBias - 16300, 0),      // -2^-16300
        Make(false, kBias - 32, 0),
        Make(false, kBias, 0),
        Make(true, kBias, ones),
        Make(false, kBias + 62, ones),  // just below 2^63, where sine and cosine end
        Make(false, kBias + 63, 0),
        Make(true, kBias + 4000, 0x8765'4321'0fed'cba9),
        std::numeric_limits<Extended>::max(),
        -std::numeric_limits<Extended>::max(),
        ExtendedLayout::Make(0x7fff, kLeadingBit),  // infinity
        ExtendedLayout::Make(0xffff, kLeadingBit),
        ExtendedLayout::Make(0xffff, 0xc000'0000'0000'0000),  // NaN
    };
    for (const Function& f : kFunctions)
        for (const Extended x : edges)
            EXPECT_TRUE(AgreesWhereDecided(f, x));
}

// MPFR's signs of zero: sin(-0) = -0, atan(-0) = -0, cos(±0) = 1.
TEST(Binary128Functions, ZerosKeepTheirSigns) {
    const Extended zero;
    EXPECT_EQ(BitsOf(checked::Sin(-zero)), BitsOf(-zero));
    EXPECT_EQ(BitsOf(checked::ArcTan(-zero)), BitsOf(-zero));
    EXPECT_EQ(BitsOf(checked::Sin(zero)), BitsOf(zero));
    EXPECT_EQ(BitsOf(checked::ArcTan(zero)), BitsOf(zero));
    EXPECT_EQ(checked::Cos(-zero), 1);
    EXPECT_EQ(checked::Cos(zero), 1);
}

// An MPFR number of 256 bits, for building arguments.
class Precise {
public:
    Precise() { mpfr_init2(value_, 256); }
    ~Precise() { mpfr_clear(value_); }
    Precise(const Precise&) = delete;
    Precise& operator=(const Precise&) = delete;

    mpfr_ptr get() { return value_; }

    // Rounded to nearest to 64 bits; normal values only.
    Extended ToExtended() {
        mpfr_t rounded;
        mpfr_init2(rounded, 64);
        mpfr_set(rounded, value_, MPFR_RNDN);
        mpz_t significand;
        mpz_init(significand);
        const mpfr_exp_t exponent = mpfr_get_z_2exp(significand, rounded);
        const Extended x = Make(mpfr_signbit(rounded) != 0, static_cast<int>(exponent) + kBias + 63,
                                mpz_getlimbn(significand, 0));
        mpz_clear(significand);
        mpfr_clear(rounded);
        return x;
    }

private:
    mpfr_t value_;
};

// The Extended nearest to k pi/2, where sine or cosine is as small as it gets, and its
// neighbours: the argument reduction must keep all the bits there.
TEST(Binary128Functions, AgreeWithMpfrAtMultiplesOfHalfPi) {
    for (const double k :
         {1.0, 2.0, 3.0, 4.0, 7.0, 1e3, 710.0, 0x1.5p20, 0x1.8p40, 0x1.45f306dc9c883p62}) {
        Precise multiple;
        mpfr_const_pi(multiple.get(), MPFR_RNDN);
        mpfr_mul_d(multiple.get(), multiple.get(), k / 2, MPFR_RNDN);
        const ExtendedBits nearest = BitsOf(multiple.ToExtended());
        for (const std::uint64_t step : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}}) {
            const Extended x = *FromBits({nearest.signAndExponent, nearest.significand + step});
            for (const Function& f : kFunctions) {
                EXPECT_TRUE(AgreesWhereDecided(f, x)) << "k = " << k;
                EXPECT_TRUE(AgreesWhereDecided(f, -x)) << "k = " << k;
            }
        }
    }
}

// Arguments x = 2^e m whose results fall short of a value by (k + 1/2 + offset) units: for
// small x, sin x = x - x^3/6 and atan x = x - x^3/3 fall short of x by that many units of 2^e
// when m = cbrt(shortfall / c 2^-2e), and cos x = 1 - x^2/2 falls short of 1 by that many
// units of 2^-64 when m = sqrt(shortfall 2^(-2e - 63)); the terms left out and the rounding of
// m move the shortfall by less than 2^-57.
Extended WithShortfall(int root, double shortfall, int scale, int ulpExponent) {
    Precise m;
    mpfr_set_d(m.get(), shortfall, MPFR_RNDN);
    mpfr_mul_2si(m.get(), m.get(), scale, MPFR_RNDN);
    mpfr_rootn_ui(m.get(), m.get(), root, MPFR_RNDN);
    mpfr_rint(m.get(), m.get(), MPFR_RNDN);
    mpfr_mul_2si(m.get(), m.get(), ulpExponent, MPFR_RNDN);
    return m.ToExtended();
}

// Within 2^-40 units of a tie (2^9 units of binary128) the assumed error may reach the tie, so
// MPFR must decide; 2^-30 units away the fast path decides, and must agree.
TEST(Binary128Functions, LeaveResultsBesideATieToMpfr) {
    struct Tie {
        const Function& f;
        int root;
        double factor;  // of the shortfall, 1/c for sine and arc tangent
        int ulpExponent;
        int lowest;
        int highest;
    };
    const Tie ties[] = {
        {kFunctions[0], 3, 6, -93, 2, 9},
        {kFunctions[2], 3, 3, -93, 3, 20},
        // Just below 1 the spacing halves: 1 - 2^-65 is the tie between 1 and its neighbour.
        {kFunctions[1], 2, 1, -95, 0, 1},
        {kFunctions[1], 2, 1, -94, 2, 7},
    };
    const double near = 0x1p-40;
    const double far = 0x1p-30;
    for (const Tie& tie : ties) {
        const int scale = tie.root == 3 ? -2 * tie.ulpExponent : -2 * tie.ulpExponent - 63;
        for (int k = tie.lowest; k <= tie.highest; ++k) {
            for (const double offset : {-far, -near, 0.0, near, far}) {
                const Extended x = WithShortfall(tie.root, tie.factor * (k + 0.5 + offset), scale,
                                                 tie.ulpExponent);
                for (const Extended argument : {x, -x}) {
                    if (offset == far || offset == -far)
                        EXPECT_TRUE(tie.f.fast(argument).has_value()) << tie.f.name << argument;
                    else
                        EXPECT_FALSE(tie.f.fast(argument).has_value()) << tie.f.name << argument;
                    EXPECT_TRUE(AgreesWhereDecided(tie.f, argument));
                }
            }
        }
    }
}

// The arc functions in degrees against MPFR's, which round the exact angle once; arguments
// from -1 to 1 for arcsin and arccos, and around 1 for arctan.
TEST(Binary128Functions, ArcsInDegreesAgreeWithMpfr) {
    using TurnFunction = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);
    const struct {
        const char* name;
        std::optional<Extended> (*fast)(Extended);
        TurnFunction exact;
        int highestExponent;
    } arcs[] = {
        {"ArcSinInDegrees", backend::binary128::ArcSinInDegrees, mpfr_asinu, kBias - 1},
        {"ArcCosInDegrees", backend::binary128::ArcCosInDegrees, mpfr_acosu, kBias - 1},
        {"ArcTanInDegrees", backend::binary128::ArcTanInDegrees, mpfr_atanu, kBias + 62},
    };
    std::mt19937_64 random(kSeed);
    for (const auto& arc : arcs) {
        int failures = 0;
        int decided = 0;
        const int cases = kCases / 10;
        for (int i = 0; i < cases && failures < 10; ++i) {
            const int exponent =
                std::uniform_int_distribution(kBias - 70, arc.highestExponent)(random);
            const Extended x = Make((random() & 1) != 0, exponent, random());
            const std::optional<Extended> fast = arc.fast(x);
            if (!fast)
                continue;
            ++decided;
            mpfr_t argument;
            mpfr_t angle;
            mpfr_inits2(64, argument, angle, static_cast<mpfr_ptr>(nullptr));
            Load(argument, x);
            arc.exact(angle, argument, 360, MPFR_RNDN);
            const Extended exact = Stored(angle);
            mpfr_clears(argument, angle, static_cast<mpfr_ptr>(nullptr));
            if (BitsOf(*fast) != BitsOf(exact)) {
                ++failures;
                ADD_FAILURE() << arc.name << "(" << x << "): fast " << *fast << ", MPFR " << exact;
            }
        }
        EXPECT_GT(decided, cases - cases / 1000) << arc.name;
    }
}

}  // namespace
}  // namespace phasomat
