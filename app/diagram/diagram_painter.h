// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>

#include "calc/diagram/layout.h"
#include "calc/diagram/scene.h"

// The labels' font, and its measure for the layout.
QFont DiagramFont();
phasomat::diagram::MeasureText MeasureWith(const QFont& font);

// The colour of a tone: the operands in a dark version of the operand fields' blue, the result
// in the result fields' greens, a failure in their red.
QColor ToneColour(phasomat::diagram::Tone tone);
inline const QColor kDiagramBackground{255, 255, 255};

// The plane's axes, grid circles and rays, as under the phasor diagram.
void PaintPlane(QPainter& painter, const phasomat::diagram::Plane& plane);

// Paints what the layout computed, nothing more; the same for the screen, SVG and PNG.
void PaintScene(QPainter& painter, const phasomat::diagram::Scene& scene, const QFont& font);
