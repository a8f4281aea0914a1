// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <unordered_map>

// Drags inside the one window: a value never leaves it, so the platform's inter-application
// drag and drop is not used. A drag begins at once on a press (no movement threshold), asks
// the control under the pointer whether it accepts the source on every move, shows the
// matching cursor, and on release of the button that began it drops on that control if it
// accepts. Escape or losing the mouse cancels it and drops nothing.
class DragController : public QObject {
    Q_OBJECT
public:
    enum class CursorKind { SingleItem, MultipleItems };

    // Answers whether `target` accepts a drag from `source` (the drag-over handlers).
    using DragOverHandler = std::function<bool(QWidget* source)>;
    // The drop action of a target (the drag-drop handlers).
    using DropHandler = std::function<void(QWidget* source)>;
    // Runs when a drag from its source begins, before any target is asked. Returns false
    // when the action failed (its fault has been shown): the drag then does not begin.
    using StartDragHandler = std::function<bool()>;

    explicit DragController(QWidget* window);
    ~DragController() override;

    void SetDragOverHandler(QWidget* target, DragOverHandler handler);
    void SetDropHandler(QWidget* target, DropHandler handler);
    void SetStartDragHandler(QWidget* source, StartDragHandler handler);
    void SetCursorKind(QWidget* source, CursorKind kind);
    // Left press or double click begins a drag and does nothing else there (no focus, no caret).
    void MakeAutomaticSource(QWidget* source);

    // Begins a drag of `source` now; the release of `button` ends it.
    void BeginDrag(QWidget* source, Qt::MouseButton button);
    // A whole drag of `source` onto `target` without the pointer, for the keyboard: the same
    // start-of-drag action and, if `target` accepts, the same drop as a press and release.
    void DragAtOnce(QWidget* source, QWidget* target);
    bool IsDragging() const;
    QWidget* Source() const;

signals:
    void DragEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
