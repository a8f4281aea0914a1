// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/extended_backend.h"

namespace phasomat::backend::x87 {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "this back end needs long double to be the x87 80-bit format");

// In memory the x87 format is the significand followed by the sign and the exponent.
long double Native(Extended x) {
    const std::uint64_t significand = ExtendedLayout::Significand(x);
    const std::uint16_t signAndExponent = ExtendedLayout::SignAndExponent(x);
    long double native = 0;
    std::memcpy(&native, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char*>(&native) + sizeof significand, &signAndExponent,
                sizeof signAndExponent);
    return native;
}

Extended FromNative(long double native) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &native, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&native) + sizeof significand,
                sizeof signAndExponent);
    return ExtendedLayout::Make(signAndExponent, significand);
}

}  // namespace

Extended Add(Extended a, Extended b) {
    return FromNative(Native(a) + Native(b));
}
Extended Sub(Extended a, Extended b) {
    return FromNative(Native(a) - Native(b));
}
Extended Mul(Extended a, Extended b) {
    return FromNative(Native(a) * Native(b));
}
Extended Div(Extended a, Extended b) {
    return FromNative(Native(a) / Native(b));
}
Extended Sqrt(Extended x) {
    return FromNative(std::sqrt(Native(x)));
}

// glibc converts exactly in both directions; without a point the locale plays no part.
Extended FromDecimal(const std::string& text) {
    return FromNative(std::strtold(text.c_str(), nullptr));
}

std::string ToDecimal(Extended x, int decimals) {
    // Sign, digit, point, the decimals and an exponent of up to four digits: one call.
    std::string text(decimals + 16, '\0');
    text.resize(std::snprintf(text.data(), text.size(), "%.*Le", decimals, Native(x)));
    return text;
}

}  // namespace phasomat::backend::x87
