// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diagram/diagram_painter.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include "app/widgets/colours.h"

using phasomat::diagram::Arc;
using phasomat::diagram::Arrow;
using phasomat::diagram::Label;
using phasomat::diagram::Point;
using phasomat::diagram::Scene;
using phasomat::diagram::Tone;

namespace {

// Draws a computed scene with a QPainter, deciding colours and line widths but no positions.
// PaintScene lays down the background, the plane, arcs, arrows and labels in that order, so the
// labels end up on top. Result tones get a black edge by being drawn twice, wide in black and then
// narrower in colour. The layout measures its labels through MeasureWith, so it needs the same
// font that PaintScene is given, or the texts no longer fit their frames.
const QColor kOperandBlue{0, 90, 128};
const QColor kRays{228, 228, 228};
const QColor kGrid{200, 200, 200};
const QColor kAxes{96, 96, 96};
const QColor kPlainText{64, 64, 64};
// Bright green on white needs an edge to be seen; black, as behind the result fields.
const QColor kResultEdge = clBlack;

constexpr qreal kArrowWidth = 2;
constexpr qreal kDotRadius = 3.5;

QPointF At(Point p) {
    return {p.X, p.Y};
}

bool IsResult(Tone tone) {
    return tone == Tone::ResultValid || tone == Tone::ResultStale;
}

}  // namespace

void PaintPlane(QPainter& painter, const phasomat::diagram::Plane& scene) {
    const QPointF origin = At(scene.Origin);
    // Without this the circles would be filled with whatever brush the painter had and cover the
    // rays. Rays, circles and axes follow from lightest to darkest, so the axes stay unbroken
    // where they cross.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRays, 1));
    for (const Point& end : scene.RayEnds) {
        painter.drawLine(origin, At(end));
    }
    painter.setPen(QPen(kGrid, 1));
    for (double radius : scene.GridRadii) {
        painter.drawEllipse(origin, radius, radius);
    }
    painter.setPen(QPen(kAxes, 1));
    painter.drawLine(At(scene.RealAxisFrom), At(scene.RealAxisTo));
    painter.drawLine(At(scene.ImaginaryAxisFrom), At(scene.ImaginaryAxisTo));
}

namespace {

void PaintArc(QPainter& painter, const Scene& scene, const Arc& arc) {
    const QRectF circle(scene.Origin.X - arc.Radius, scene.Origin.Y - arc.Radius, 2 * arc.Radius,
                        2 * arc.Radius);
    // Qt counts arcs in sixteenths of a degree, from three o'clock and counterclockwise: 90
    // degrees become 1440, and a negative sweep runs clockwise, below the real axis.
    const int sweep = qRound(arc.SweepDegrees * 16);
    painter.setBrush(Qt::NoBrush);
    if (IsResult(arc.Colour)) {
        // 3.5 wide under 1.5 leaves one pixel of black on either side of the colour.
        painter.setPen(QPen(kResultEdge, 3.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(circle, 0, sweep);
    }
    painter.setPen(QPen(ToneColour(arc.Colour), 1.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawArc(circle, 0, sweep);
}

void PaintArrow(QPainter& painter, const Arrow& arrow) {
    const QColor colour = ToneColour(arrow.Colour);
    const QPen edge(IsResult(arrow.Colour) ? kResultEdge : colour, 1);
    // A dot uses only the tip; the tail, shaft and head points are not read.
    if (arrow.Dot) {
        painter.setPen(edge);
        painter.setBrush(colour);
        painter.drawEllipse(At(arrow.Tip), kDotRadius, kDotRadius);
        return;
    }
    // The shaft stops at ShaftEnd, and its flat caps add no length, so the line does not show
    // beyond the pointed head.
    const QLineF shaft(At(arrow.Tail), At(arrow.ShaftEnd));
    if (IsResult(arrow.Colour)) {
        painter.setPen(QPen(kResultEdge, kArrowWidth + 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(shaft);
    }
    QPen pen(colour, arrow.Dashed ? 1.5 : kArrowWidth, Qt::SolidLine, Qt::FlatCap);
    if (arrow.Dashed) {
        // Qt measures dashes in pen widths: at 1.5 this gives dashes of 6 pixels and gaps of 4.5.
        pen.setDashPattern({4, 3});
    }
    painter.setPen(pen);
    painter.drawLine(shaft);
    painter.setPen(edge);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{At(arrow.Tip), At(arrow.HeadLeft), At(arrow.HeadRight)});
}

// Framed labels look like the fields they quote: the operands' light blue, the results' black.
void PaintLabel(QPainter& painter, const Label& label) {
    const QRectF frame(label.Frame.Left, label.Frame.Top, label.Frame.Width, label.Frame.Height);
    QColor text = kPlainText;
    if (label.Framed) {
        const bool operand = label.Colour == Tone::Operand;
        painter.setPen(QPen(operand ? kOperandBlue : clBlack, 1));
        painter.setBrush(operand ? clLightBlue : clBlack);
        // A one-pixel pen straddles its path. Moved in by half a pixel, a frame from 10 to 50 is
        // stroked from 10.5 to 49.5, and the line stays inside the measured frame.
        painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        // On the black ground of the other framed labels the text takes its tone's colour, so a
        // failure reads red on black.
        text = operand ? clBlack : ToneColour(label.Colour);
    }
    painter.setPen(text);
    painter.drawText(frame, Qt::AlignCenter, QString::fromStdString(label.Text));
}

}  // namespace

// Arial by name: an SVG reader elsewhere finds it or its metric twin Liberation Sans (the face
// drawn here), so the label texts keep the widths their frames were measured for.
QFont DiagramFont() {
    QFont font("Arial");
    font.setPixelSize(11);
    return font;
}

phasomat::diagram::MeasureText MeasureWith(const QFont& font) {
    // The metrics are captured by value, so the function may outlive `font`. The height is the
    // font's, the same for every text, even an empty one.
    return [metrics = QFontMetricsF(font)](const std::string& text) {
        const QString shown = QString::fromStdString(text);
        // The advance, not the ink: that is what drawText lays out.
        return phasomat::diagram::Size{metrics.horizontalAdvance(shown), metrics.height()};
    };
}

QColor ToneColour(Tone tone) {
    // With no default case, a compiler can warn when a new tone is left out here; the return below
    // catches values outside the enumeration.
    switch (tone) {
        case Tone::Operand:
            return kOperandBlue;
        case Tone::ResultValid:
            return clLime;
        case Tone::ResultStale:
            return clGreen;
        case Tone::Failure:
            return clRed;
        case Tone::Neutral:
            return kPlainText;
    }
    return kPlainText;
}

void PaintScene(QPainter& painter, const Scene& scene, const QFont& font) {
    // The helpers leave their pens and brushes set, so the caller's state is saved here and put
    // back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // An SVG document and a fresh image bring no white ground of their own, so it is painted as
    // part of the scene.
    painter.fillRect(QRectF(0, 0, scene.Window.Width, scene.Window.Height), kDiagramBackground);
    PaintPlane(painter, scene);
    for (const Arc& arc : scene.Arcs) {
        PaintArc(painter, scene, arc);
    }
    for (const Arrow& arrow : scene.Arrows) {
        PaintArrow(painter, arrow);
    }
    painter.setFont(font);
    for (const Label& label : scene.Labels) {
        PaintLabel(painter, label);
    }
    painter.restore();
}
