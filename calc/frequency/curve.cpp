// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "calc/calculation.h"
#include "core/extended_to_double.h"
#include "core/fault.h"

namespace phasomat::frequency {
namespace {

// Evaluates a calculation line over a series of parameters and turns the outcomes into a curve
// with a continuous phase. SweepCurve asks PointAt for each parameter in the order given, then
// passes the angles through UnwrappedDegrees and writes them back by index, so both lists keep the
// same length. A failing outcome or a Fault becomes an invalid point with its reason and does not
// end the sweep. DrawnPoints and FailedStretches work on the finished curve and leave it
// unchanged.
std::string WhyFailed(const calc::SweptOutcome& swept) {
    const std::string where = "Zeile " + std::to_string(swept.Line + 1) + ": ";
    if (swept.Outcome.State == calc::LineState::Failed)
        return where + "Fehler! (Division durch 0)";
    return where + swept.Outcome.Problem.Message;
}

}  // namespace

CurvePoint PointAt(const calc::TapeSweep& sweep, Extended parameter) {
    CurvePoint point;
    point.Parameter = parameter;
    try {
        const calc::SweptOutcome swept = sweep.At(Phasor::FromComponents(parameter, 0));
        if (swept.Outcome.State != calc::LineState::Valid) {
            point.Problem = WhyFailed(swept);
            return point;
        }
        point.Value = swept.Outcome.Value.Completed();
        point.PhaseDegrees = NearestDouble(calc::ShownAngle(point.Value.Phi()));
        // Set last, so a Fault thrown by the steps above leaves the point invalid with the fault's
        // text, even if Value was already assigned.
        point.Valid = true;
    } catch (const Fault& fault) {
        point.Problem = fault.what();
    }
    return point;
}

Curve SweepCurve(const calc::TapeSweep& sweep, const std::vector<Extended>& parameters) {
    Curve curve;
    curve.Points.reserve(parameters.size());
    std::vector<std::optional<double>> angles;
    angles.reserve(parameters.size());
    for (const Extended parameter : parameters) {
        curve.Points.push_back(PointAt(sweep, parameter));
        const CurvePoint& point = curve.Points.back();
        // An invalid point goes in as none; its default phase of 0 would otherwise pull the
        // following angles towards 0.
        angles.push_back(point.Valid ? std::optional(point.PhaseDegrees) : std::nullopt);
    }
    const std::vector<std::optional<double>> unwrapped = UnwrappedDegrees(angles);
    for (std::size_t i = 0; i < unwrapped.size(); ++i) {
        if (unwrapped[i])
            curve.Points[i].PhaseDegrees = *unwrapped[i];
    }
    return curve;
}

std::vector<std::optional<double>> UnwrappedDegrees(const std::vector<std::optional<double>>& in) {
    std::vector<std::optional<double>> out(in.size());
    // Survives gaps: after a break the phase goes on from the last angle that had a value.
    std::optional<double> previous;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (!in[i])
            continue;
        double angle = *in[i];
        if (previous) {
            // Adds the whole turns that bring the angle nearest to the previous one: after 170,
            // -170 gives round(340 / 360) = 1 turn and becomes 190.
            angle += 360 * std::round((*previous - angle) / 360);
            // A half turn either way: keep on the side the angle came from.
            if (angle - *previous > 180)
                angle -= 360;
            else if (angle - *previous <= -180)
                angle += 360;
        }
        // The next angle is compared with the unwrapped one, so turns add up: 170, -170, -10
        // become 170, 190, 350.
        out[i] = previous = angle;
    }
    return out;
}

std::vector<CurvePoint> DrawnPoints(const Curve& curve, const std::vector<CurvePoint>& extra) {
    std::vector<CurvePoint> points = curve.Points;
    for (const CurvePoint& point : extra) {
        // The binary search needs the points in rising order of the parameter; inserting at the
        // place found keeps that order for the next extra point.
        const auto at =
            std::lower_bound(points.begin(), points.end(), point.Parameter,
                             [](const CurvePoint& p, Extended x) { return p.Parameter < x; });
        // Between two valid points only: a marker never bridges a break.
        if (point.Valid && at != points.begin() && at != points.end() && at->Valid &&
            std::prev(at)->Valid && !(at->Parameter == point.Parameter)) {
            CurvePoint merged = point;
            // An extra point's phase has not been unwrapped, so it is moved by whole turns next to
            // its neighbour's: -15 beside 350 becomes 345.
            merged.PhaseDegrees += 360 * std::round((at->PhaseDegrees - merged.PhaseDegrees) / 360);
            points.insert(at, merged);
        }
    }
    return points;
}

std::vector<FailedStretch> FailedStretches(const Curve& curve) {
    std::vector<FailedStretch> stretches;
    bool inside = false;
    for (const CurvePoint& point : curve.Points) {
        if (point.Valid) {
            inside = false;
        } else if (inside) {
            stretches.back().To = point.Parameter;
        } else {
            // A run opens with From equal to To, so a single failing point is a stretch of its
            // own; later points of the run move only To.
            stretches.push_back({point.Parameter, point.Parameter, point.Problem});
            inside = true;
        }
    }
    return stretches;
}

}  // namespace phasomat::frequency
