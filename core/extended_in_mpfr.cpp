// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended_in_mpfr.h"

#include <cstdint>

namespace phasomat {
namespace {

// Carries values between the 80-bit format and MPFR as an integer significand times a power of
// two, Stored undoing Load for finite canonical values.
constexpr int kBias = 16383;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentMask = 0x7fff;

}  // namespace

void Load(mpfr_ptr out, Extended x) {
    const std::uint16_t signAndExponent = ExtendedLayout::SignAndExponent(x);
    const std::uint64_t significand = ExtendedLayout::Significand(x);
    const bool negative = (signAndExponent & kSignBit) != 0;
    const int biased = signAndExponent & kExponentMask;
    if (significand == 0) {
        mpfr_set_zero(out, negative ? -1 : 1);
        return;
    }
    // The significand counts units of 2^(biased - 16383 - 63), so 1.0 is 2^63 times 2^-63.
    // Denormals share the exponent of field 1.
    mpfr_set_uj_2exp(out, significand, (biased == 0 ? 1 : biased) - kBias - 63, MPFR_RNDN);
    if (negative)
        mpfr_neg(out, out, MPFR_RNDN);
}

Extended Stored(mpfr_srcptr x) {
    const std::uint16_t sign = mpfr_signbit(x) ? kSignBit : 0;
    if (mpfr_zero_p(x))
        return ExtendedLayout::Make(sign, 0);
    const mpfr_exp_t exponent = mpfr_get_exp(x);
    mpfr_t scaled;
    mpfr_init2(scaled, 64);
    // Scales |x| to an integer from 2^63 up to below 2^64, its top bit being the explicit leading
    // bit.
    mpfr_mul_2si(scaled, x, 64 - exponent, MPFR_RNDN);
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    const std::uint64_t significand = mpfr_get_uj(scaled, MPFR_RNDN);
    mpfr_clear(scaled);
    if (exponent >= kMpfrNormalFrom)
        return ExtendedLayout::Make(sign | static_cast<std::uint16_t>(exponent + kBias - 1),
                                    significand);
    // Drops only zero bits while x fits the format: 2^-16445 has exponent -16444, so 2^63 moves
    // down 63 places to 1.
    return ExtendedLayout::Make(sign, significand >> (kMpfrNormalFrom - exponent));
}

}  // namespace phasomat
