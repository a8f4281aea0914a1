// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/locus_scene.h"

#include <algorithm>
#include <cmath>

#include "calc/diagram/plane.h"
#include "calc/diagram/round_step.h"
#include "calc/frequency/axis_ticks.h"
#include "core/extended_to_double.h"

namespace phasomat::frequency {
namespace {

using diagram::Point;
using diagram::Size;

// Room for the parameter's labels around the curve.
constexpr double kMargin = 40;
// The larger side of the curve's box divided by this is the least circle spacing: a box 2 wide and
// 1 high asks for a step of at least 0.5.
constexpr double kCirclesWithinReach = 4;
constexpr double kHeadLength = 11;
// Half the head's base as a share of its length: 11 * 0.42 = 4.62 pixels to each side.
constexpr double kHeadWidthShare = 0.42;

// Builds one scene and gives it away, so an instance serves for one Build. Fit must run before
// anything calls ToScreen, since it sets the shift, scale and origin; AddCurve must run before the
// direction, the labels and the cursor, which read its segments and PointAt. The curve, options
// and measuring function are held by reference and must outlive the builder.
class LocusBuilder {
public:
    LocusBuilder(const Curve& curve, const LocusOptions& options, Size window,
                 const diagram::MeasureText& measure)
        : curve_(curve), options_(options), measure_(measure) {
        scene_.Window = window;
    }

    LocusScene Build(const std::vector<Marker>& markers) {
        std::vector<CurvePoint> extra;
        for (const Marker& marker : markers)
            extra.push_back(marker.At);
        // Merged before Fit, so that a peak found between two points of the curve counts towards
        // the box and stays inside the window.
        drawn_ = DrawnPoints(curve_, extra);
        Fit();
        diagram::LayOutPlane(scene_, scene_.Window, scene_.Step.Value() * scene_.PixelsPerUnit);
        scene_.StepText = "Kreisabstand " +
                          diagram::StepText(scene_.Step, scene_.Shift, options_.DecimalSeparator);
        AddCurve();
        AddDirection();
        AddLabels();
        for (const Marker& marker : markers) {
            if (marker.At.Valid)
                scene_.Markers.push_back({marker.Kind, ToScreen(marker.At.Value)});
        }
        if (options_.Current)
            scene_.Current = ToScreen(*options_.Current);
        // The cursor is an index into the curve's own points, not into drawn_, which may hold
        // markers too. An invalid point has only the origin as a placeholder in PointAt, so it
        // gets no cursor.
        if (options_.Cursor && *options_.Cursor < curve_.Points.size() &&
            curve_.Points[*options_.Cursor].Valid)
            scene_.Cursor = scene_.PointAt[*options_.Cursor];
        return std::move(scene_);
    }

private:
    // The curve's box with the origin in it, as large as the window allows at one scale.
    void Fit() {
        Extended reach = 0;
        for (const CurvePoint& point : drawn_) {
            if (point.Valid)
                reach = std::max({reach, Abs(point.Value.Re()), Abs(point.Value.Im())});
        }
        // Both components share one power of ten taken from the largest of them, so the doubles
        // below keep a moderate size and the plane keeps its proportions.
        scene_.Shift = DecimalExponent(reach);
        // Starting all four sides at 0 keeps the origin in the box even if the curve lies far to
        // one side of it.
        double left = 0, right = 0, bottom = 0, top = 0;
        for (const CurvePoint& point : drawn_) {
            if (!point.Valid)
                continue;
            const double re = ToDouble(point.Value.Re(), scene_.Shift);
            const double im = ToDouble(point.Value.Im(), scene_.Shift);
            left = std::min(left, re);
            right = std::max(right, re);
            bottom = std::min(bottom, im);
            top = std::max(top, im);
        }
        // A curve along an axis, or one point at the origin, has a side of 0. The floor avoids
        // dividing by it, and the huge scale it gives loses to the other side's in the minimum
        // below.
        const double width = std::max(right - left, 1e-9);
        const double height = std::max(top - bottom, 1e-9);
        const Size w = scene_.Window;
        // The smaller scale wins, so that both sides fit: a box 2 by 1 in a window 640 by 280
        // allows 560 / 2 = 280 and 200 / 1 = 200, and takes 200.
        scene_.PixelsPerUnit =
            std::min((w.Width - 2 * kMargin) / width, (w.Height - 2 * kMargin) / height);
        const double spareX = w.Width - width * scene_.PixelsPerUnit;
        const double spareY = w.Height - height * scene_.PixelsPerUnit;
        // Half the spare room goes to each side. With a width of 640, left at -0.5 and 480 - 80 =
        // 400 pixels for the box, the origin is at 120 + 100 = 220, then 220.5: always halfway
        // between whole coordinates.
        scene_.Origin = {std::floor(spareX / 2 - left * scene_.PixelsPerUnit) + 0.5,
                         std::floor(spareY / 2 + top * scene_.PixelsPerUnit) + 0.5};
        scene_.Step = diagram::RoundStepAtLeast(std::max(width, height) / kCirclesWithinReach);
    }

    // The imaginary part is subtracted because screen coordinates grow downwards.
    Point ToScreen(const Phasor& z) const {
        return {scene_.Origin.X + ToDouble(z.Re(), scene_.Shift) * scene_.PixelsPerUnit,
                scene_.Origin.Y - ToDouble(z.Im(), scene_.Shift) * scene_.PixelsPerUnit};
    }

    void AddCurve() {
        // One entry for each point of the curve, invalid ones too, so that an index into the curve
        // is also an index into PointAt.
        for (const CurvePoint& point : curve_.Points)
            scene_.PointAt.push_back(point.Valid ? ToScreen(point.Value) : scene_.Origin);
        // The last segment is the open one. A failing point opens a new one only if the last has
        // points, so several failures in a row make one break; an empty one left at the end is
        // erased below.
        scene_.Segments.emplace_back();
        for (const CurvePoint& point : drawn_) {
            if (point.Valid)
                scene_.Segments.back().push_back(ToScreen(point.Value));
            else if (!scene_.Segments.back().empty())
                scene_.Segments.emplace_back();
        }
        std::erase_if(scene_.Segments, [](const auto& s) { return s.empty(); });
    }

    void AddDirection() {
        // The longest run is the one with the most points, not the most pixels; of equal ones the
        // first is taken.
        const auto longest =
            std::max_element(scene_.Segments.begin(), scene_.Segments.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
        if (longest == scene_.Segments.end() || longest->size() < 2)
            return;
        // Along the curve from a point two fifths along, away from the middle where the
        // tape's value often lies, to the first one far enough on for a head.
        const std::vector<Point>& run = *longest;
        // Whole-number division: 50 points give index 20, and 2 points give 0, so at least one
        // point follows for the direction.
        const std::size_t middle = run.size() * 2 / 5;
        for (std::size_t i = middle + 1; i < run.size(); ++i) {
            const double dx = run[i].X - run[middle].X;
            const double dy = run[i].Y - run[middle].Y;
            const double length = std::hypot(dx, dy);
            // Nearer points would give an uncertain direction, and coinciding ones a division by
            // 0. If none is far enough on, the scene has no direction.
            if (length < kHeadLength)
                continue;
            const Point d{dx / length, dy / length};
            diagram::Arrow arrow;
            arrow.Tail = run[middle];
            arrow.Tip = {run[middle].X + d.X * kHeadLength, run[middle].Y + d.Y * kHeadLength};
            const double half = kHeadLength * kHeadWidthShare;
            // The base passes through the tail at right angles to the curve: for d = (1, 0) its
            // corners are 4.62 below and above the tail. With the shaft ending at its own tail,
            // only the head has any extent.
            arrow.HeadLeft = {run[middle].X - d.Y * half, run[middle].Y + d.X * half};
            arrow.HeadRight = {run[middle].X + d.Y * half, run[middle].Y - d.X * half};
            arrow.ShaftEnd = arrow.Tail;
            scene_.Direction = arrow;
            return;
        }
    }

    // At the powers of ten the curve passes, a label beside the point, away from the origin.
    void AddLabels() {
        for (std::size_t i = 0; i < curve_.Points.size(); ++i) {
            const CurvePoint& point = curve_.Points[i];
            const double p = NearestDouble(point.Parameter);
            // The logarithm below needs a parameter above 0.
            if (!point.Valid || !(p > 0))
                continue;
            const double decade = std::pow(10.0, std::round(std::log10(p)));
            // A parameter computed for a decade may miss it by rounding, hence the relative
            // tolerance. 500 rounds to the decade 1000 and is 500 off, so it gets no label.
            if (std::abs(p - decade) > decade * 1e-9)
                continue;
            const std::string text = PrefixedText(p, options_.Unit, options_.DecimalSeparator);
            const Size size = measure_(text);
            const Point at = scene_.PointAt[i];
            double dx = at.X - scene_.Origin.X;
            double dy = at.Y - scene_.Origin.Y;
            const double length = std::hypot(dx, dy);
            // A point on the origin has no direction away from it; its label goes up and to the
            // right.
            dx = length > 0 ? dx / length : 1;
            dy = length > 0 ? dy / length : -1;
            // A gap of 6 pixels beyond half the text's larger side: a text of 40 by 14 has its
            // centre 26 pixels from the point.
            const double distance = 6 + std::max(size.Width, size.Height) / 2;
            const Point centre{at.X + dx * distance, at.Y + dy * distance};
            const diagram::Box frame{centre.X - size.Width / 2, centre.Y - size.Height / 2,
                                     size.Width, size.Height};
            // Where the curve crowds its decades together, the first of them is named alone.
            const bool crowded = std::any_of(
                scene_.Labels.begin(), scene_.Labels.end(),
                [&](const ParameterLabel& other) { return other.Frame.OverlapArea(frame) > 0; });
            if (!crowded)
                scene_.Labels.push_back({at, frame, text});
        }
    }

    const Curve& curve_;
    const LocusOptions& options_;
    const diagram::MeasureText& measure_;
    std::vector<CurvePoint> drawn_;  // the curve's points with the markers between them
    LocusScene scene_;
};

}  // namespace

LocusScene LayOutLocus(const Curve& curve, const std::vector<Marker>& markers,
                       const LocusOptions& options, diagram::Size window,
                       const diagram::MeasureText& measure) {
    return LocusBuilder(curve, options, window, measure).Build(markers);
}

}  // namespace phasomat::frequency
