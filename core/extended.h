// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>

namespace phasomat {

// All arithmetic of the calculator is done in the x87 80-bit extended format.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::is_iec559 &&
                  std::numeric_limits<Extended>::digits == 64 &&
                  std::numeric_limits<Extended>::max_exponent == 16384,
              "Extended must be the 80-bit format with a 64-bit significand");

// Checked operations: each raises its Fault at the operation that goes wrong (invalid,
// division by zero, overflow), so no NaN or infinity ever reaches a kept value or a text.
// Underflow, denormals and inexact results pass silently. Operands are always finite.
namespace checked {

Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
Extended Div(Extended a, Extended b);
Extended Sqrt(Extended x);
Extended ArcTan(Extended x);
Extended Sin(Extended x);  // 0 for |x| >= 2^63, as the x87 FSIN leaves such arguments
Extended Cos(Extended x);  // likewise
Extended Log10(Extended x);

// Truncation toward zero into a 32-bit signed integer.
std::int32_t Trunc(Extended x);
std::int32_t AddInt(std::int32_t a, std::int32_t b);
std::int32_t SubInt(std::int32_t a, std::int32_t b);
std::int32_t MulInt(std::int32_t a, std::int32_t b);

}  // namespace checked
}  // namespace phasomat
