// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "calc/phasor/phasor_result.h"
#include "core/complex_functions.h"

namespace phasomat::calc {

// The complex functions on values, each made from its correctly rounded components. A pole or
// an overflow is a Fault whose message names the function as `spelling` gives it.
PhasorResult ApplyFunction(ComplexFunction function, const Phasor& z, AngleUnit unit,
                           std::string_view spelling);
// z^w as the principal value exp(w·ln z).
PhasorResult GeneralPower(const Phasor& z, const Phasor& w);
// The principal n-th root; n must be a whole number from 1 on.
PhasorResult NthRoot(const Phasor& z, const Phasor& n, std::string_view spelling);
// 20·lg|z|.
PhasorResult Decibels(const Phasor& z, std::string_view spelling);

}  // namespace phasomat::calc
