// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/radio_group.h"

#include <QRadioButton>

// Shows a column of radio buttons whose group ids are their list positions, so the checked id is
// the selected index, or -1 before SetItems. Of the two toggles a change causes, only the one that
// checks a button emits SelectionChanged.
RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
    connect(&items_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) {
            emit SelectionChanged();
        }
    });
}

void RadioGroup::SetItems(const QStringList& items) {
    for (int index = 0; index < items.size(); ++index) {
        auto* item = new QRadioButton(items[index], this);
        // Checked before it joins the group, so the starting selection emits no SelectionChanged.
        item->setChecked(index == 0);
        items_.addButton(item, index);
    }
    ArrangeItems();
}

int RadioGroup::ItemIndex() const {
    return items_.checkedId();
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

// The items share the height below the caption's line evenly, each as wide as the group.
void RadioGroup::ArrangeItems() {
    const QList<QAbstractButton*> buttons = items_.buttons();
    if (buttons.isEmpty()) {
        return;
    }
    const int captionHeight = fontMetrics().height();
    const int usable = height() - captionHeight - 5;
    const int itemHeight = usable / buttons.size();
    // With height 89, caption 16 and three items, the 68 usable pixels give 22 each, and one of
    // the 2 left over goes above.
    const int top = captionHeight + 1 + (usable % buttons.size()) / 2;
    for (int index = 0; index < buttons.size(); ++index) {
        buttons[index]->setGeometry(8, top + index * itemHeight, width() - 10, itemHeight);
    }
}
