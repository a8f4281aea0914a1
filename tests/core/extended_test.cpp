// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/fault.h"

namespace phasomat {
namespace {

constexpr Extended kMax = std::numeric_limits<Extended>::max();
constexpr Extended kMinNormal = std::numeric_limits<Extended>::min();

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
    const FaultCase cases[] = {
        {"0/0", [] { checked::Div(0, 0); }, "Fehler bei Fließkommaoperation"},
        {"sqrt(-1)", [] { checked::Sqrt(-1); }, "Fehler bei Fließkommaoperation"},
        {"log10(-1)", [] { checked::Log10(-1); }, "Fehler bei Fließkommaoperation"},
        {"1/0", [] { checked::Div(1, 0); }, "Fließkommadivision durch Null"},
        {"-1/-0", [] { checked::Div(-1, -0.0L); }, "Fließkommadivision durch Null"},
        {"log10(0)", [] { checked::Log10(0); }, "Fließkommadivision durch Null"},
        {"max+max", [] { checked::Add(kMax, kMax); }, "Überlauf bei Fließkommaoperation"},
        {"-max-max", [] { checked::Sub(-kMax, kMax); }, "Überlauf bei Fließkommaoperation"},
        {"max*2", [] { checked::Mul(kMax, 2); }, "Überlauf bei Fließkommaoperation"},
        {"max/0.5", [] { checked::Div(kMax, 0.5L); }, "Überlauf bei Fließkommaoperation"},
        {"trunc(2^31)", [] { checked::Trunc(2147483648.0L); }, "Integer-Überlauf"},
        {"trunc(-2^31-1)", [] { checked::Trunc(-2147483649.0L); }, "Integer-Überlauf"},
        {"int max+1", [] { checked::AddInt(2147483647, 1); }, "Integer-Überlauf"},
        {"int min-1", [] { checked::SubInt(-2147483647 - 1, 1); }, "Integer-Überlauf"},
        {"int 2^16*2^15", [] { checked::MulInt(65536, 32768); }, "Integer-Überlauf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaultMessageOf(c.operation), c.message) << c.name;
}

TEST(CheckedExtended, UnderflowDenormalsAndInexactResultsPassSilently) {
    const Extended denormal = kMinNormal / 1024;
    EXPECT_GT(checked::Mul(kMinNormal, 0.5L), 0);
    EXPECT_EQ(checked::Mul(kMinNormal, kMinNormal), 0);
    EXPECT_EQ(checked::Div(kMinNormal, kMax), 0);
    EXPECT_EQ(checked::Add(denormal, denormal), denormal * 2);
    EXPECT_EQ(checked::Div(1, 3), 1.0L / 3);
    EXPECT_EQ(checked::Add(kMax, 1), kMax);
    EXPECT_EQ(checked::Sqrt(denormal), std::sqrt(denormal));
    EXPECT_EQ(checked::Trunc(-2147483648.9L), -2147483647 - 1);
    EXPECT_EQ(checked::Trunc(2147483647.9L), 2147483647);
}

TEST(CheckedExtended, SineAndCosineAreZeroFromTwoToTheSixtyThird) {
    const Extended limit = std::ldexp(1.0L, 63);
    const Extended below = std::nextafter(limit, 0.0L);
    for (const Extended x : {limit, -limit, limit * 4, kMax}) {
        EXPECT_EQ(checked::Sin(x), 0) << static_cast<double>(x);
        EXPECT_EQ(checked::Cos(x), 0) << static_cast<double>(x);
    }
    EXPECT_EQ(checked::Sin(below), std::sin(below));
    EXPECT_EQ(checked::Cos(-below), std::cos(below));
}

}  // namespace
}  // namespace phasomat
