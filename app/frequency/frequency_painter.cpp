// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frequency/frequency_painter.h"

#include <QPolygonF>

#include "app/diagram/diagram_painter.h"
#include "app/widgets/colours.h"

using phasomat::diagram::Point;
using phasomat::frequency::AxisMark;
using phasomat::frequency::BodeScene;
using phasomat::frequency::Graph;
using phasomat::frequency::LocusScene;
using phasomat::frequency::MarkerKind;

namespace {

// Draws finished Bode and locus scenes with QPainter; curves, marks and markers arrive in pixels,
// and only some texts and small strokes are placed here. PaintBode runs PaintGraph once for the
// magnitude and once for the phase, then adds what belongs to both. PaintLocus puts curve, labels
// and markers over the plane from PaintPlane. Order matters throughout, since later strokes cover
// earlier ones and the helpers leave their pen and brush set. Both entry points restore the
// caller's painter state at the end.
const QColor kCurve{0, 90, 128};  // the operands' dark blue, as in the phasor diagram
const QColor kGrid{220, 220, 220};
const QColor kFrame{96, 96, 96};
const QColor kText{64, 64, 64};
const QColor kCursor{200, 120, 0};
constexpr qreal kTick = 5;
constexpr qreal kMarkerRadius = 4;

QPointF At(Point p) {
    return {p.X, p.Y};
}

QColor MarkerColour(MarkerKind kind) {
    switch (kind) {
        case MarkerKind::MinusThreeDecibels:
            return clRed;
        case MarkerKind::PhaseZero:
            return clGreen;
        case MarkerKind::MagnitudeMaximum:
        case MarkerKind::MagnitudeMinimum:
            return Qt::magenta;
    }
    // Reached by a kind without a case above, so that every path returns a colour.
    return clRed;
}

void PaintPolylines(QPainter& painter, const std::vector<std::vector<Point>>& segments) {
    painter.setPen(QPen(kCurve, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    for (const std::vector<Point>& segment : segments) {
        // A polyline needs two points to show anything; a lone point is drawn as a dot, which the
        // round cap makes 1.8 pixels wide.
        if (segment.size() == 1) {
            painter.drawPoint(At(segment.front()));
            continue;
        }
        QPolygonF line;
        line.reserve(static_cast<qsizetype>(segment.size()));
        for (const Point& p : segment) {
            line << At(p);
        }
        painter.drawPolyline(line);
    }
}

void PaintMarker(QPainter& painter, Point at, MarkerKind kind) {
    painter.setPen(QPen(clBlack, 1));
    painter.setBrush(MarkerColour(kind));
    // The arguments are radii, so the circle is 8 pixels across plus its outline.
    painter.drawEllipse(At(at), kMarkerRadius, kMarkerRadius);
}

// Draws grid, frame, scale texts and curve, in that order, so the curve lies on top. Both graphs
// share the parameter marks, and `withLabels` lets just one of them write their texts. The
// painter's font must be set beforehand, because the text widths are measured with it.
void PaintGraph(QPainter& painter, const BodeScene& scene, const Graph& graph, bool withLabels) {
    const QRectF area(graph.Area.Left, graph.Area.Top, graph.Area.Width, graph.Area.Height);
    painter.setPen(QPen(kGrid, 1));
    // In the graph's own marks Pixel is a height in the picture; in the parameter marks below it
    // is a position from the left.
    for (const AxisMark& mark : graph.Marks) {
        painter.drawLine(QPointF(area.left(), mark.Pixel), QPointF(area.right(), mark.Pixel));
    }
    for (const AxisMark& mark : scene.ParameterMarks) {
        // A mark without text gets no grid line, just the short tick under the frame.
        if (!mark.Text.empty()) {
            painter.drawLine(QPointF(mark.Pixel, area.top()), QPointF(mark.Pixel, area.bottom()));
        }
    }
    painter.setPen(QPen(kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    const QFontMetricsF metrics(painter.font());
    painter.setPen(kText);
    for (const AxisMark& mark : graph.Marks) {
        painter.drawLine(QPointF(area.left() - kTick, mark.Pixel),
                         QPointF(area.left(), mark.Pixel));
        const QString text = QString::fromStdString(mark.Text);
        const qreal width = metrics.horizontalAdvance(text);
        // Right-aligned, ending 8 pixels before the frame: with the frame at 60 and a text 20 wide
        // it starts at 32 and ends at 52. Half the ascent below the mark, less one pixel, puts the
        // baseline where the digits are centred on it.
        painter.drawText(
            QPointF(area.left() - kTick - 3 - width, mark.Pixel + metrics.ascent() / 2 - 1), text);
    }
    for (const AxisMark& mark : scene.ParameterMarks) {
        // 5 pixels for a mark with text, 2.5 for one without.
        const qreal length = mark.Text.empty() ? kTick / 2 : kTick;
        painter.drawLine(QPointF(mark.Pixel, area.bottom()),
                         QPointF(mark.Pixel, area.bottom() + length));
        if (withLabels && !mark.Text.empty()) {
            const QString text = QString::fromStdString(mark.Text);
            const qreal width = metrics.horizontalAdvance(text);
            // Centred under its tick: a text 30 wide at pixel 100 starts at 85.
            painter.drawText(
                QPointF(mark.Pixel - width / 2, area.bottom() + kTick + 2 + metrics.ascent()),
                text);
        }
    }
    painter.drawText(QPointF(area.left(), area.top() - 4), QString::fromStdString(graph.Title));
    painter.save();
    // Keeps the curve inside its graph; the extra pixel on each side leaves room for a line
    // running along the frame. Without the restore below, the clip would also cut whatever is
    // painted next, such as the second graph.
    painter.setClipRect(area.adjusted(-1, -1, 1, 1));
    PaintPolylines(painter, graph.Segments);
    painter.restore();
}

}  // namespace

void PaintBode(QPainter& painter, const BodeScene& scene, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, scene.Window.Width, scene.Window.Height), kDiagramBackground);
    painter.setFont(font);
    PaintGraph(painter, scene, scene.Magnitude, false);
    PaintGraph(painter, scene, scene.Phase, true);
    // A failing point: a red stroke across both graphs' lower edges.
    painter.setPen(QPen(clRed, 2));
    for (const double x : scene.FailedAt) {
        for (const Graph* graph : {&scene.Magnitude, &scene.Phase}) {
            painter.drawLine(QPointF(x, graph->Area.Bottom() - 6),
                             QPointF(x, graph->Area.Bottom()));
        }
    }
    // Painted after PaintGraph has dropped its clip, so a marker on the frame stays a whole
    // circle.
    for (const auto& marker : scene.Markers) {
        PaintMarker(painter, marker.OnMagnitude, marker.Kind);
        PaintMarker(painter, marker.OnPhase, marker.Kind);
    }
    if (scene.Cursor) {
        painter.setPen(QPen(kCursor, 1, Qt::DashLine));
        // One position serves both graphs, and the dashed line runs from the top of the magnitude
        // through the gap to the bottom of the phase.
        const double x = scene.Cursor->OnMagnitude.X;
        painter.drawLine(QPointF(x, scene.Magnitude.Area.Top),
                         QPointF(x, scene.Phase.Area.Bottom()));
        painter.setPen(QPen(kCursor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(At(scene.Cursor->OnMagnitude), 5, 5);
        painter.drawEllipse(At(scene.Cursor->OnPhase), 5, 5);
    }
    const Graph& phase = scene.Phase;
    painter.setPen(kText);
    const QFontMetricsF metrics(font);
    // Ends flush with the right edge of the phase graph, with the baseline 4 pixels above the
    // bottom of the window.
    painter.drawText(QPointF(phase.Area.Right() - metrics.horizontalAdvance(
                                                      QString::fromStdString(scene.ParameterTitle)),
                             scene.Window.Height - 4),
                     QString::fromStdString(scene.ParameterTitle));
    painter.restore();
}

void PaintLocus(QPainter& painter, const LocusScene& scene, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, scene.Window.Width, scene.Window.Height), kDiagramBackground);
    PaintPlane(painter, scene);
    // Set after the plane is painted, so the texts below are in `font` whatever PaintPlane used.
    painter.setFont(font);
    PaintPolylines(painter, scene.Segments);
    if (scene.Direction) {
        painter.setPen(QPen(kCurve, 1));
        painter.setBrush(kCurve);
        // The head of an arrow, filled in the curve's colour; a scene without a direction has
        // none.
        painter.drawPolygon(QPolygonF{At(scene.Direction->Tip), At(scene.Direction->HeadLeft),
                                      At(scene.Direction->HeadRight)});
    }
    // Set once for all labels, as the loop changes only the brush: the pen colours the text and
    // outlines the dot. PaintMarker sets a pen of its own, so the markers come after this loop.
    painter.setPen(kText);
    for (const auto& label : scene.Labels) {
        painter.setBrush(kCurve);
        painter.drawEllipse(At(label.At), 2, 2);
        painter.drawText(
            QRectF(label.Frame.Left, label.Frame.Top, label.Frame.Width, label.Frame.Height),
            Qt::AlignCenter, QString::fromStdString(label.Text));
    }
    for (const auto& [kind, at] : scene.Markers) {
        PaintMarker(painter, at, kind);
    }
    if (scene.Current) {
        painter.setPen(QPen(clBlack, 1));
        painter.setBrush(clLime);
        painter.drawEllipse(At(*scene.Current), 4.5, 4.5);
    }
    // A hollow ring of radius 6 around the filled dot of 4.5, so both can be seen on the same
    // point.
    if (scene.Cursor) {
        painter.setPen(QPen(kCursor, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(At(*scene.Cursor), 6, 6);
    }
    // The markers and rings may have left another pen, and texts take their colour from it.
    painter.setPen(kText);
    painter.drawText(QPointF(3, scene.Window.Height - 4), QString::fromStdString(scene.StepText));
    // The axis names follow the origin: "Re" just above the real axis at the right edge, "j·Im"
    // just right of the imaginary axis at the top.
    painter.drawText(QPointF(scene.Window.Width - 20, scene.Origin.Y - 3), "Re");
    painter.drawText(QPointF(scene.Origin.X + 4, 12), "j·Im");
    painter.restore();
}
