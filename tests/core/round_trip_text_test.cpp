// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/round_trip_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/extended_bits.h"
#include "core/str_to_zahl.h"

namespace phasomat {
namespace {

using Limits = std::numeric_limits<Extended>;

// RoundTripText is checked in two ways: against exact texts for a few telling values, and by
// reading its output back through StrToZahl for edge values and random bit patterns. The second
// check covers writer and reader together, so a failure there can come from either one. The exact
// texts show which side has changed.
TEST(RoundTripText, WritesSignTwentyOneDigitsAndTheExponent) {
    const struct {
        Extended value;
        const char* separator;
        const char* text;
    } cases[] = {
        {10, ",", "1,00000000000000000000E+01"},
        {-0.25_x, ".", "-2.50000000000000000000E-01"},
        {0, ",", "0,00000000000000000000E+00"},
        {-0.0_x, ",", "-0,00000000000000000000E+00"},
        {checked::Div(1, 3), ",", "3,33333333333333333342E-01"},
        {Limits::max(), ".", "1.18973149535723176502E+4932"},
        {Limits::denorm_min(), ".", "3.64519953188247460253E-4951"},
    };
    // Zero keeps its sign here, which the bit comparison of the second test also needs. One third
    // shows the digits of the stored binary value: they end in 342 and not in 333.
    for (const auto& c : cases) {
        EXPECT_EQ(RoundTripText(c.value, c.separator), c.text);
    }
}

// Every value the format can hold, read back by StrToZahl, is the same value to the bit: the
// edges of the range, and seeded random patterns across all exponents.
TEST(RoundTripText, StrToZahlReadsBackEveryBit) {
    // Besides both zeros and the limits, the list holds the largest denormal (min minus
    // denorm_min) and the two neighbours of 1, where an error in the last bit shows.
    std::vector<Extended> values = {0,
                                    -0.0_x,
                                    Limits::max(),
                                    -Limits::max(),
                                    Limits::min(),
                                    Limits::denorm_min(),
                                    checked::Sub(Limits::min(), Limits::denorm_min()),
                                    checked::Add(1, Limits::epsilon()),
                                    checked::Sub(1, checked::Div(Limits::epsilon(), 2))};
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20261216);
    for (int i = 0; i < 20'000; ++i) {
        // The remainder runs from 0 to 0x7ffe and so leaves out 0x7fff, the exponent of infinities
        // and NaNs.
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7fff);
        // This format stores the leading significand bit explicitly: it must be clear for exponent
        // 0 and set for the others. FromBits is dereferenced below without a test, so the pattern
        // has to be a valid one.
        const std::uint64_t significand =
            exponent == 0 ? random() >> 1 : random() | std::uint64_t{1} << 63;
        const auto sign = static_cast<std::uint16_t>(random() % 2 << 15);
        values.push_back(*FromBits({static_cast<std::uint16_t>(sign | exponent), significand}));
    }
    for (const Extended value : values) {
        for (const char* separator : {",", "."}) {
            const std::string text = RoundTripText(value, separator);
            // Starting at 1 keeps a call that leaves the variable untouched from passing for a
            // zero that was read.
            Extended back = 1;
            ASSERT_TRUE(StrToZahl(text, back)) << text;
            // Comparing bits also tells -0 from 0, which == would treat as equal.
            ASSERT_EQ(BitsOf(back), BitsOf(value)) << text;
        }
    }
}

}  // namespace
}  // namespace phasomat
