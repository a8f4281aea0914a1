// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <array>
#include <optional>

// What the X server shows, as a user sees it: Xvfb started with -fbdir keeps its screen in a
// file in XWD format, named by PHASOMAT_X_SCREEN.
inline QImage XScreen() {
    QFile file(qEnvironmentVariable("PHASOMAT_X_SCREEN"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // The header: 25 big-endian words, of which the header's size, the width, the height,
    // the bytes per line and the number of colours are needed.
    if (bytes.size() < 100) {
        return {};
    }
    const auto word = [&](int index) {
        return qFromBigEndian<quint32>(bytes.constData() + 4 * index);
    };
    const quint32 headerSize = word(0), width = word(4), height = word(5);
    const quint32 bytesPerLine = word(12), colours = word(19);
    const qsizetype pixels = headerSize + 12 * colours;
    if (bytes.size() < pixels + qsizetype(bytesPerLine) * height) {
        return {};
    }
    // 32 bits a pixel, least significant byte first: blue, green, red, unused.
    return QImage(reinterpret_cast<const uchar*>(bytes.constData() + pixels), int(width),
                  int(height), int(bytesPerLine), QImage::Format_RGB32)
        .copy();
}

// Where `part` lies on `screen`, whole: the top left corner at which nearly all of its pixels
// (a caret or a hover may differ) are the screen's.
inline std::optional<QPoint> FindOnScreen(const QImage& screenImage, const QImage& part) {
    if (screenImage.isNull() || part.isNull() || part.width() > screenImage.width() ||
        part.height() > screenImage.height()) {
        return std::nullopt;
    }
    const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
    const QImage image = part.convertToFormat(QImage::Format_RGB32);
    // Rows read directly: a search of the whole screen reads millions of pixels.
    const auto at = [](const QImage& from, int x, int y) {
        return reinterpret_cast<const QRgb*>(from.constScanLine(y))[x];
    };
    constexpr int kStep = 4;
    std::vector<QPoint> samples;
    for (int y = 1; y < image.height(); y += kStep) {
        for (int x = 1; x < image.width(); x += kStep) {
            samples.emplace_back(x, y);
        }
    }
    // A few spread samples first, which most places fail at once.
    std::array<QPoint, 16> anchors;
    for (int i = 0; i < 16; ++i) {
        anchors[i] = {(2 * (i % 4) + 1) * image.width() / 8,
                      (2 * (i / 4) + 1) * image.height() / 8};
    }
    // The best place, not the first: a form of large even areas nearly matches a pixel or two
    // beside its place.
    qsizetype fewestMisses = samples.size() / 50 + 1;
    std::optional<QPoint> best;
    for (int top = 0; top + image.height() <= screen.height(); ++top) {
        for (int left = 0; left + image.width() <= screen.width(); ++left) {
            int anchorMisses = 0;
            for (const QPoint& p : anchors) {
                anchorMisses += at(screen, left + p.x(), top + p.y()) != at(image, p.x(), p.y());
            }
            if (anchorMisses > 1) {
                continue;
            }
            qsizetype misses = 0;
            for (const QPoint& p : samples) {
                misses += at(screen, left + p.x(), top + p.y()) != at(image, p.x(), p.y());
                if (misses >= fewestMisses) {
                    break;
                }
            }
            if (misses < fewestMisses) {
                fewestMisses = misses;
                best = QPoint(left, top);
            }
        }
    }
    return best;
}
