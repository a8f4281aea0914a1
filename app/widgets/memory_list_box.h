// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QListWidget>

// An unsorted list of text lines with at most one selected line, addressed by line index.
class MemoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit MemoryListBox(QWidget* parent = nullptr);

    int LineCount() const;
    // -1 when no line is selected.
    int SelectedIndex() const;
    void AppendLine(const QString& text);
    QString Line(int index) const;
    // The line keeps its selection.
    void ReplaceLine(int index, const QString& text);
    void RemoveAllLines();

    void SetLineHeight(int pixels);

signals:
    void MouseDown(Qt::MouseButton button);

protected:
    // Arriving by keyboard in a list with lines but none selected selects the first line, as
    // list boxes on the desktop do, so the keys that need a selected line work at once.
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Tells assistive technology about a line that came, went or changed its text.
    void TellAboutLine(int index, QAccessible::Event change);

    int lineHeight_ = 0;
};
