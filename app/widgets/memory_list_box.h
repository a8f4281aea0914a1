// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QListWidget>
#include <QStringList>

// Shows the lines it is given, unsorted, with at most one selected line, addressed by line
// index. The lines are its owner's; it keeps them only to show them.
class MemoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit MemoryListBox(QWidget* parent = nullptr);

    int LineCount() const;
    // -1 when no line is selected.
    int SelectedIndex() const;
    // After every change of the lines, all of them. Lines that came are appended, a line whose
    // text changed keeps its selection, and no lines clear the list.
    void ShowLines(const QStringList& lines);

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
    void AppendLine(const QString& text);
    // Tells assistive technology about a line that came, went or changed its text.
    void TellAboutLine(int index, QAccessible::Event change);

    int lineHeight_ = 0;
};
