// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

#include "app/diagram/diagram_view.h"

// Paints a picture at a size in logical pixels; the same painting for the screen and files.
using PaintPicture = std::function<void(QPainter& painter, QSize size)>;

// The picture `paint` makes at `size` as an SVG document whose view box is that size, and the
// same at twice the size as an image.
QByteArray SvgOf(const PaintPicture& paint, QSize size, const QString& title,
                 const QString& description);
QImage TwiceSizedOf(const PaintPicture& paint, QSize size);

// The picture of `view` at `size` as an SVG document whose view box is that size.
QByteArray SvgPicture(const DiagramView& view, QSize size, const QString& description);

// The picture at twice `size`, so that it stays sharp in a document.
QImage TwiceSizedPicture(const DiagramView& view, QSize size);
QByteArray PngBytes(const QImage& picture);

// Writes all of `bytes` to `path` or nothing: a failed write leaves an existing file whole.
// Gives the German message of a failure, naming `what` was written, or an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& bytes,
                       const QString& what = "Das Bild");
