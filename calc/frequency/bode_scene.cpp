// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/bode_scene.h"

#include <algorithm>
#include <cmath>

#include "calc/frequency/axis_ticks.h"
#include "core/extended_to_double.h"

namespace phasomat::frequency {
namespace {

// Lays out a curve and its markers as pixel positions for two graphs above a shared parameter
// axis. BodeBuilder first finds the value ranges and their ticks, because the width of the tick
// texts decides where the graphs begin. Only with the ranges final and the areas placed can XOf
// and YOf turn values into pixels for marks, curves, markers and cursor. Points that fail
// interrupt the lines but keep their column in the scene, which lets NearestPoint lead from a
// pixel back to the index of a point.
constexpr double kMargin = 8;
constexpr double kGap = 14;  // between the graphs, besides the ticks' texts
constexpr double kTickLength = 5;
constexpr int kValueTicks = 5;
// Steps a reader of phase plots expects, in degrees.
const std::vector<double> kDegreeSteps{1, 2, 5, 10, 15, 30, 45, 90, 180, 360, 720, 1440};

// Where the parameter lies along the axis, from 0 at its start to 1 at its end.
class ParameterAxis {
public:
    // log_ is set in the initializer list because Map reads it in the body. A logarithmic axis
    // needs positive ends.
    ParameterAxis(double from, double to, SweepScale scale)
        : log_(scale == SweepScale::Logarithmic) {
        from_ = Map(from);
        width_ = Map(to) - from_;
    }
    // On a logarithmic axis from 10 to 1000, 100 lies at (2 - 1) / (3 - 1) = 0.5. An axis without
    // width, as with a single point, puts everything in the middle instead of dividing by zero.
    double Share(double p) const { return width_ > 0 ? (Map(p) - from_) / width_ : 0.5; }

private:
    double Map(double p) const { return log_ ? std::log10(p) : p; }
    bool log_;
    double from_ = 0;
    double width_ = 0;
};

struct ValueRange {
    double Low = 0;
    double High = 0;
};

// The range widened outwards to whole steps of its ticks, and those ticks.
template <typename MakeTicks>
std::vector<Tick> RoundedOut(ValueRange& range, MakeTicks&& make) {
    std::vector<Tick> ticks = make(range);
    // A step can be read off only between two ticks; with fewer the range stays as it is.
    if (ticks.size() < 2)
        return ticks;
    const double step = ticks[1].Value - ticks[0].Value;
    // From -37 to 3 with step 10 the range becomes -40 to 10. The 1e-9 keeps a limit that already
    // lies on a step, but for rounding, from moving out by a whole one.
    range = {std::floor(range.Low / step + 1e-9) * step,
             std::ceil(range.High / step - 1e-9) * step};
    return make(range);
}

ValueRange RangeOf(const std::vector<std::optional<double>>& values) {
    // Starting with reversed infinities, the first value replaces both limits. If there is none,
    // Low stays above High and the default range -1 to 1 is returned.
    ValueRange range{INFINITY, -INFINITY};
    for (const std::optional<double>& v : values) {
        if (v) {
            range.Low = std::min(range.Low, *v);
            range.High = std::max(range.High, *v);
        }
    }
    if (!(range.Low <= range.High))
        return {-1, 1};
    // A flat curve would make YOf divide by zero or by almost nothing, so it gets room on both
    // sides: a constant 0 becomes -1 to 1, a constant 40 becomes 36 to 44.
    if (range.High - range.Low < 1e-9 * std::max(1.0, std::abs(range.High))) {
        const double pad = std::max(1.0, std::abs(range.High) * 0.1);
        return {range.Low - pad, range.High + pad};
    }
    return range;
}

class BodeBuilder {
public:
    BodeBuilder(const Curve& curve, const BodeOptions& options, Size window,
                const MeasureText& measure)
        : curve_(curve),
          options_(options),
          measure_(measure),
          axis_(Front(), Back(), options.Scale) {
        scene_.Window = window;
    }

    // Good for one call per builder, since the finished scene is moved out at the end.
    BodeScene Build(const std::vector<Marker>& markers) {
        std::vector<std::optional<double>> magnitudes, phases;
        for (const CurvePoint& point : curve_.Points) {
            magnitudes.push_back(MagnitudeOf(point));
            phases.push_back(point.Valid ? std::optional(point.PhaseDegrees) : std::nullopt);
        }
        magnitudeRange_ = RangeOf(magnitudes);
        phaseRange_ = RangeOf(phases);
        const std::string& separator = options_.DecimalSeparator;
        // RoundedOut also widens magnitudeRange_ itself, so this must precede every use of that
        // range in YOf; the same holds for the phase below.
        const std::vector<Tick> magnitudeTicks =
            RoundedOut(magnitudeRange_, [&](const ValueRange& r) {
                return options_.Magnitude == MagnitudeScale::Decibels
                           ? PlainTicks(r.Low, r.High, kValueTicks, "dB", separator)
                           : LinearTicks(r.Low, r.High, kValueTicks, "", separator);
            });
        const std::vector<Tick> phaseTicks = RoundedOut(phaseRange_, [&](const ValueRange& r) {
            return PlainTicks(r.Low, r.High, kValueTicks, "°", separator, kDegreeSteps);
        });

        // Fills both areas, which XOf and YOf read; marks, curves and markers placed earlier would
        // land on empty boxes.
        PlaceGraphs(magnitudeTicks, phaseTicks);
        scene_.Magnitude.Title =
            options_.Magnitude == MagnitudeScale::Decibels ? "Betrag in dB" : "Betrag";
        scene_.Phase.Title = "Phase in °";
        scene_.ParameterTitle = options_.Name;
        AddMarks(scene_.Magnitude, magnitudeTicks, magnitudeRange_);
        AddMarks(scene_.Phase, phaseTicks, phaseRange_);
        AddParameterMarks();
        AddCurves(markers);
        for (const Marker& marker : markers) {
            if (std::optional<MarkerPlace> place = PlaceOf(marker.At, marker.Kind))
                scene_.Markers.push_back(*place);
        }
        // An index beyond the curve gives no cursor, nor does a point without a magnitude.
        // PhaseZero merely fills the kind that PlaceOf asks for.
        if (options_.Cursor && *options_.Cursor < curve_.Points.size())
            scene_.Cursor = PlaceOf(curve_.Points[*options_.Cursor], MarkerKind::PhaseZero);
        return std::move(scene_);
    }

private:
    // Without points the axis runs from 1 to 10, which a logarithmic scale can take too. Otherwise
    // the first and last points are its ends, so the curve must be ordered by parameter.
    double Front() const {
        return curve_.Points.empty() ? 1 : NearestDouble(curve_.Points.front().Parameter);
    }
    double Back() const {
        return curve_.Points.empty() ? 10 : NearestDouble(curve_.Points.back().Parameter);
    }

    std::optional<double> MagnitudeOf(const CurvePoint& point) const {
        if (!point.Valid)
            return std::nullopt;
        // A valid point of magnitude zero has no decibel value: it breaks the magnitude line,
        // while its phase is still drawn and it is not listed as failed.
        if (options_.Magnitude == MagnitudeScale::Decibels)
            return DecibelsOf(point.Value.Betrag());
        return NearestDouble(point.Value.Betrag());
    }

    void PlaceGraphs(const std::vector<Tick>& magnitudeTicks, const std::vector<Tick>& phaseTicks) {
        // The widest text of both graphs counts, so that they share one left edge and a parameter
        // has the same x in each.
        double labelWidth = 0;
        for (const std::vector<Tick>* ticks : {&magnitudeTicks, &phaseTicks}) {
            for (const Tick& tick : *ticks)
                labelWidth = std::max(labelWidth, measure_(tick.Text).Width);
        }
        const double lineHeight = measure_("Hz").Height;
        const Size w = scene_.Window;
        const double left = kMargin + labelWidth + kTickLength + 3;
        // The parameter's ticks are not made yet, so half the width of a sample text keeps room
        // for a label centred on the right end.
        const double right = w.Width - kMargin - measure_("100 kHz").Width / 2;
        const double top = kMargin + lineHeight;
        const double bottom = w.Height - kMargin - 2 * lineHeight - kTickLength;
        // For a window 400 high and lines of 16, top is 24 and bottom 355, which leaves (355 - 24
        // - 14 - 16) / 2 = 150.5 for each graph. The minimum of 10 keeps the size positive in a
        // tiny window.
        const double height = std::max(10.0, (bottom - top - kGap - lineHeight) / 2);
        const double width = std::max(10.0, right - left);
        scene_.Magnitude.Area = {left, top, width, height};
        scene_.Phase.Area = {left, bottom - height, width, height};
    }

    // Pixels count downwards, so the share is taken off the bottom edge: in a range of -40 to 10,
    // the value 0 has share 0.8 and lies four fifths up. High must exceed Low, which RangeOf
    // ensures.
    static double YOf(const Graph& graph, const ValueRange& range, double value) {
        const double share = (value - range.Low) / (range.High - range.Low);
        return graph.Area.Bottom() - share * graph.Area.Height;
    }
    double XOf(double parameter) const {
        const Box& area = scene_.Phase.Area;
        return area.Left + axis_.Share(parameter) * area.Width;
    }

    void AddMarks(Graph& graph, const std::vector<Tick>& ticks, const ValueRange& range) {
        for (const Tick& tick : ticks)
            graph.Marks.push_back({YOf(graph, range, tick.Value), tick.Text});
    }

    void AddParameterMarks() {
        const double from = Front();
        const double to = Back();
        // Unlike the value axes, this one is not widened to whole steps: the curve fills the full
        // width and the ticks fall where they may.
        const std::vector<Tick> ticks =
            options_.Scale == SweepScale::Logarithmic
                ? DecadeTicks(from, to, options_.Unit, options_.DecimalSeparator)
                : LinearTicks(from, to, 6, options_.Unit, options_.DecimalSeparator);
        for (const Tick& tick : ticks)
            scene_.ParameterMarks.push_back({XOf(tick.Value), tick.Text});
    }

    void AddCurves(const std::vector<Marker>& markers) {
        for (const CurvePoint& point : curve_.Points) {
            const double x = XOf(NearestDouble(point.Parameter));
            // Failing points are entered as well, so that an index into PointX is also an index
            // into the curve's points.
            scene_.PointX.push_back(x);
            if (!point.Valid)
                scene_.FailedAt.push_back(x);
        }
        std::vector<CurvePoint> extra;
        for (const Marker& marker : markers)
            extra.push_back(marker.At);
        // Extend looks at the last segment, so each graph needs one, though empty, before the
        // first point.
        scene_.Magnitude.Segments.emplace_back();
        scene_.Phase.Segments.emplace_back();
        for (const CurvePoint& point : DrawnPoints(curve_, extra)) {
            const double x = XOf(NearestDouble(point.Parameter));
            Extend(scene_.Magnitude, x, MagnitudeOf(point), magnitudeRange_);
            Extend(scene_.Phase, x, point.Valid ? std::optional(point.PhaseDegrees) : std::nullopt,
                   phaseRange_);
        }
        for (Graph* graph : {&scene_.Magnitude, &scene_.Phase}) {
            // An empty segment remains at the end when the last point has no value, or when there
            // are no points.
            std::erase_if(graph->Segments, [](const auto& s) { return s.empty(); });
        }
    }

    // A point joins the segment being drawn; no value ends it.
    static void Extend(Graph& graph, double x, const std::optional<double>& value,
                       const ValueRange& range) {
        if (!value) {
            // Several missing values in a row open just one new segment: 1, none, none, 2 gives
            // two segments of one point each.
            if (!graph.Segments.back().empty())
                graph.Segments.emplace_back();
            return;
        }
        graph.Segments.back().push_back({x, YOf(graph, range, *value)});
    }

    std::optional<MarkerPlace> PlaceOf(const CurvePoint& point, MarkerKind kind) const {
        const std::optional<double> magnitude = MagnitudeOf(point);
        if (!magnitude)
            return std::nullopt;
        const double x = XOf(NearestDouble(point.Parameter));
        // A marker found between two points takes the phase's turn of its neighbours.
        const double phase = UnwrappedNear(point);
        return MarkerPlace{kind,
                           {x, YOf(scene_.Magnitude, magnitudeRange_, *magnitude)},
                           {x, YOf(scene_.Phase, phaseRange_, phase)}};
    }

    double UnwrappedNear(const CurvePoint& point) const {
        // The binary search relies on points ascending by parameter and finds the first one at or
        // after the marker.
        const auto after =
            std::lower_bound(curve_.Points.begin(), curve_.Points.end(), point.Parameter,
                             [](const CurvePoint& p, Extended x) { return p.Parameter < x; });
        double angle = point.PhaseDegrees;
        for (auto it = after; it != curve_.Points.end(); ++it) {
            if (it->Valid) {
                // Adds the whole turns that bring the angle closest to the next valid point: -175
                // beside 190 gives round(365 / 360) = 1 turn and so 185. With no valid point from
                // here on, the angle stays unchanged.
                angle += 360 * std::round((it->PhaseDegrees - angle) / 360);
                break;
            }
        }
        return angle;
    }

    // The builder only refers to curve, options and measure, so they must outlive it. curve_ must
    // also stay declared before axis_, whose initializer reads it through Front and Back.
    const Curve& curve_;
    const BodeOptions& options_;
    const MeasureText& measure_;
    ParameterAxis axis_;
    ValueRange magnitudeRange_;
    ValueRange phaseRange_;
    BodeScene scene_;
};

}  // namespace

std::optional<double> DecibelsOf(Extended magnitude) {
    // Turns away NaN and negative values along with zero.
    if (!(magnitude > 0))
        return std::nullopt;
    // The direct way serves whenever the double is normal. Zero, subnormal and infinite results
    // have lost digits or the value itself and go on to the split below.
    if (const double near = NearestDouble(magnitude); std::isnormal(near))
        return 20 * std::log10(near);
    const int exponent = DecimalExponent(magnitude);
    // Adds the decimal exponent outside the logarithm, so the number itself never has to fit a
    // double: 2.5 with exponent -400 gives 20 * (-400 + 0.398), about -7992 dB.
    return 20 * (exponent + std::log10(ToDouble(magnitude, exponent)));
}

BodeScene LayOutBode(const Curve& curve, const std::vector<Marker>& markers,
                     const BodeOptions& options, Size window, const MeasureText& measure) {
    return BodeBuilder(curve, options, window, measure).Build(markers);
}

std::optional<std::size_t> NearestPoint(const BodeScene& scene, double x) {
    if (scene.PointX.empty())
        return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < scene.PointX.size(); ++i) {
        // The strict comparison keeps the earlier point at equal distance: between columns 10 and
        // 20, x = 15 gives the first.
        if (std::abs(scene.PointX[i] - x) < std::abs(scene.PointX[best] - x))
            best = i;
    }
    return best;
}

}  // namespace phasomat::frequency
