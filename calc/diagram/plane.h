// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/diagram/scene.h"

namespace phasomat::diagram {

// The plane around `plane.Origin` in a window of `window` size: the axes from edge to edge,
// circles `stepPixels` apart as far as the farthest corner, and the rays to the edges.
void LayOutPlane(Plane& plane, Size window, double stepPixels);

}  // namespace phasomat::diagram
