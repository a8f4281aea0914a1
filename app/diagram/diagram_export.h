// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "app/diagram/diagram_view.h"

// The picture of `view` at `size` as an SVG document whose view box is that size.
QByteArray SvgPicture(const DiagramView& view, QSize size, const QString& description);

// The picture at twice `size`, so that it stays sharp in a document.
QImage TwiceSizedPicture(const DiagramView& view, QSize size);
QByteArray PngBytes(const QImage& picture);

// Writes all of `bytes` to `path` or nothing: a failed write leaves an existing file whole.
// Gives the German message of a failure, or an empty text.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);
