// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut for real arguments against MPC's complex path, bit for bit: both parts, the
// sign of the zero imaginary part and the fault must be the same for every argument.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/complex_functions.h"
#include "core/extended_bits.h"

namespace phasomat {
namespace {

// Each test draws arguments from an Arguments object, passes them to Apply, Power or Root and to
// the complex_plane function of the same name, and gives both outcomes to ExpectSame. Real
// supplies the real parts within exponent limits that suit the function under test, and Zero
// supplies the imaginary parts. All draws come from one generator with a fixed seed, so adding,
// removing or reordering a draw changes every later argument of that test.
constexpr std::uint64_t kSeed = 0x7265'616c'6178'6973;
constexpr int kCasesPerFunction = 1500;
constexpr int kBias = 16383;

// Mostly random significands over the exponents that matter, and a share of short values
// (whole numbers, halves, ±1, zero), where exact results and domain edges lie.
class Arguments {
public:
    explicit Arguments(std::uint64_t seed) : random_(seed) {}

    // The draws are tried in order: one in six is a short value, one in forty of the rest is ±1,
    // and the remainder get a random significand. Only that remainder keeps to the exponent
    // limits, so a function limited to exponent 1 still receives values up to 720.
    Extended Real(int lowestExponent, int highestExponent) {
        const bool negative = Chance(2);
        if (Chance(6)) {
            const double shortValue =
                static_cast<double>(random_() % 721) / (Chance(3) ? 2.0 : 1.0);
            return Extended(negative ? -shortValue : shortValue);
        }
        if (Chance(40))
            return negative ? Extended(-1) : Extended(1);
        std::uniform_int_distribution<int> exponent(lowestExponent, highestExponent);
        const auto signAndExponent =
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent(random_) + kBias));
        // Setting bit 63, the explicit integer bit of the x87 format, makes the number normal. An
        // exponent e therefore gives a magnitude from 2^e up to, but not including, 2^(e+1).
        return ExtendedLayout::Make(signAndExponent, random_() | std::uint64_t{1} << 63);
    }
    // A zero imaginary part, of either sign.
    Extended Zero() { return Chance(2) ? -Extended(0) : Extended(0); }

private:
    bool Chance(unsigned oneIn) { return random_() % oneIn == 0; }
    std::mt19937_64 random_;
};

// The values are compared only when neither side faults. Comparing bits tells -0 from +0, which ==
// would treat as equal. A failed ASSERT_EQ leaves just this helper, so the caller's loop goes on
// with the next argument.
void ExpectSame(const ComplexOutcome& fast, const ComplexOutcome& plane) {
    ASSERT_EQ(fast.Fault, plane.Fault);
    if (fast.Fault != ComplexFault::None)
        return;
    EXPECT_EQ(BitsOf(fast.Value.Re), BitsOf(plane.Value.Re));
    EXPECT_EQ(BitsOf(fast.Value.Im), BitsOf(plane.Value.Im));
}

struct FunctionCase {
    ComplexFunction Function;
    AngleUnit Unit;
    int HighestExponent;  // large enough to reach the faults and the far periods
};

// Exponent 15 lets Exp reach arguments near 65536, far beyond the overflow at about 11356.
// Exponent 1 gives ArcSin, ArcCos and ArTanh magnitudes below 4, on both sides of their edge at 1.
constexpr FunctionCase kFunctions[] = {
    {ComplexFunction::Exp, AngleUnit::Radians, 15},
    {ComplexFunction::Ln, AngleUnit::Radians, 100},
    {ComplexFunction::Lg, AngleUnit::Radians, 100},
    {ComplexFunction::Sin, AngleUnit::Degrees, 70},
    {ComplexFunction::Cos, AngleUnit::Degrees, 70},
    {ComplexFunction::Tan, AngleUnit::Degrees, 70},
    {ComplexFunction::Sin, AngleUnit::Radians, 70},
    {ComplexFunction::Cos, AngleUnit::Radians, 70},
    {ComplexFunction::Tan, AngleUnit::Radians, 70},
    {ComplexFunction::ArcSin, AngleUnit::Degrees, 1},
    {ComplexFunction::ArcCos, AngleUnit::Degrees, 1},
    {ComplexFunction::ArcTan, AngleUnit::Degrees, 100},
    {ComplexFunction::ArcSin, AngleUnit::Radians, 1},
    {ComplexFunction::ArcCos, AngleUnit::Radians, 1},
    {ComplexFunction::ArcTan, AngleUnit::Radians, 100},
    {ComplexFunction::Sinh, AngleUnit::Radians, 15},
    {ComplexFunction::Cosh, AngleUnit::Radians, 15},
    {ComplexFunction::Tanh, AngleUnit::Radians, 8},
    {ComplexFunction::ArSinh, AngleUnit::Radians, 100},
    {ComplexFunction::ArCosh, AngleUnit::Radians, 100},
    {ComplexFunction::ArTanh, AngleUnit::Radians, 1},
};

TEST(RealAxisFunctions, EveryFunctionAgreesWithTheComplexPath) {
    Arguments arguments(kSeed);
    for (const FunctionCase& f : kFunctions) {
        for (int i = 0; i < kCasesPerFunction; ++i) {
            const Complex z{arguments.Real(-40, f.HighestExponent), arguments.Zero()};
            SCOPED_TRACE(::testing::Message()
                         << static_cast<int>(f.Function) << " in unit " << static_cast<int>(f.Unit)
                         << " of " << BitsOf(z.Re).signAndExponent << ":"
                         << BitsOf(z.Re).significand << " + j" << BitsOf(z.Im).signAndExponent);
            ExpectSame(Apply(f.Function, z, f.Unit), complex_plane::Apply(f.Function, z, f.Unit));
        }
    }
}

TEST(RealAxisFunctions, PowersAndRootsAgreeWithTheComplexPath) {
    Arguments arguments(kSeed + 1);
    for (int i = 0; i < 3 * kCasesPerFunction; ++i) {
        const Complex z{arguments.Real(-20, 20), arguments.Zero()};
        const Complex w{arguments.Real(-10, 8), arguments.Zero()};
        // The degree cycles through 2 to 10: i = 0 gives 2, i = 8 gives 10 and i = 9 gives 2
        // again.
        const auto n = static_cast<unsigned>(2 + i % 9);
        SCOPED_TRACE(::testing::Message()
                     << "z " << BitsOf(z.Re).signAndExponent << ":" << BitsOf(z.Re).significand
                     << " w " << BitsOf(w.Re).signAndExponent << ":" << BitsOf(w.Re).significand
                     << " n " << n);
        ExpectSame(Power(z, w), complex_plane::Power(z, w));
        ExpectSame(Root(z, n), complex_plane::Root(z, n));
    }
}

}  // namespace
}  // namespace phasomat
