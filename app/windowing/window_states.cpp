// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowing/window_states.h"

#include <QApplication>
#include <QLayout>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/windowing/popup_placement.h"

namespace {

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool IsTopLevel(const QWidget& widget) {
    return widget.isWindow() &&
           (widget.windowType() == Qt::Window || widget.windowType() == Qt::Dialog);
}

// Its own limits fix its size: the main window, every message box.
bool IsFixedSize(const QWidget& window) {
    return window.minimumSize() == window.maximumSize();
}

// Maximised or full screen by the compositor, or about to be told so: Qt applies a configure
// to the platform window at once and reports its state and size to the widget later, so a
// platform window whose size the widget does not have yet has a configure on the way.
bool IsEnlargedOrChanging(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && ((handle->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) ||
                      handle->geometry().size() != window.size());
}

QWidget* WidgetOf(const QWindow* window) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == window) {
            return widget;
        }
    }
    return nullptr;
}

// Qt fits every size the compositor configures into the platform window's limits, at once,
// before it reports the state that came with it; a fixed limit there can only break a
// maximised window. So a fixed-size window keeps the limit on the widget, where its layout
// and its own code see it, and its platform window has none above: it takes whatever size
// the compositor configures, and this keeper brings it back to its size in the normal state.
// The widget writes its limits into the platform window again whenever they are set (a
// message box does so each time it lays itself out), hence the lift after each.
class WindowStateKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* window = qobject_cast<QWindow*>(watched)) {
            if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
                if (QWidget* widget = WidgetOf(window)) {
                    StateChanged(*widget, window->windowStates());
                }
            }
            return false;
        }
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (!IsTopLevel(*widget)) {
            // Menus and lists that drop down; a floating tool window goes where it is put.
            if (event->type() == QEvent::Show && widget->windowType() == Qt::Popup) {
                KeepPopupInsideItsWindow(*widget);
            }
            return false;
        }
        switch (event->type()) {
            case QEvent::Show:
                LiftLater(*widget);
                return false;
            case QEvent::LayoutRequest:
                // A held window lays itself out when it is back in its size.
                if (held_.contains(widget)) {
                    return true;
                }
                LiftLater(*widget);
                return false;
            case QEvent::Resize:
                if (!held_.contains(widget) && IsFixedSize(*widget) &&
                    widget->size() != widget->maximumSize()) {
                    // Grown in the normal state, by the title bar's edges: the size is the
                    // compositor's suggestion, and smaller answers are allowed. Not once the
                    // compositor has enlarged it in the meantime: then the size is an order
                    // (its state event brings this keeper back).
                    QTimer::singleShot(0, widget, [this, widget] {
                        if (!held_.contains(widget) && !IsEnlargedOrChanging(*widget)) {
                            widget->resize(widget->maximumSize());
                        }
                    });
                }
                return false;
            default:
                return false;
        }
    }

private:
    static void Lift(QWidget& widget) {
        QWindow* window = widget.windowHandle();
        const QSize unlimited(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        if (window && IsFixedSize(widget) && window->maximumSize() != unlimited) {
            window->setMaximumSize(unlimited);
        }
    }

    // After the widget's own handling of the event, which may set its limits again.
    static void LiftLater(QWidget& widget) {
        QTimer::singleShot(0, &widget, [&widget] { Lift(widget); });
    }

    // The platform has put the window into `states`; its size follows in a moment.
    void StateChanged(QWidget& widget, Qt::WindowStates states) {
        if (IsFixedSize(widget)) {
            if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
                Hold(widget);
            } else if (!(states & Qt::WindowMinimized)) {
                // Once the normal size has arrived, unless the compositor has enlarged the
                // window again before: a slow program meets both states in one go. (A
                // configure still on its way brings its own state event, and this again.)
                QTimer::singleShot(0, &widget, [this, &widget] {
                    if (!IsEnlargedOrChanging(widget)) {
                        Release(widget);
                    }
                });
            }
        }
        // The title bar comes or goes with the state, and Qt paints into a new buffer only
        // what it thinks has changed: the rest would stay black.
        QTimer::singleShot(0, &widget, [&widget] { widget.update(); });
    }

    // The content keeps the size and place of the fixed-size window, at the top left of the
    // larger one.
    void Hold(QWidget& widget) {
        if (held_.contains(&widget)) {
            return;
        }
        held_.insert(&widget);
        connect(&widget, &QObject::destroyed, this, [this, &widget] { held_.remove(&widget); });
        if (QLayout* layout = widget.layout()) {
            layout->setEnabled(false);
        }
    }

    void Release(QWidget& widget) {
        if (!held_.remove(&widget)) {
            return;
        }
        disconnect(&widget, &QObject::destroyed, this, nullptr);
        widget.resize(widget.maximumSize());
        if (QLayout* layout = widget.layout()) {
            layout->setEnabled(true);
        }
        QCoreApplication::postEvent(&widget, new QEvent(QEvent::LayoutRequest));
    }

    QSet<QWidget*> held_;
};

}  // namespace

bool PlatformPlacesWindows() {
    return !OnWayland();
}

void KeepWindowsWholeOnWayland() {
    if (OnWayland()) {
        qApp->installEventFilter(new WindowStateKeeper(qApp));
    }
}
