// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "calc/diagram/diagram_input.h"
#include "calc/diagram/round_step.h"
#include "calc/diagram/scene.h"

namespace phasomat::diagram {

// The size of one line of text in the labels' font; the window's toolkit knows it.
using MeasureText = std::function<Size(const std::string& text)>;

// Everything the picture of `input` shows in a window of `window` size, as plain numbers:
// the painter only draws it.
Scene LayOutDiagram(const DiagramInput& input, Size window, const MeasureText& measure);

// How far from the origin the picture reaches, in the input's units: the operands, the result
// while one is shown, and the tip of a "+" or "-" construction.
double LongestReach(const DiagramInput& input);

// The distance of the grid circles, in the input's units.
RoundStep GridStep(const DiagramInput& input);

}  // namespace phasomat::diagram
