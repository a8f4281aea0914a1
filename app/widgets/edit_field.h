// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineEdit>
#include <functional>

// A single-line edit field that behaves as the calculator's handlers expect: writing a text
// notifies only when the text really changes, emptying always notifies, and the mouse
// notifications come after the field has taken the focus and the caret.
class EditField : public QLineEdit {
    Q_OBJECT
public:
    // May swallow a typed character by setting it to the null character.
    using KeyFilter = std::function<void(QChar& key)>;

    explicit EditField(QWidget* parent = nullptr);

    // Leaves the caret at the start of a changed text, so a long number shows its beginning.
    void SetText(const QString& text);
    void Clear();

    QColor FontColour() const;
    void SetFontColour(const QColor& colour);

    void SetKeyFilter(KeyFilter filter);

signals:
    void Changed();
    void MouseDown(Qt::MouseButton button);
    void Clicked();
    void DoubleClicked();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    KeyFilter keyFilter_;
};
