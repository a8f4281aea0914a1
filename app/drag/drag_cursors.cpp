// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag/drag_cursors.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QtMath>

namespace {

constexpr int kCursorSize = 32;
// The arrow's tip; its outline starts one pixel in so that the pen is not clipped.
constexpr QPoint kHotSpot(1, 1);

// Painted in the same logical coordinates at every ratio: the painter scales to device pixels.
// Hot spots stay logical too, as QCursor takes them.
QPixmap BlankCursorPixmap(qreal devicePixelRatio) {
    const int side = qCeil(kCursorSize * devicePixelRatio);
    QPixmap pixmap(side, side);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void DrawArrow(QPainter& painter) {
    static const QPolygon arrow{{1, 1}, {1, 17}, {5, 13}, {8, 20}, {10, 19}, {7, 12}, {12, 12}};
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(arrow);
}

// A small sheet below and right of the arrow's tip: the thing being carried.
void DrawSheet(QPainter& painter, QPoint topLeft) {
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(topLeft, QSize(10, 8)));
}

QCursor ItemCursor(int sheets, qreal devicePixelRatio) {
    QPixmap pixmap = BlankCursorPixmap(devicePixelRatio);
    QPainter painter(&pixmap);
    DrawArrow(painter);
    // Stacked back to front, each sheet offset up and to the right of the one before.
    for (int i = sheets - 1; i >= 0; --i) {
        DrawSheet(painter, QPoint(13 + 3 * i, 20 - 3 * i));
    }
    painter.end();
    return QCursor(pixmap, kHotSpot.x(), kHotSpot.y());
}

QCursor NoDropCursor(qreal devicePixelRatio) {
    QPixmap pixmap = BlankCursorPixmap(devicePixelRatio);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(4.5, 4.5, 20, 20);
    // A thick black ring and bar with a white core keep the sign visible on any background.
    for (const auto& [colour, width] : {std::pair{Qt::black, 6.0}, std::pair{Qt::white, 3.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
        painter.drawLine(QPointF(7.5, 21.5), QPointF(21.5, 7.5));
    }
    painter.end();
    return QCursor(pixmap, 14, 14);
}

}  // namespace

DragCursors DrawDragCursors(qreal devicePixelRatio) {
    return DragCursors{devicePixelRatio, ItemCursor(1, devicePixelRatio),
                       ItemCursor(3, devicePixelRatio), NoDropCursor(devicePixelRatio)};
}
