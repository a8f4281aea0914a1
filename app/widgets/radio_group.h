// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A framed single column of radio buttons with one item selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Called once; the first item starts selected.
    void SetItems(const QStringList& items);
    int ItemIndex() const;

signals:
    // Only a change of the selection: choosing the selected item again says nothing.
    void SelectionChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeItems();

    QButtonGroup items_;
};
