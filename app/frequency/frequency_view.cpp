// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/frequency/frequency_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/diagram/diagram_painter.h"
#include "app/frequency/frequency_painter.h"

namespace {

// Shows a curve as Bode diagram or locus and keeps a cursor, an index into the curve's points or
// none. Nothing of the layout is stored: Paint computes it for the size asked for, and PointNear
// computes it again for the widget's size to turn a pointer position into a point. Keys pass
// through MoveCursor to SetCursor and clicks go there directly, so bounds check, repaint and
// CursorMoved sit in one place. Moving the mouse only emits Pointed and leaves the cursor alone.
phasomat::diagram::Size SizeOf(QSize size) {
    return {double(size.width()), double(size.height())};
}

}  // namespace

FrequencyView::FrequencyView(QWidget* parent) : QWidget(parent), font_(DiagramFont()) {
    setObjectName("FrequencyView");
    // Qt then no longer erases the background, so every paint has to cover it; the painters begin
    // by filling the scene's window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events arrive only while a button is held, and Pointed would stay
    // silent.
    setMouseTracking(true);
    setMinimumSize(320, 240);
}

void FrequencyView::SetContent(FrequencyContent content) {
    content_ = std::move(content);
    // The cursor keeps its index across new content if that still exists: index 40 is dropped when
    // only 30 points remain. No signal tells of this.
    if (cursor_ && *cursor_ >= content_.Curve.Points.size()) {
        cursor_.reset();
    }
    update();
}

void FrequencyView::SetCursor(std::optional<std::size_t> point) {
    if (point && *point >= content_.Curve.Points.size()) {
        point.reset();
    }
    cursor_ = point;
    update();
    // Emitted even when the point is the same as before, but not when the cursor is cleared.
    if (cursor_) {
        emit CursorMoved(*cursor_);
    }
}

void FrequencyView::Paint(QPainter& painter, QSize size) const {
    const phasomat::diagram::MeasureText measure = MeasureWith(font_);
    if (content_.Picture == FrequencyPicture::Bode) {
        phasomat::frequency::BodeOptions options = content_.Bode;
        // Set in a copy, as the cursor belongs to the view; one already in the content's options
        // is overridden.
        options.Cursor = cursor_;
        PaintBode(painter,
                  LayOutBode(content_.Curve, content_.Markers, options, SizeOf(size), measure),
                  font_);
    } else {
        phasomat::frequency::LocusOptions options = content_.Locus;
        options.Cursor = cursor_;
        PaintLocus(painter,
                   LayOutLocus(content_.Curve, content_.Markers, options, SizeOf(size), measure),
                   font_);
    }
}

void FrequencyView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, size());
}

std::optional<std::size_t> FrequencyView::PointNear(QPointF at) const {
    const phasomat::diagram::MeasureText measure = MeasureWith(font_);
    if (content_.Picture == FrequencyPicture::Bode) {
        return NearestPoint(
            LayOutBode(content_.Curve, content_.Markers, content_.Bode, SizeOf(size()), measure),
            at.x());
    }
    const phasomat::frequency::LocusScene scene =
        LayOutLocus(content_.Curve, content_.Markers, content_.Locus, SizeOf(size()), measure);
    std::optional<std::size_t> best;
    // Any valid point at a finite distance beats the start value; on a tie the earlier point
    // stays. With no valid point the result is none.
    double bestDistance = INFINITY;
    for (std::size_t i = 0; i < scene.PointAt.size(); ++i) {
        if (!content_.Curve.Points[i].Valid) {
            continue;
        }
        const double d = std::hypot(scene.PointAt[i].X - at.x(), scene.PointAt[i].Y - at.y());
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void FrequencyView::MoveCursor(std::ptrdiff_t by) {
    const auto count = static_cast<std::ptrdiff_t>(content_.Curve.Points.size());
    if (count == 0) {
        return;
    }
    const std::ptrdiff_t from = cursor_ ? static_cast<std::ptrdiff_t>(*cursor_) : 0;
    // Clamped at both ends: among 50 points, 10 steps from index 45 lead to 49, not 55.
    SetCursor(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(from + by, 0, count - 1)));
}

void FrequencyView::keyPressEvent(QKeyEvent* event) {
    // With 7 points on a linear scale count / 10 is 0; the maximum makes it 1, so the Page keys
    // still move.
    const auto count = static_cast<std::ptrdiff_t>(content_.Curve.Points.size());
    // A decade on a logarithmic scale, a tenth of the range on a linear one.
    const std::ptrdiff_t page = content_.PointsPerDecade > 0
                                    ? content_.PointsPerDecade
                                    : std::max<std::ptrdiff_t>(1, count / 10);
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            // Without a cursor the first press only places it on point 0, as a step of 0 starts
            // there.
            return MoveCursor(cursor_ ? 1 : 0);
        case Qt::Key_Left:
        case Qt::Key_Down:
            return MoveCursor(cursor_ ? -1 : 0);
        case Qt::Key_PageUp:
            return MoveCursor(page);
        case Qt::Key_PageDown:
            return MoveCursor(-page);
        case Qt::Key_Home:
            // A step of the whole count overshoots from any index, and the clamp turns it into the
            // first or last point.
            return MoveCursor(-count);
        case Qt::Key_End:
            return MoveCursor(count);
        default:
            QWidget::keyPressEvent(event);
    }
}

void FrequencyView::mouseMoveEvent(QMouseEvent* event) {
    emit Pointed(PointNear(event->position()));
}

void FrequencyView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // A click that finds no point clears the cursor.
    SetCursor(PointNear(event->position()));
}

void FrequencyView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit Pointed(std::nullopt);
}
