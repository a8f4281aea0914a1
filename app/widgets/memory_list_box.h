// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int lineHeight_ = 0;
};
