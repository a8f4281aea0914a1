// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "calc/frequency/curve.h"

namespace phasomat::frequency {

// Two neighbouring values of the Extended format between which a sign changes.
struct Bracket {
    Extended Low;
    Extended High;
};

// Halves [low, high] until no Extended lies between the ends; `sign` (-1, 0 or 1) differs at
// the ends. A middle where `sign` gives 0 is kept as both ends.
Bracket Bisect(Extended low, Extended high, const std::function<int(Extended)>& sign);

enum class MarkerKind { MinusThreeDecibels, PhaseZero, MagnitudeMaximum, MagnitudeMinimum };

// What −3 dB is measured from: the magnitude's maximum, or the value at one end of the range.
enum class DecibelReference { Maximum, RangeStart, RangeEnd };

struct Marker {
    MarkerKind Kind = MarkerKind::MinusThreeDecibels;
    CurvePoint At;
};

// Where the curve has them: the points where the magnitude is the reference over √2 (−3,01 dB),
// where the phase crosses zero, and the magnitude's maxima and minima between the ends, each
// found between the neighbouring points of the curve to the last bit of the parameter. The
// maximum as a reference takes in the value at 0 where the line has one, since a low-pass's
// pass band reaches down to it below any logarithmic range. In rising order of the parameter.
std::vector<Marker> FindMarkers(const calc::TapeSweep& sweep, const Curve& curve,
                                DecibelReference reference);

}  // namespace phasomat::frequency
