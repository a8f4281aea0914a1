// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/diagram/plane.h"

#include <cmath>
#include <numbers>

namespace phasomat::diagram {

void LayOutPlane(Plane& plane, Size window, double stepPixels) {
    const Point o = plane.Origin;
    const Size w = window;
    plane.RealAxisFrom = {0, o.Y};
    plane.RealAxisTo = {w.Width, o.Y};
    plane.ImaginaryAxisFrom = {o.X, w.Height};
    plane.ImaginaryAxisTo = {o.X, 0};

    plane.GridRadii.clear();
    // Measured to the corner, not the edge, because larger circles still cross the corners.
    const double farthest = std::hypot(std::max(o.X, w.Width - o.X), std::max(o.Y, w.Height - o.Y));
    // The test for a positive step is what ends the loop when the step is zero, as r would never
    // grow.
    for (double r = stepPixels; stepPixels > 0 && r <= farthest; r += stepPixels) {
        plane.GridRadii.push_back(r);
    }

    plane.RayEnds.clear();
    for (int degrees = 30; degrees < 360; degrees += 30) {
        if (degrees % 90 == 0) {
            continue;
        }
        // With the axes skipped, neither dx nor dy is near zero, so both divisions below hold.
        // From the centre of 400 by 300, the ray at 30 degrees meets the right border after 231
        // pixels, before the top at 300.
        const double radians = degrees * std::numbers::pi / 180;
        const double dx = std::cos(radians);
        const double dy = -std::sin(radians);
        // To the window's edge: the nearer of the vertical and horizontal borders.
        const double tx = dx > 0 ? (w.Width - o.X) / dx : -o.X / dx;
        const double ty = dy > 0 ? (w.Height - o.Y) / dy : -o.Y / dy;
        const double t = std::min(tx, ty);
        plane.RayEnds.push_back({o.X + dx * t, o.Y + dy * t});
    }
}

}  // namespace phasomat::diagram
