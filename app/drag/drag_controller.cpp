// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/drag/drag_controller.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <optional>
#include <unordered_set>

#include "app/drag/drag_cursors.h"

struct DragController::Impl {
    explicit Impl(DragController& owner) : owner(owner) {}

    // The control under the pointer that answers drag-over questions; a child without a
    // handler of its own (a list's viewport) speaks for the nearest ancestor that has one.
    // It is looked for in the window that hears the pointer, at the point where the event
    // puts it: while the button is held the compositor, and X alike, send the pointer to
    // the window where it was pressed, wherever it goes. A global position would not do:
    // on Wayland no window knows where it is, and another window of the program may claim
    // the point.
    QWidget* TargetAt(const QWidget& receiver, QPointF position) const {
        QWidget* const window = receiver.window();
        const QPoint inWindow = receiver.mapTo(window, position.toPoint());
        if (!window->rect().contains(inWindow)) {
            return nullptr;
        }
        QWidget* const under = window->childAt(inWindow);
        for (QWidget* widget = under ? under : window; widget; widget = widget->parentWidget()) {
            if (dragOver.contains(widget)) {
                return widget;
            }
        }
        return nullptr;
    }

    bool Accepts(QWidget* target, QWidget* from) const {
        if (!target) {
            return false;
        }
        const auto handler = dragOver.find(target);
        return handler != dragOver.end() && handler->second(from);
    }

    // False when the source's start-of-drag action failed; the drag then does not begin.
    bool StartActionSucceeds(QWidget* from) const {
        const auto start = startDrag.find(from);
        return start == startDrag.end() || start->second();
    }

    void DropOn(QWidget* target, QWidget* dragged) {
        if (const auto drop = dropHandlers.find(target); drop != dropHandlers.end()) {
            drop->second(dragged);
        }
    }

    void ShowAnswerOf(QWidget* target) {
        const auto kind = cursorKinds.find(source);
        const bool multiple =
            kind != cursorKinds.end() && kind->second == CursorKind::MultipleItems;
        const QCursor& cursor = !Accepts(target, source) ? cursors->NoDrop
                                : multiple               ? cursors->MultipleItems
                                                         : cursors->SingleItem;
        if (&cursor == shownCursor) {
            return;
        }
        if (shownCursor) {
            QGuiApplication::changeOverrideCursor(cursor);
        } else {
            QGuiApplication::setOverrideCursor(cursor);
        }
        shownCursor = &cursor;
    }

    void Start(QWidget* from, Qt::MouseButton with) {
        source = from;
        button = with;
        // A source torn down mid-drag goes with its window: end quietly, nobody is left to
        // hear of it.
        sourceGone = QObject::connect(from, &QObject::destroyed, &owner, [this] { Stop(); });
        qApp->installEventFilter(&owner);
        // The window may have moved to a screen of another scale since the last drag.
        const qreal ratio = from->devicePixelRatioF();
        if (!cursors || cursors->DevicePixelRatio != ratio) {
            cursors = DrawDragCursors(ratio);
        }
        ShowAnswerOf(from);
    }

    // Back to idle before any drop action runs, so that an error box it shows gets the
    // ordinary cursor and a drag it might begin finds the controller free.
    void Stop() {
        qApp->removeEventFilter(&owner);
        QObject::disconnect(sourceGone);
        if (shownCursor) {
            QGuiApplication::restoreOverrideCursor();
            shownCursor = nullptr;
        }
        source = nullptr;
        button = Qt::NoButton;
    }

    void DropAt(QWidget* target) {
        QWidget* const dragged = source;
        const bool accepted = Accepts(target, dragged);
        Stop();
        if (accepted) {
            DropOn(target, dragged);
        }
        emit owner.DragEnded();
    }

    void Cancel() {
        Stop();
        emit owner.DragEnded();
    }

    // Returns whether the event is used up by the drag.
    bool WhileDragging(QObject* watched, QEvent* event) {
        switch (event->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseButtonRelease:
                // The window object passes mouse events on to its widgets and keeps the
                // implicit grab's books on the way back; only the widgets' copies are ours.
                if (!watched->isWidgetType()) {
                    return false;
                }
                OnMouse(*static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
                return true;
            case QEvent::ContextMenu:
                // A right-button drag must not open the field's menu on the press.
                return true;
            case QEvent::KeyPress:
                if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
                    return false;
                }
                Cancel();
                return true;
            case QEvent::WindowDeactivate:
                if (watched == source->window()) {
                    Cancel();
                }
                return false;
            default:
                return false;
        }
    }

    void OnMouse(const QWidget& receiver, const QMouseEvent* event) {
        switch (event->type()) {
            case QEvent::MouseMove:
                // Moving without the button means its release went elsewhere: the capture
                // was lost.
                if (!(event->buttons() & button)) {
                    Cancel();
                } else {
                    ShowAnswerOf(TargetAt(receiver, event->position()));
                }
                return;
            case QEvent::MouseButtonRelease:
                if (event->button() == button) {
                    DropAt(TargetAt(receiver, event->position()));
                }
                return;
            default:
                // Presses of other buttons during the drag reach no control.
                return;
        }
    }

    // A left press or double click on an automatic source is the start of a drag and nothing
    // else.
    bool AtAutomaticSource(QObject* watched, QEvent* event) {
        const bool press = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonDblClick;
        if (!press || !automaticSources.contains(watched) ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
            return false;
        }
        owner.BeginDrag(static_cast<QWidget*>(watched), Qt::LeftButton);
        return true;
    }

    DragController& owner;
    std::unordered_map<QWidget*, DragOverHandler> dragOver;
    std::unordered_map<QWidget*, DropHandler> dropHandlers;
    std::unordered_map<QWidget*, StartDragHandler> startDrag;
    std::unordered_map<QWidget*, CursorKind> cursorKinds;
    std::unordered_set<QObject*> automaticSources;
    // Drawn at the first drag: pixmaps need the GUI application, which may not exist yet.
    std::optional<DragCursors> cursors;
    const QCursor* shownCursor = nullptr;

    QWidget* source = nullptr;
    Qt::MouseButton button = Qt::NoButton;
    QMetaObject::Connection sourceGone;
};

DragController::DragController(QWidget* window)
    : QObject(window), impl_(std::make_unique<Impl>(*this)) {}

DragController::~DragController() {
    if (IsDragging()) {
        impl_->Stop();
    }
}

void DragController::SetDragOverHandler(QWidget* target, DragOverHandler handler) {
    impl_->dragOver[target] = std::move(handler);
}

void DragController::SetDropHandler(QWidget* target, DropHandler handler) {
    impl_->dropHandlers[target] = std::move(handler);
}

void DragController::SetStartDragHandler(QWidget* source, StartDragHandler handler) {
    impl_->startDrag[source] = std::move(handler);
}

void DragController::SetCursorKind(QWidget* source, CursorKind kind) {
    impl_->cursorKinds[source] = kind;
}

void DragController::MakeAutomaticSource(QWidget* source) {
    impl_->automaticSources.insert(source);
    source->installEventFilter(this);
    // The press is eaten by the filter, but focus on click is given before filters run.
    source->setFocusPolicy(source->focusPolicy() & Qt::TabFocus ? Qt::TabFocus : Qt::NoFocus);
}

void DragController::BeginDrag(QWidget* source, Qt::MouseButton button) {
    if (IsDragging() || !source || !impl_->StartActionSucceeds(source)) {
        return;
    }
    impl_->Start(source, button);
}

void DragController::DragAtOnce(QWidget* source, QWidget* target) {
    if (IsDragging() || !impl_->StartActionSucceeds(source)) {
        return;
    }
    if (impl_->Accepts(target, source)) {
        impl_->DropOn(target, source);
    }
    emit DragEnded();
}

bool DragController::IsDragging() const {
    return impl_->source != nullptr;
}

QWidget* DragController::Source() const {
    return impl_->source;
}

bool DragController::eventFilter(QObject* watched, QEvent* event) {
    return IsDragging() ? impl_->WhileDragging(watched, event)
                        : impl_->AtAutomaticSource(watched, event);
}
