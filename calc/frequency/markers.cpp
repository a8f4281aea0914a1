// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/frequency/markers.h"

#include <algorithm>

#include "core/fault.h"

namespace phasomat::frequency {
namespace {

// Finds the parameters at which a swept curve has a magnitude extreme, a zero phase or a level 3
// dB below a reference. FindMarkers runs one MarkerSearch, which looks for the extremes first,
// because their points join the list scanned for crossings and a maximum among them can set the
// reference. Crossings are narrowed by Bisect and extremes by thirds, both recalculating the tape
// through PointAt at each parameter tried. The markers gather in one list, sorted by parameter at
// the end.
int SignOf(Extended x) {
    return x > 0 ? 1 : x < 0 ? -1 : 0;
}

// A golden-section search would not find the peak's place more exactly: at a smooth extreme
// the magnitude is flat to the last bit over many neighbours. Thirds converge as surely.
constexpr int kMaxSearchSteps = 400;

// Serves for one Find, which moves the markers out. The sweep and the curve's points are held by
// reference and must outlive the search.
class MarkerSearch {
public:
    MarkerSearch(const calc::TapeSweep& sweep, const Curve& curve)
        : sweep_(sweep), points_(curve.Points) {}

    std::vector<Marker> Find(DecibelReference reference) {
        AddExtremes();
        // A narrow peak may rise above −3 dB only between two points: crossings are looked
        // for on the points and the extremes found between them.
        scan_ = points_;
        for (const Marker& marker : markers_)
            scan_.push_back(marker.At);
        // The extremes were appended at the end; AddCrossings compares neighbours in the list, so
        // they must first move to their places by parameter.
        std::stable_sort(scan_.begin(), scan_.end(), [](const CurvePoint& a, const CurvePoint& b) {
            return a.Parameter < b.Parameter;
        });
        AddPhaseZeros();
        if (const std::optional<Extended> level = ReferenceLevel(reference))
            AddDecibelPoints(*level);
        std::stable_sort(markers_.begin(), markers_.end(), [](const Marker& a, const Marker& b) {
            return a.At.Parameter < b.At.Parameter;
        });
        return std::move(markers_);
    }

private:
    // The sign at a parameter; 0 also where the line fails, which ends the search there.
    int SignAt(Extended parameter, const std::function<Extended(const Phasor&)>& g) {
        // Bisect returns a parameter with sign 0 as both ends, so where the line fails inside the
        // interval the marker can carry an invalid point.
        const CurvePoint point = PointAt(sweep_, parameter);
        if (!point.Valid)
            return 0;
        try {
            return SignOf(g(point.Value));
        } catch (const Fault&) {
            return 0;
        }
    }

    // Between neighbouring valid points where g changes sign: the place found exactly.
    void AddCrossings(MarkerKind kind, const std::function<Extended(const Phasor&)>& g,
                      const std::function<bool(const Phasor&)>& counts) {
        for (std::size_t i = 0; i + 1 < scan_.size(); ++i) {
            const CurvePoint& a = scan_[i];
            const CurvePoint& b = scan_[i + 1];
            // A pair with a failing point, or with an end that does not count, is skipped whole,
            // so no crossing is sought across a break.
            if (!a.Valid || !b.Valid || !counts(a.Value) || !counts(b.Value))
                continue;
            int sa = 0, sb = 0;
            try {
                sa = SignOf(g(a.Value));
                sb = SignOf(g(b.Value));
            } catch (const Fault&) {
                continue;
            }
            // A point exactly on the zero is the marker itself and needs no search.
            if (sa == 0) {
                markers_.push_back({kind, a});
                continue;
            }
            // A zero at b is left to the pair in which that point is a; taking it here too would
            // mark it twice.
            if (sb == 0 || sa == sb)
                continue;
            const Bracket found =
                Bisect(a.Parameter, b.Parameter, [&](Extended p) { return SignAt(p, g); });
            markers_.push_back({kind, Nearer(found, g)});
        }
    }

    // Of the bracket's two ends, the one where g is nearer zero.
    CurvePoint Nearer(const Bracket& found, const std::function<Extended(const Phasor&)>& g) {
        // When Bisect met a zero both ends are equal, and one recalculation is enough. Otherwise
        // the ends are neighbours, and low is kept on a tie or if g fails.
        const CurvePoint low = PointAt(sweep_, found.Low);
        if (found.Low == found.High)
            return low;
        const CurvePoint high = PointAt(sweep_, found.High);
        if (!low.Valid || !high.Valid)
            return low.Valid ? low : high;
        try {
            return Abs(g(high.Value)) < Abs(g(low.Value)) ? high : low;
        } catch (const Fault&) {
            return low;
        }
    }

    void AddPhaseZeros() {
        // Through zero, not through ±180°: the real part stays positive.
        AddCrossings(
            MarkerKind::PhaseZero, [](const Phasor& z) { return z.Im(); },
            [](const Phasor& z) { return z.Re() > 0; });
    }

    void AddDecibelPoints(Extended level) {
        // Squared once for all the probes. With a level of 10 it is 100: |z| = 8 gives 128 - 100 =
        // 28 and |z| = 7 gives 98 - 100 = -2, so the sign changes at 10 / √2.
        const Extended squared = checked::Mul(level, level);
        // |z|² · 2 - level²: no square root on the way, so the sign is exact to one rounding.
        AddCrossings(
            MarkerKind::MinusThreeDecibels,
            [squared](const Phasor& z) {
                const Extended m = z.Betrag();
                return checked::Sub(checked::Mul(checked::Mul(m, m), 2), squared);
            },
            [](const Phasor&) { return true; });
    }

    void AddExtremes() {
        // Only points with a neighbour on both sides are tested, so an end of the range is not an
        // extreme. Writing i + 1 < size also holds for an empty curve, where size - 1 would wrap
        // around.
        for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
            const CurvePoint& before = points_[i - 1];
            const CurvePoint& here = points_[i];
            const CurvePoint& after = points_[i + 1];
            if (!before.Valid || !here.Valid || !after.Valid)
                continue;
            const Extended m = here.Value.Betrag();
            // Strict towards the point before and not towards the one after, so a flat top is
            // marked once: in 1, 3, 3, 1 the first 3 counts and the second does not.
            const bool peak = m > before.Value.Betrag() && m >= after.Value.Betrag();
            const bool dip = m < before.Value.Betrag() && m <= after.Value.Betrag();
            if (peak || dip)
                markers_.push_back(
                    {peak ? MarkerKind::MagnitudeMaximum : MarkerKind::MagnitudeMinimum,
                     Extreme(before.Parameter, after.Parameter, peak)});
        }
    }

    // Searches the whole span between the two neighbours, since the true extreme may lie on either
    // side of the middle point.
    CurvePoint Extreme(Extended low, Extended high, bool peak) {
        const auto better = [&](const CurvePoint& a, const CurvePoint& b) {
            // A valid point beats a failing one. If both fail neither is better, and the search
            // goes on in the upper part.
            if (!a.Valid || !b.Valid)
                return a.Valid;
            return peak ? a.Value.Betrag() > b.Value.Betrag() : a.Value.Betrag() < b.Value.Betrag();
        };
        for (int step = 0; step < kMaxSearchSteps; ++step) {
            // Each step drops the outer third next to the worse probe: from [0, 9] the probes are
            // 3 and 6, and what remains is [0, 6] or [3, 9].
            const Extended third = checked::Div(checked::Sub(high, low), 3);
            const Extended left = checked::Add(low, third);
            const Extended right = checked::Sub(high, third);
            // Once the ends are so near that rounding makes the probes coincide with them or each
            // other, no step could narrow the span further.
            if (!(low < left && left < right && right < high))
                break;
            if (better(PointAt(sweep_, left), PointAt(sweep_, right)))
                high = right;
            else
                low = left;
        }
        const CurvePoint a = PointAt(sweep_, low);
        const CurvePoint b = PointAt(sweep_, high);
        return better(b, a) ? b : a;
    }

    std::optional<Extended> ReferenceLevel(DecibelReference reference) {
        const auto valid = [](const CurvePoint& p) { return p.Valid; };
        const auto first = std::find_if(points_.begin(), points_.end(), valid);
        // Without a valid point there is no reference, and Find leaves out the −3 dB markers.
        if (first == points_.end())
            return std::nullopt;
        switch (reference) {
            case DecibelReference::RangeStart:
                // A failing end gives no reference; the next valid point does not stand in for it.
                return points_.front().Valid ? std::optional(points_.front().Value.Betrag())
                                             : std::nullopt;
            case DecibelReference::RangeEnd:
                return points_.back().Valid ? std::optional(points_.back().Value.Betrag())
                                            : std::nullopt;
            case DecibelReference::Maximum:
                break;
        }
        Extended level = 0;
        for (const CurvePoint& point : points_) {
            if (point.Valid)
                level = std::max(level, point.Value.Betrag());
        }
        // A maximum found between two points can exceed both of them, which is why the extremes
        // must already be in markers_.
        for (const Marker& marker : markers_) {
            if (marker.Kind == MarkerKind::MagnitudeMaximum)
                level = std::max(level, marker.At.Value.Betrag());
        }
        // A range that starts at 0 or below gets no extra calculation at 0.
        if (points_.front().Parameter > 0) {
            const CurvePoint atZero = PointAt(sweep_, 0);
            if (atZero.Valid)
                level = std::max(level, atZero.Value.Betrag());
        }
        // A curve that is 0 throughout has no level to fall 3 dB from.
        return level > 0 ? std::optional(level) : std::nullopt;
    }

    const calc::TapeSweep& sweep_;
    const std::vector<CurvePoint>& points_;
    std::vector<CurvePoint> scan_;
    std::vector<Marker> markers_;
};

}  // namespace

Bracket Bisect(Extended low, Extended high, const std::function<int(Extended)>& sign) {
    // Calculated once: low is replaced only by a middle of the same sign, so this stays the sign
    // at low.
    const int lowSign = sign(low);
    for (;;) {
        // From [1, 2] the middle is 1.5. When no value of the format is left between the ends, the
        // middle rounds to one of them, and the test below ends the loop.
        const Extended middle = checked::Add(low, checked::Div(checked::Sub(high, low), 2));
        if (!(low < middle && middle < high))
            return {low, high};
        const int s = sign(middle);
        if (s == 0)
            return {middle, middle};
        (s == lowSign ? low : high) = middle;
    }
}

std::vector<Marker> FindMarkers(const calc::TapeSweep& sweep, const Curve& curve,
                                DecibelReference reference) {
    return MarkerSearch(sweep, curve).Find(reference);
}

}  // namespace phasomat::frequency
