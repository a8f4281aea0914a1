// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>
#include <optional>

#include "calc/frequency/bode_scene.h"
#include "calc/frequency/locus_scene.h"

enum class FrequencyPicture { Bode, Locus };

// What the view shows: the curve with its markers, and how.
struct FrequencyContent {
    phasomat::frequency::Curve Curve;
    std::vector<phasomat::frequency::Marker> Markers;
    FrequencyPicture Picture = FrequencyPicture::Bode;
    phasomat::frequency::BodeOptions Bode;
    phasomat::frequency::LocusOptions Locus;
    int PointsPerDecade = 0;  // for the Page keys; 0 on a linear scale
};

// The Bode diagram or the locus curve on the screen, with a cursor that the arrows move point
// by point and the Page keys by decades, and the point under the pointer.
class FrequencyView : public QWidget {
    Q_OBJECT
public:
    explicit FrequencyView(QWidget* parent = nullptr);

    void SetContent(FrequencyContent content);
    const FrequencyContent& Content() const { return content_; }
    std::optional<std::size_t> Cursor() const { return cursor_; }
    void SetCursor(std::optional<std::size_t> point);

    // The picture at `size` in logical pixels: one painting for the screen, SVG and PNG.
    void Paint(QPainter& painter, QSize size) const;

signals:
    void CursorMoved(std::size_t point);
    // The point nearest the pointer, none when it left the view.
    void Pointed(std::optional<std::size_t> point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<std::size_t> PointNear(QPointF at) const;
    void MoveCursor(std::ptrdiff_t by);

    FrequencyContent content_;
    std::optional<std::size_t> cursor_;
    QFont font_;
};
