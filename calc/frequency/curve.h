// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/expression/tape_sweep.h"

namespace phasomat::frequency {

using calc::Phasor;

// One point of the curve: the name's value and the shown line's outcome for it. A point whose
// line fails carries why, and the curve is broken there.
struct CurvePoint {
    Extended Parameter;
    bool Valid = false;
    Phasor Value;             // when Valid, completed
    std::string Problem;      // else: German, with the failing line
    double PhaseDegrees = 0;  // when Valid: continuous along the curve, not kept to ±180°
};

struct Curve {
    std::vector<CurvePoint> Points;
};

// The name set to each parameter as a real number, the line recalculated for each.
Curve SweepCurve(const calc::TapeSweep& sweep, const std::vector<Extended>& parameters);

// The shown line's outcome for one parameter, as a point without its unwrapped phase.
CurvePoint PointAt(const calc::TapeSweep& sweep, Extended parameter);

// Angles in (-180°, 180°] made continuous: each one the turn nearest the one before it that has
// a value, so a curve that passes ±180° goes on instead of jumping by a turn. None stays none.
std::vector<std::optional<double>> UnwrappedDegrees(const std::vector<std::optional<double>>& in);

// The curve's points with `extra` ones (markers found between them) merged in by their
// parameter: what is drawn, so that a narrow peak reaches its top.
std::vector<CurvePoint> DrawnPoints(const Curve& curve, const std::vector<CurvePoint>& extra);

// A run of failing points, from its first to its last parameter, with the first one's reason.
struct FailedStretch {
    Extended From;
    Extended To;
    std::string Problem;
};
std::vector<FailedStretch> FailedStretches(const Curve& curve);

}  // namespace phasomat::frequency
