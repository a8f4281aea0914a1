// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/diagram/layout.h"
#include "calc/frequency/markers.h"
#include "calc/frequency/sweep_range.h"

namespace phasomat::frequency {

using diagram::Box;
using diagram::MeasureText;
using diagram::Point;
using diagram::Size;

enum class MagnitudeScale { Decibels, Linear };

// A tick at a pixel of its axis; one without text is drawn short and unlabelled.
struct AxisMark {
    double Pixel = 0;
    std::string Text;
};

// One of the two graphs: its frame, the curve broken where the line fails, the ticks of its
// vertical axis and what it shows.
struct Graph {
    Box Area;
    std::vector<std::vector<Point>> Segments;
    std::vector<AxisMark> Marks;
    std::string Title;
};

struct MarkerPlace {
    MarkerKind Kind = MarkerKind::MinusThreeDecibels;
    Point OnMagnitude;
    Point OnPhase;
};

// The Bode diagram as plain numbers: magnitude above, phase below, the parameter's axis shared.
struct BodeScene {
    Size Window;
    Graph Magnitude;
    Graph Phase;
    std::vector<AxisMark> ParameterMarks;  // x pixels; labelled under the phase graph
    std::string ParameterTitle;
    std::vector<MarkerPlace> Markers;
    std::vector<double> FailedAt;  // x pixels of failing points
    std::vector<double> PointX;    // of every point of the curve
    std::optional<MarkerPlace> Cursor;
};

struct BodeOptions {
    SweepScale Scale = SweepScale::Logarithmic;
    MagnitudeScale Magnitude = MagnitudeScale::Decibels;
    std::string Name;  // the swept name, for the axis
    std::string Unit;  // of the parameter, "Hz" for f
    std::string DecimalSeparator = ",";
    std::optional<std::size_t> Cursor;  // a point of the curve
};

// 20 lg |z|, none for 0; the magnitude's whole exponent range fits, unlike a double's.
std::optional<double> DecibelsOf(Extended magnitude);

BodeScene LayOutBode(const Curve& curve, const std::vector<Marker>& markers,
                     const BodeOptions& options, Size window, const MeasureText& measure);

// The point of the curve nearest the pixel column x, for the pointer; none without points.
std::optional<std::size_t> NearestPoint(const BodeScene& scene, double x);

}  // namespace phasomat::frequency
