// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_binary128.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

// binary128 is long double where the ABI makes it so (ARM64 Linux), and GCC's and Clang's
// __float128 with libquadmath on x86-64.
#if LDBL_MANT_DIG == 113
namespace {
using Binary128 = long double;
Binary128 SinOf(Binary128 x) {
    return sinl(x);
}
Binary128 CosOf(Binary128 x) {
    return cosl(x);
}
Binary128 ArcTanOf(Binary128 x) {
    return atanl(x);
}
Binary128 ArcSinOf(Binary128 x) {
    return asinl(x);
}
Binary128 ArcCosOf(Binary128 x) {
    return acosl(x);
}
void SinCosOf(Binary128 x, Binary128* sine, Binary128* cosine) {
    sincosl(x, sine, cosine);
}
}  // namespace
#elif defined(__SIZEOF_FLOAT128__)
// libquadmath's own; its header lies in GCC's private include directory, where Clang does not
// look.
extern "C" {
__float128 sinq(__float128 x);
__float128 cosq(__float128 x);
__float128 atanq(__float128 x);
__float128 asinq(__float128 x);
__float128 acosq(__float128 x);
void sincosq(__float128 x, __float128* sine, __float128* cosine);
}
namespace {
using Binary128 = __float128;
Binary128 SinOf(Binary128 x) {
    return sinq(x);
}
Binary128 CosOf(Binary128 x) {
    return cosq(x);
}
Binary128 ArcTanOf(Binary128 x) {
    return atanq(x);
}
Binary128 ArcSinOf(Binary128 x) {
    return asinq(x);
}
Binary128 ArcCosOf(Binary128 x) {
    return acosq(x);
}
void SinCosOf(Binary128 x, Binary128* sine, Binary128* cosine) {
    sincosq(x, sine, cosine);
}
}  // namespace
#else
#error "no binary128 floating-point type"
#endif

namespace phasomat::backend::binary128 {
namespace {

static_assert(std::endian::native == std::endian::little);

// binary128 in memory: the low 64 bits of the fraction, then the sign, the 15-bit exponent
// (the same bias as the 80-bit format) and the fraction's upper 48 bits.
struct Halves {
    std::uint64_t low;
    std::uint64_t high;
};
static_assert(sizeof(Binary128) == sizeof(Halves));

// 180/π rounded to binary128, as MPFR gives it; no literal suffix means binary128 everywhere.
constexpr Binary128 kDegreesPerRadian =
    std::bit_cast<Binary128>(Halves{0x7b86'152e'a6fe'81a5, 0x4004'ca5d'c1a6'3c1f});

constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr int kBias = 16383;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
// Arguments and results from 2^-16300 up: far from the denormals of both formats, whose
// coarser rounding is left to MPFR.
constexpr int kLowestExponent = kBias - 16300;
// The 49 of the 113 bits that rounding to 64 drops, and the tie among them.
constexpr int kDroppedBits = 49;
constexpr std::uint64_t kDroppedMask = (std::uint64_t{1} << kDroppedBits) - 1;
constexpr std::uint64_t kTie = std::uint64_t{1} << (kDroppedBits - 1);
// The libraries document errors of 1 to 2 units in the 113th bit; the bound assumed here is
// a relative 2^-100, which leaves 13 bits to spare.
constexpr int kErrorBits = 100;

// Exact: every normal 80-bit value has a binary128 twin. The significand's 63 bits after the
// leading one fill the fraction's upper 48 bits and the top 15 of its lower half.
Binary128 Widened(Extended x) {
    const std::uint64_t significand = ExtendedLayout::Significand(x);
    const std::uint64_t signAndExponent = ExtendedLayout::SignAndExponent(x);
    return std::bit_cast<Binary128>(Halves{
        significand << kDroppedBits, signAndExponent << 48 | (significand & ~kLeadingBit) >> 15});
}

// q rounded to 64 bits, provided that every value within q's relative 2^-100 rounds alike.
std::optional<Extended> Narrowed(Binary128 q) {
    const Halves bits = std::bit_cast<Halves>(q);
    const auto signAndExponent = static_cast<std::uint16_t>(bits.high >> 48);
    const int exponent = signAndExponent & kExponentMask;
    // Below 0x7ffe rounding up cannot overflow; the functions' results are below 181 anyway.
    if (exponent < kLowestExponent || exponent >= kExponentMask - 1)
        return std::nullopt;
    // The 113-bit significand 1.f as kept bits and dropped bits; the error bound is in units
    // of the last of the 113 bits, rounded up: q * 2^-100 < 2^(113 - 100) such units.
    const std::uint64_t upper =
        (std::uint64_t{1} << 48) | (bits.high & ((std::uint64_t{1} << 48) - 1));
    std::uint64_t kept = upper << 15 | bits.low >> kDroppedBits;
    const std::uint64_t dropped = bits.low & kDroppedMask;
    const std::uint64_t error = (upper >> (kErrorBits - 64)) + 1;
    // The tie on the other side of the kept bits is 2^47 units away or more (2^47 where the
    // spacing halves below a power of two), beyond any error; only the dropped bits' tie counts.
    // Accepted only if q - error and q + error lie strictly on the same side of it.
    const std::uint64_t fromTie = dropped > kTie ? dropped - kTie : kTie - dropped;
    if (fromTie <= error)
        return std::nullopt;
    std::uint16_t rounded = signAndExponent;
    if (dropped > kTie && ++kept == 0) {
        kept = kLeadingBit;
        ++rounded;
    }
    return ExtendedLayout::Make(rounded, kept);
}

bool InRange(Extended x, int highestExponent) {
    const int exponent = ExtendedLayout::SignAndExponent(x) & kExponentMask;
    return exponent >= kLowestExponent && exponent <= highestExponent;
}

template <Binary128 (*function)(Binary128)>
std::optional<Extended> Evaluated(Extended x, int highestExponent) {
    if (!InRange(x, highestExponent))
        return std::nullopt;
    return Narrowed(function(Widened(x)));
}

// The angle in radians times the constant, both rounded: two more units in the 113th bit at
// most, well inside the assumed error.
template <Binary128 (*function)(Binary128)>
Binary128 InDegrees(Binary128 x) {
    return function(x) * kDegreesPerRadian;
}

// Sine and cosine give way to 0 from 2^63 on, before they get here.
constexpr int kTrigExponents = kBias + 62;

}  // namespace

std::optional<Extended> Sin(Extended x) {
    return Evaluated<SinOf>(x, kTrigExponents);
}
std::optional<Extended> Cos(Extended x) {
    return Evaluated<CosOf>(x, kTrigExponents);
}
SineAndCosine SinCos(Extended x) {
    if (!InRange(x, kTrigExponents))
        return {};
    Binary128 sine = 0;
    Binary128 cosine = 0;
    SinCosOf(Widened(x), &sine, &cosine);
    return {Narrowed(sine), Narrowed(cosine)};
}
std::optional<Extended> ArcTan(Extended x) {
    return Evaluated<ArcTanOf>(x, kExponentMask - 1);
}
std::optional<Extended> ArcSinInDegrees(Extended x) {
    return Evaluated<InDegrees<ArcSinOf>>(x, kBias);
}
std::optional<Extended> ArcCosInDegrees(Extended x) {
    return Evaluated<InDegrees<ArcCosOf>>(x, kBias);
}
std::optional<Extended> ArcTanInDegrees(Extended x) {
    return Evaluated<InDegrees<ArcTanOf>>(x, kExponentMask - 1);
}

}  // namespace phasomat::backend::binary128
