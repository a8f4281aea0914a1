// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagram/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace phasomat::diagram {
namespace {

// Space between a point and the label that names it.
constexpr double kGap = 5;
// Covering another label is far worse than covering an arrowhead, which is worse than
// standing a little further off.
constexpr double kLabelOverlapCost = 1000;

double Distance(Point a, Point b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

Point NearestPoint(const Box& box, Point p) {
    return {std::clamp(p.X, box.Left, box.Right()), std::clamp(p.Y, box.Top, box.Bottom())};
}

}  // namespace

LabelPlacer::LabelPlacer(Size window, double margin) : window_(window), margin_(margin) {}

void LabelPlacer::Keep(const Box& area, double weight) {
    kept_.emplace_back(area, weight);
}

Box LabelPlacer::PlaceAt(const Box& wanted) {
    labels_.push_back(Inside(wanted));
    return labels_.back();
}

Box LabelPlacer::PlaceBeside(Point anchor, Point direction, Size size) {
    const double w = size.Width;
    const double h = size.Height;
    const double length = std::hypot(direction.X, direction.Y);
    const Point d = length > 0 ? Point{direction.X / length, direction.Y / length} : Point{1, 0};
    // Straight ahead: the box just clear of the anchor in the pointing direction.
    const double reach = kGap + std::abs(d.X) * w / 2 + std::abs(d.Y) * h / 2;
    const Point ahead{anchor.X + d.X * reach, anchor.Y + d.Y * reach};

    std::vector<Point> centres{
        ahead,
        {anchor.X + kGap + w / 2, anchor.Y - kGap - h / 2},  // right, above
        {anchor.X + kGap + w / 2, anchor.Y + kGap + h / 2},  // right, below
        {anchor.X - kGap - w / 2, anchor.Y - kGap - h / 2},  // left, above
        {anchor.X - kGap - w / 2, anchor.Y + kGap + h / 2},  // left, below
        {anchor.X, anchor.Y - kGap - h / 2},                 // above
        {anchor.X, anchor.Y + kGap + h / 2},                 // below
        {anchor.X + kGap + w / 2, anchor.Y},                 // right
        {anchor.X - kGap - w / 2, anchor.Y},                 // left
    };
    // Stacked above and below those, for crowded corners.
    const std::size_t plain = centres.size();
    for (int level = 1; level <= 3; ++level) {
        for (std::size_t i = 0; i < plain; ++i) {
            for (int side : {-1, 1}) {
                centres.push_back({centres[i].X, centres[i].Y + side * level * (h + 2)});
            }
        }
    }

    Box best;
    double bestCost = std::numeric_limits<double>::infinity();
    for (const Point& centre : centres) {
        const Box box = Inside({centre.X - w / 2, centre.Y - h / 2, w, h});
        // Near the anchor on any side; straight ahead only breaks ties.
        const double cost = Cost(box) + Distance(NearestPoint(box, anchor), anchor) +
                            0.1 * Distance(box.Centre(), ahead);
        if (cost < bestCost) {
            bestCost = cost;
            best = box;
        }
    }
    labels_.push_back(best);
    return best;
}

// Pulled in from the right and bottom first, so that a label wider than the window still
// shows its beginning.
Box LabelPlacer::Inside(Box box) const {
    box.Left = std::max(margin_, std::min(box.Left, window_.Width - margin_ - box.Width));
    box.Top = std::max(margin_, std::min(box.Top, window_.Height - margin_ - box.Height));
    return box;
}

double LabelPlacer::Cost(const Box& box) const {
    double cost = 0;
    for (const Box& label : labels_) {
        cost += kLabelOverlapCost * box.OverlapArea(label);
    }
    for (const auto& [area, weight] : kept_) {
        cost += weight * box.OverlapArea(area);
    }
    return cost;
}

}  // namespace phasomat::diagram
