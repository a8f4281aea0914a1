// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diagram/diagram_export.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSvgGenerator>

#include "app/persistence/atomic_file.h"

// Turns a painting function into an SVG document or an image, and writes finished bytes to disk.
// The versions for a DiagramView wrap its Paint, so both formats come from the same drawing at the
// same logical size. In SvgOf the painter must end before the buffer is read, as the generator
// completes the document only then.
QByteArray SvgOf(const PaintPicture& paint, QSize size, const QString& title,
                 const QString& description) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    // The CSS pixel: a browser shows the picture at the window's size, not a third larger.
    generator.setResolution(96);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    generator.setDescription(description);
    QPainter painter(&generator);
    paint(painter, size);
    painter.end();
    return buffer.data();
}

QImage TwiceSizedOf(const PaintPicture& paint, QSize size) {
    QImage picture(size * 2, QImage::Format_ARGB32_Premultiplied);
    // With this ratio `paint` still works in logical pixels: a size of 420 by 420 fills 840 by
    // 840. The image starts uninitialised, so `paint` has to cover all of it.
    picture.setDevicePixelRatio(2);
    QPainter painter(&picture);
    paint(painter, size);
    painter.end();
    return picture;
}

QByteArray SvgPicture(const DiagramView& view, QSize size, const QString& description) {
    return SvgOf([&view](QPainter& painter, QSize at) { view.Paint(painter, at); }, size,
                 "Zeigerdiagramm", description);
}

QImage TwiceSizedPicture(const DiagramView& view, QSize size) {
    return TwiceSizedOf([&view](QPainter& painter, QSize at) { view.Paint(painter, at); }, size);
}

QByteArray PngBytes(const QImage& picture) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return buffer.data();
}

QString WriteWholeFile(const QString& path, const QByteArray& bytes, const QString& what) {
    const QString failure = WriteAtomically(path, bytes);
    if (failure.isEmpty()) {
        return {};
    }
    // One arg call fills all three places, so a "%1" inside a path is not taken for a placeholder.
    return QString("%1 konnte nicht als „%2“ gespeichert werden: %3")
        .arg(what, QDir::toNativeSeparators(path), failure);
}
