// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "calc/frequency/curve.h"

namespace phasomat::frequency {

// The points of a curve as CSV, as the memory list is exported: the header
// <name>;Re;Im;Betrag;Phi;dB;Fehler, then one row a point with 21 significant digits, enough to
// read each back exactly; a failing point has its parameter and why it fails only.
std::string PointsCsv(const Curve& curve, std::string_view name, std::string_view decimalSeparator);

}  // namespace phasomat::frequency
