// SPDX-License-Identifier: GPL-3.0-or-later
// The tape shows a line's echo only where it tells more than the input.
#include <gtest/gtest.h>

#include "calc/expression/echo_difference.h"

namespace phasomat::calc {
namespace {

struct EchoCase {
    const char* Input;
    const char* Echo;
    bool TellsMore;
};

constexpr EchoCase kCases[] = {
    {"U = 230∠0", "U = 230∠0°", false},
    {"5<30", "5∠30°", false},
    {"2 || 2", "2 ∥ 2", false},
    {"3 − 1·2", "3 - 1 * 2", false},
    {"3+j4", "3 + j4", false},
    {"2 + 2 || 2", "2 + (2 ∥ 2)", true},
    {"2*3+4", "(2 * 3) + 4", true},
    {"2 e^(j90°)", "2∠90°", true},
    {"j(2+3)", "j * (2 + 3)", true},
    {"Z= 3 +j 4 = 5 *e^j 53   //...Last", "Z= 3 + j4 = 5∠53°", true},
    {"(2+3", "", false},  // a refused line has no echo
};

TEST(EchoTellsMore, OnlyGroupingAndOtherFormsCount) {
    for (const EchoCase& c : kCases) {
        SCOPED_TRACE(c.Input);
        EXPECT_EQ(EchoTellsMore(c.Input, c.Echo), c.TellsMore);
    }
}

}  // namespace
}  // namespace phasomat::calc
