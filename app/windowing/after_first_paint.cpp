// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowing/after_first_paint.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace {

// Filters the widget's events until its first paint, then queues the work and deletes itself once
// that has run. The widget owns the watch, so destroying the widget earlier also drops a call
// still queued.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> work)
        : QObject(&widget), work_(std::move(work)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // A second paint before the queued call runs would otherwise queue the work again.
            watched->removeEventFilter(this);
            // Queued, so that the painting under way reaches the screen first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    work_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void()> work_;
};

}  // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> work) {
    new FirstPaintWatch(widget, std::move(work));
}
