// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/extended_bits.h"
#include "core/fault.h"

namespace phasomat {
namespace {

// Pins down where the checked operations raise a Fault and where they return a result. One table
// runs each faulting operation through FaultMessageOf and compares the message; the other tests
// compare results by value, or by BitsOf where the exact encoding matters, for underflow,
// rounding, truncation and large angles.
const Extended kMax = std::numeric_limits<Extended>::max();
const Extended kMinNormal = std::numeric_limits<Extended>::min();

// Runs the operation and turns its outcome into text, so that a missing fault shows up as a
// mismatch against the expected message. Exceptions other than Fault pass through to the test.
std::string FaultMessageOf(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const Fault& fault) {
        return fault.what();
    }
    return "no fault";
}

struct FaultCase {
    const char* name;
    std::function<void()> operation;
    const char* message;
};

TEST(CheckedExtended, RaisesEachFaultAtTheOperationThatCausesIt) {
    // The lambdas delay each operation until FaultMessageOf calls it inside its try block.
    const FaultCase cases[] = {
        {"0/0", [] { checked::Div(0, 0); }, "Fehler bei Fließkommaoperation"},
        {"sqrt(-1)", [] { checked::Sqrt(-1); }, "Fehler bei Fließkommaoperation"},
        {"log10(-1)", [] { checked::Log10(-1); }, "Fehler bei Fließkommaoperation"},
        {"1/0", [] { checked::Div(1, 0); }, "Fließkommadivision durch Null"},
        {"-1/-0", [] { checked::Div(-1, -0.0_x); }, "Fließkommadivision durch Null"},
        {"log10(0)", [] { checked::Log10(0); }, "Fließkommadivision durch Null"},
        {"max+max", [] { checked::Add(kMax, kMax); }, "Überlauf bei Fließkommaoperation"},
        {"-max-max", [] { checked::Sub(-kMax, kMax); }, "Überlauf bei Fließkommaoperation"},
        {"max*2", [] { checked::Mul(kMax, 2); }, "Überlauf bei Fließkommaoperation"},
        {"max/0.5", [] { checked::Div(kMax, 0.5_x); }, "Überlauf bei Fließkommaoperation"},
        {"trunc(2^31)", [] { checked::Trunc(2147483648.0_x); }, "Integer-Überlauf"},
        {"trunc(-2^31-1)", [] { checked::Trunc(-2147483649.0_x); }, "Integer-Überlauf"},
        {"int max+1", [] { checked::AddInt(2147483647, 1); }, "Integer-Überlauf"},
        {"int min-1", [] { checked::SubInt(-2147483647 - 1, 1); }, "Integer-Überlauf"},
        {"int 2^16*2^15", [] { checked::MulInt(65536, 32768); }, "Integer-Überlauf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaultMessageOf(c.operation), c.message) << c.name;
}

TEST(CheckedExtended, UnderflowDenormalsAndInexactResultsPassSilently) {
    const Extended denormal = checked::Div(kMinNormal, 1024);  // 2^-16392
    // Denormals count in steps of 2^-16445, so 2^-16392 is 2^53 steps.
    EXPECT_EQ(BitsOf(denormal), (ExtendedBits{0x0000, std::uint64_t{1} << 53}));
    EXPECT_GT(checked::Mul(kMinNormal, 0.5), 0);
    EXPECT_EQ(checked::Mul(kMinNormal, kMinNormal), 0);
    EXPECT_EQ(checked::Div(kMinNormal, kMax), 0);
    EXPECT_EQ(BitsOf(checked::Add(denormal, denormal)),
              (ExtendedBits{0x0000, std::uint64_t{1} << 54}));
    // 1/3 is 1.0101... × 2^-2 in binary, hence exponent 0x3ffd; rounding to nearest turns the last
    // hex digit from a to b.
    EXPECT_EQ(BitsOf(checked::Div(1, 3)), (ExtendedBits{0x3ffd, 0xaaaaaaaaaaaaaaab}));
    // Neighbours of kMax lie 2^1320 × 2^15000 apart, so adding 1 rounds back to kMax without
    // overflow.
    EXPECT_EQ(checked::Add(kMax, 1), kMax);
    EXPECT_EQ(BitsOf(checked::Sqrt(denormal)),
              (ExtendedBits{0x3fff - 8196, std::uint64_t{1} << 63}));
    // The fraction is dropped before the range counts, so values less than 1 beyond either int
    // limit still fit.
    EXPECT_EQ(checked::Trunc(-2147483648.9_x), -2147483647 - 1);
    EXPECT_EQ(checked::Trunc(2147483647.9_x), 2147483647);
    EXPECT_EQ(checked::Trunc(-0.9_x), 0);
    EXPECT_EQ(checked::Trunc(kMinNormal), 0);
}

TEST(CheckedExtended, SineAndCosineAreZeroFromTwoToTheSixtyThird) {
    const Extended limit = *FromBits({0x3fff + 63, std::uint64_t{1} << 63});
    // The largest Extended under the limit, which shows that the cut starts exactly at 2^63.
    const Extended below = *FromBits({0x3fff + 62, ~std::uint64_t{0}});  // 2^63 - 1
    for (const Extended x : {limit, -limit, checked::Mul(limit, 4), kMax}) {
        EXPECT_EQ(checked::Sin(x), 0) << x;
        EXPECT_EQ(checked::Cos(x), 0) << x;
    }
    EXPECT_NE(checked::Sin(below), 0);
    EXPECT_NE(checked::Cos(-below), 0);
}

}  // namespace
}  // namespace phasomat
