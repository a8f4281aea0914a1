// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/phasor/number_style.h"
#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// How the tape writes its results. Unlike the window's fields, which keep their patterns, a
// tape line keeps at least seven significant digits in every display kind:
// - Normal: the window's "0.0#####" from 0,001 to below 10^6 (more decimals below 1, so that
//   0,001234568 keeps its digits); beyond that an SI prefix the grammar reads back ("1,5µ",
//   "22,1µ", "4,7M", p to T), and scientific form outside the prefixes ("1,5E-15").
// - Ingenieur: the engineering form with seven digits, "12,34568E+03".
// - Wissenschaftlich: "1,234568E+04".
// The style's NormalFormat is the window's and is not read here.
std::string TapeNumberText(const NumberStyle& style, Extended x);

// The imaginary part's sign is the joint's: "3,298948 −j 2,071739" with U+2212, never
// "+j -2,071739", which is easily misread.
std::string TapeComponentText(const NumberStyle& style, const Phasor& value);
// Magnitude and the angle as given, "5,0 *e^j -30,0".
std::string TapeExponentialText(const NumberStyle& style, Extended betrag, Extended angle);

// The value with all its digits, 21 significant ones that read back bit for bit, in the
// window's joint that the paste into an input group and the tape's grammar both read:
// "3,29894788105418950700E+00 +j -2,07173900000000000000E+00".
std::string AllDigitsComponentText(const Phasor& value, std::string_view decimalSeparator);
std::string AllDigitsExponentialText(Extended betrag, Extended angle,
                                     std::string_view decimalSeparator);

}  // namespace phasomat::calc
