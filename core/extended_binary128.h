// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/extended.h"

// A fast way to the correctly rounded functions: evaluated in binary128 (113 bits), a result
// decides its rounding to 64 bits unless it lies within the evaluation's error of a rounding
// tie. Each gives exactly what backend::mpfr80 gives, or nothing where it cannot be sure (also
// near the denormals and for zero, infinity and NaN), for MPFR to decide.
namespace phasomat::backend::binary128 {

std::optional<Extended> Sin(Extended x);  // only below 2^63
std::optional<Extended> Cos(Extended x);  // only below 2^63
std::optional<Extended> ArcTan(Extended x);
// The arc functions' values in degrees; arcsin and arccos only from -1 to 1.
std::optional<Extended> ArcSinInDegrees(Extended x);
std::optional<Extended> ArcCosInDegrees(Extended x);
std::optional<Extended> ArcTanInDegrees(Extended x);
// Both at once, for the price of little more than one; each as Sin and Cos give it.
struct SineAndCosine {
    std::optional<Extended> Sin;
    std::optional<Extended> Cos;
};
SineAndCosine SinCos(Extended x);

}  // namespace phasomat::backend::binary128
