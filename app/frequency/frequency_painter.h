// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>

#include "calc/frequency/bode_scene.h"
#include "calc/frequency/locus_scene.h"

// Paints what the layouts computed, nothing more; the same for the screen, SVG and PNG.
void PaintBode(QPainter& painter, const phasomat::frequency::BodeScene& scene, const QFont& font);
void PaintLocus(QPainter& painter, const phasomat::frequency::LocusScene& scene, const QFont& font);
