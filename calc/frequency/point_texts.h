// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/frequency/markers.h"
#include "calc/phasor/number_style.h"

namespace phasomat::frequency {

// A point as the window writes it: "f = 1591,549431: 0,5 +j -0,5 = 0,707107 *e^j -45,0", the
// numbers as the result fields write them; a failing point with why.
std::string PointText(const calc::NumberStyle& style, std::string_view name,
                      const CurvePoint& point);

// The same in words, for the screen reader.
std::string SpokenPoint(const calc::NumberStyle& style, std::string_view name,
                        const CurvePoint& point);

// "−3 dB", "Phase 0° (Resonanz)", "Betragsmaximum", "Betragsminimum".
std::string MarkerName(MarkerKind kind);

// The tape line that keeps a marker's parameter under a new name, such as
// "f_3dB = 1,59154943091895335768E+03", the name free among `taken`, the digits all there.
std::string MarkerLine(const Marker& marker, std::string_view name,
                       const std::vector<std::string>& taken, std::string_view decimalSeparator);

}  // namespace phasomat::frequency
