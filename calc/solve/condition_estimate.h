// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "calc/solve/complex_system.h"

namespace phasomat::calc {

// The 1-norm condition number of A, |A| times |A^-1|, the inverse formed from the
// elimination's factors in double precision: only its order of magnitude matters, and the
// factors carry the smallness of a pivot that the 80-bit elimination found. Infinite when the
// inverse does not exist in doubles.
double ConditionNumber(const ComplexSystem& system, const Factors& factors);

// How many decimal digits of a solution are sure when the condition number is `condition`
// and each step rounds to the 80-bit format (2^-64): at most 19, at least 0.
int SureDigits(double condition);

// The first equation, counted from 0, that is a combination of the ones before it (up to the
// rounding of the numbers); the last equation when no single one stands out.
std::size_t DependentEquation(const ComplexSystem& system);

}  // namespace phasomat::calc
