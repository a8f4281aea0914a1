// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/diagram/layout.h"
#include "calc/frequency/markers.h"

namespace phasomat::frequency {

struct ParameterLabel {
    diagram::Point At;  // the curve's point it names
    diagram::Box Frame;
    std::string Text;
};

// The locus curve on the complex plane as plain numbers, on the phasor diagram's plane.
struct LocusScene : diagram::Plane {
    diagram::Size Window;
    double PixelsPerUnit = 0;
    int Shift = 0;  // values in units of 10^Shift
    diagram::RoundStep Step;
    std::string StepText;
    std::vector<std::vector<diagram::Point>> Segments;
    std::vector<ParameterLabel> Labels;
    // For the rising parameter: a triangle along the curve in the middle of its longest run.
    std::optional<diagram::Arrow> Direction;
    std::optional<diagram::Point> Current;  // the tape's own value
    std::vector<std::pair<MarkerKind, diagram::Point>> Markers;
    std::vector<diagram::Point> PointAt;  // of every valid point, else the origin
    std::optional<diagram::Point> Cursor;
};

struct LocusOptions {
    std::string Unit;
    std::string DecimalSeparator = ",";
    std::optional<Phasor> Current;
    std::optional<std::size_t> Cursor;
};

LocusScene LayOutLocus(const Curve& curve, const std::vector<Marker>& markers,
                       const LocusOptions& options, diagram::Size window,
                       const diagram::MeasureText& measure);

}  // namespace phasomat::frequency
