// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowing/window_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QWidget>
#include <QWindow>

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The title bar asks through QWindow::setWindowStates, which reports the new state at once,
// before the compositor has answered: the limit must be gone before its configuration comes,
// since Qt fits the configured size into the limits. The fixed size returns only when the
// compositor has put the window back into its normal state (the widget's state change event
// comes from the platform): a maximised window that shrank before that would break the rules.
class MaximisingGuard : public QObject {
public:
    explicit MaximisingGuard(QWidget& window) : QObject(&window), window_(window) {
        window.winId();  // makes the QWindow whose signal tells of the request
        connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                [this](Qt::WindowState state) {
                    if (state == Qt::WindowMaximized) {
                        LiftSizeLimit();
                    }
                });
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
            RestoreFixedSize();
        }
        return false;
    }

private:
    // A layout that fixes the window's size would put the limit back at its next activation.
    void LiftSizeLimit() {
        if (normalSize_.isValid()) {
            return;
        }
        normalSize_ = window_.size();
        if (QLayout* layout = window_.layout()) {
            constraint_ = layout->sizeConstraint();
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        }
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void RestoreFixedSize() {
        if (!normalSize_.isValid()) {
            return;
        }
        if (QLayout* layout = window_.layout()) {
            layout->setSizeConstraint(constraint_);
        }
        window_.setFixedSize(normalSize_);
        normalSize_ = QSize();
    }

    QWidget& window_;
    QSize normalSize_;  // valid while the limit is lifted
    QLayout::SizeConstraint constraint_ = QLayout::SetDefaultConstraint;
};

}  // namespace

bool PlatformPlacesWindows() {
    return !OnWayland();
}

void AllowMaximisingOnWayland(QWidget& window) {
    if (OnWayland()) {
        new MaximisingGuard(window);
    }
}
