// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

#include "calc/diagram/diagram_input.h"
#include "calc/diagram/scene.h"

// The phasor diagram on the screen: it lays out its content for its size and paints it.
class DiagramView : public QWidget {
    Q_OBJECT
public:
    explicit DiagramView(QWidget* parent = nullptr);

    // Repaints only when the content differs from what is shown; true then.
    bool SetContent(const phasomat::diagram::DiagramInput& content);
    const phasomat::diagram::DiagramInput& Content() const { return content_; }

    // The picture at `size` in logical pixels, as computed and as painted: one painting for
    // the screen, the SVG file and the PNG picture.
    phasomat::diagram::Scene SceneAt(QSize size) const;
    void Paint(QPainter& painter, QSize size) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    phasomat::diagram::DiagramInput content_;
    QFont font_;
};
