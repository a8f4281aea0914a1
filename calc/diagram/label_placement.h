// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <vector>

#include "calc/diagram/scene.h"

namespace phasomat::diagram {

// Puts labels next to the points they name, inside the window and clear of the labels placed
// before them where the room allows; earlier labels win, so the important ones go first.
class LabelPlacer {
public:
    LabelPlacer(Size window, double margin);

    // Something later labels should rather not cover, such as an arrowhead; `weight` is the
    // cost of each covered square pixel, against one per pixel of distance from the anchor.
    void Keep(const Box& area, double weight);
    // A label whose place is fixed: only pulled inside the window.
    Box PlaceAt(const Box& wanted);
    // A label of `size` beside `anchor`, on the side `direction` points to if it can.
    Box PlaceBeside(Point anchor, Point direction, Size size);

private:
    Box Inside(Box box) const;
    double Cost(const Box& box) const;

    Size window_;
    double margin_;
    std::vector<Box> labels_;
    std::vector<std::pair<Box, double>> kept_;
};

}  // namespace phasomat::diagram
