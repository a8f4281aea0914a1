// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diagram/diagram_view.h"

#include <QPainter>

#include "app/diagram/diagram_painter.h"

// Holds one diagram content and lays it out anew at every painting, so there is no stored scene
// that a resize or new content could leave outdated. paintEvent passes the widget's own size to
// Paint, which also serves other painters and sizes.
DiagramView::DiagramView(QWidget* parent) : QWidget(parent), font_(DiagramFont()) {
    setObjectName("DiagramView");
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

bool DiagramView::SetContent(const phasomat::diagram::DiagramInput& content) {
    if (content == content_) {
        return false;
    }
    content_ = content;
    update();
    return true;
}

phasomat::diagram::Scene DiagramView::SceneAt(QSize size) const {
    // Measured with the same font that Paint hands to PaintScene.
    return phasomat::diagram::LayOutDiagram(content_, {double(size.width()), double(size.height())},
                                            MeasureWith(font_));
}

void DiagramView::Paint(QPainter& painter, QSize size) const {
    PaintScene(painter, SceneAt(size), font_);
}

void DiagramView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, size());
}
