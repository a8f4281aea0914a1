// SPDX-License-Identifier: GPL-3.0-or-later
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include <gmp.h>
#include <mpfr.h>

#include "core/extended_backend.h"

namespace phasomat::backend::mpfr80 {
namespace {

static_assert(GMP_NUMB_BITS == 64, "one limb holds the 64-bit significand");

constexpr mpfr_prec_t kPrecision = 64;
// MPFR writes a number as 0.1xxx times 2^e. The format's smallest denormal is 2^-16445 and its
// largest value lies just below 2^16384; other range limits would round differently.
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr mpfr_exp_t kMaxExponent = 16384;
// The exponent of the smallest normal value, 2^-16382.
constexpr mpfr_exp_t kNormalFrom = -16381;
constexpr std::uint16_t kSignBit = 0x8000;
constexpr std::uint16_t kExponentMask = 0x7fff;
constexpr std::uint64_t kLeadingBit = std::uint64_t{1} << 63;
// The x87's default NaN ("indefinite"), so that both back ends give the same bits here too.
constexpr Extended kNaN = ExtendedLayout::Make(0xffff, 0xc000000000000000);

// MPFR keeps its exponent range per thread; the format's range holds for the duration of one
// operation and the caller's is given back afterwards.
class FormatRange {
public:
    FormatRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(kMinExponent);
        mpfr_set_emax(kMaxExponent);
    }
    ~FormatRange() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    FormatRange(const FormatRange&) = delete;
    FormatRange& operator=(const FormatRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

// An Extended seen as an MPFR number of 64 bits, on the stack and without allocation.
class Operand {
public:
    explicit Operand(Extended x) {
        const std::uint16_t signAndExponent = ExtendedLayout::SignAndExponent(x);
        const std::uint64_t significand = ExtendedLayout::Significand(x);
        const int sign = (signAndExponent & kSignBit) != 0 ? -1 : 1;
        const int biased = signAndExponent & kExponentMask;
        int kind = MPFR_REGULAR_KIND;
        mpfr_exp_t exponent = 0;
        if (biased == kExponentMask) {
            kind = (significand << 1) == 0 ? MPFR_INF_KIND : MPFR_NAN_KIND;
        } else if (significand == 0) {
            kind = MPFR_ZERO_KIND;
        } else {
            // A denormal has the exponent of the smallest normal but no leading bit.
            const int shift = std::countl_zero(significand);
            limb_ = significand << shift;
            exponent = (biased == 0 ? 1 : biased) - 16382 - shift;
        }
        mpfr_custom_init(&limb_, kPrecision);
        mpfr_custom_init_set(value_, kind == MPFR_NAN_KIND ? kind : sign * kind, exponent,
                             kPrecision, &limb_);
    }
    Operand(const Operand&) = delete;
    Operand& operator=(const Operand&) = delete;

    mpfr_ptr get() { return value_; }

protected:
    mp_limb_t limb_ = 0;
    mpfr_t value_;
};

// Where an operation writes its result, rounded to 64 bits in the format's range.
class Result : public Operand {
public:
    Result() : Operand(Extended()) {}

    // The result as it stands, if it lies a binade or more inside the format's normal range:
    // there the format's exponent range could neither overflow nor round it differently.
    std::optional<Extended> ClearlyNormal() const {
        if (!mpfr_regular_p(value_))
            return std::nullopt;
        const mpfr_exp_t exponent = mpfr_get_exp(value_);
        if (exponent <= kNormalFrom || exponent >= kMaxExponent)
            return std::nullopt;
        return ToExtended();
    }

    // The second rounding to the fewer bits of a denormal; the ternary value of the first
    // rounding keeps the two from rounding twice.
    Extended Rounded(int ternary) {
        mpfr_subnormalize(value_, ternary, MPFR_RNDN);
        return ToExtended();
    }

private:
    Extended ToExtended() const {
        if (mpfr_nan_p(value_))
            return kNaN;
        const std::uint16_t sign = mpfr_signbit(value_) ? kSignBit : 0;
        if (mpfr_inf_p(value_))
            return ExtendedLayout::Make(sign | kExponentMask, kLeadingBit);
        if (mpfr_zero_p(value_))
            return ExtendedLayout::Make(sign, 0);
        const mpfr_exp_t exponent = mpfr_get_exp(value_);
        const std::uint64_t significand =
            *static_cast<const mp_limb_t*>(mpfr_custom_get_significand(value_));
        if (exponent >= kNormalFrom)
            return ExtendedLayout::Make(sign | static_cast<std::uint16_t>(exponent + 16382),
                                        significand);
        return ExtendedLayout::Make(sign, significand >> (kNormalFrom - exponent));
    }
};

// `compute` writes into a Result and gives MPFR's ternary value. Computed first in the caller's
// exponent range, which is MPFR's wide default: a result clearly inside the normal range is
// final, and only the others are computed again in the format's range. Setting that range
// and giving the caller's back touches MPFR's per-thread state four times, which costs more
// than an addition.
template <typename Compute>
Extended InFormat(Compute&& compute) {
    {
        Result result;
        compute(result);
        if (const std::optional<Extended> normal = result.ClearlyNormal())
            return *normal;
    }
    const FormatRange range;
    Result result;
    return result.Rounded(compute(result));
}

template <typename Operation>
Extended Unary(Operation operation, Extended x) {
    Operand operand(x);
    return InFormat(
        [&](Result& result) { return operation(result.get(), operand.get(), MPFR_RNDN); });
}

template <typename Operation>
Extended Binary(Operation operation, Extended a, Extended b) {
    Operand left(a);
    Operand right(b);
    return InFormat([&](Result& result) {
        return operation(result.get(), left.get(), right.get(), MPFR_RNDN);
    });
}

}  // namespace

Extended Add(Extended a, Extended b) {
    return Binary(mpfr_add, a, b);
}
Extended Sub(Extended a, Extended b) {
    return Binary(mpfr_sub, a, b);
}
Extended Mul(Extended a, Extended b) {
    return Binary(mpfr_mul, a, b);
}
Extended Div(Extended a, Extended b) {
    return Binary(mpfr_div, a, b);
}
Extended Sqrt(Extended x) {
    return Unary(mpfr_sqrt, x);
}

Extended Sin(Extended x) {
    return Unary(mpfr_sin, x);
}
Extended Cos(Extended x) {
    return Unary(mpfr_cos, x);
}
Extended ArcTan(Extended x) {
    return Unary(mpfr_atan, x);
}
Extended Log10(Extended x) {
    return Unary(mpfr_log10, x);
}

Extended FromDecimal(const std::string& text) {
    return InFormat([&](Result& result) {
        return mpfr_strtofr(result.get(), text.c_str(), nullptr, 10, MPFR_RNDN);
    });
}

// mpfr_get_str gives the rounded digits alone, much faster than MPFR's printf; the layout of
// printf's "%e" is put around them here.
std::string ToDecimal(Extended x, int decimals) {
    Operand operand(x);
    std::string text = mpfr_signbit(operand.get()) ? "-" : "";
    std::string digits(decimals + 1, '0');
    mpfr_exp_t exponent = 1;  // MPFR's digits stand for 0.ddd times 10^exponent
    if (!mpfr_zero_p(operand.get())) {
        std::string buffer(decimals + 3, '\0');  // room for a sign and the terminating zero
        mpfr_get_str(buffer.data(), &exponent, 10, digits.size(), operand.get(), MPFR_RNDN);
        digits = buffer.substr(buffer[0] == '-' ? 1 : 0, digits.size());
    }
    text += digits[0];
    if (decimals > 0)
        text.append(".").append(digits, 1);
    const long long printed = exponent - 1;
    const std::string magnitude = std::to_string(printed < 0 ? -printed : printed);
    text.append(printed < 0 ? "e-" : "e+");
    if (magnitude.size() < 2)
        text += '0';
    return text + magnitude;
}

}  // namespace phasomat::backend::mpfr80
