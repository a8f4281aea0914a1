// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// The display kinds of the radio group "Zahlendarstellungsart", in its order.
enum class DisplayKind { Normal, Engineering, Scientific };

// What every number text is written with.
struct NumberStyle {
    DisplayKind Kind = DisplayKind::Normal;
    std::string NormalFormat = "0.0#####";
    std::string DecimalSeparator = ",";
};

// The one rule by which every number is written: with NormalFormat, in engineering notation
// with five digits, or as "0.0000E+00".
std::string NumberText(const NumberStyle& style, Extended x);
// How the two numbers of each form are joined in every text of the program.
inline constexpr std::string_view kComponentJoint = " +j ";
inline constexpr std::string_view kExponentialJoint = " *e^j ";

// number + " +j " + number
std::string ComponentText(const NumberStyle& style, Extended re, Extended im);
// number + " *e^j " + number
std::string ExponentialText(const NumberStyle& style, Extended betrag, Extended phi);

std::string ComponentText(const NumberStyle& style, const Phasor& value);
std::string ExponentialText(const NumberStyle& style, const Phasor& value);

}  // namespace phasomat::calc
