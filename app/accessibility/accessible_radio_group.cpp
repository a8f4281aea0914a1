// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/accessible_radio_group.h"

#include <QAccessibleWidget>
#include <QRadioButton>

#include "app/widgets/radio_group.h"

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

// Asked when a client reads the relations: the layout sets a group's title after the group
// exists, and an interface may be made before that.
bool IsUntitledGroup(const QObject* object) {
    const auto* group = qobject_cast<const RadioGroup*>(object);
    // An object that is null or no RadioGroup gives false, since qobject_cast then returns null.
    return group != nullptr && group->title().isEmpty();
}

// Tells the group's side of the relation: it adds its buttons as the objects it labels. GroupItem
// tells the other side.
class Group : public QAccessibleWidget {
public:
    explicit Group(QWidget* group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    Relations relations(QAccessible::Relation match) const override {
        Relations related = QAccessibleWidget::relations(match);
        // The argument is a set of flags, so it is tested by bit: a client may ask for several
        // relations at once. Only direct children count, which keeps the buttons of a nested group
        // out.
        if (match & QAccessible::Labelled) {
            for (QRadioButton* item :
                 widget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
                related.append(
                    {QAccessible::queryAccessibleInterface(item), QAccessible::Labelled});
            }
        }
        return related;
    }
};

// Takes the place of Qt's own radio button interface. QAccessibleWidget knows nothing of buttons,
// so the name, the checked state and the toggle action have to be supplied here.
class GroupItem : public QAccessibleWidget {
public:
    explicit GroupItem(QRadioButton* item) : QAccessibleWidget(item, QAccessible::RadioButton) {}

    QString text(QAccessible::Text text) const override {
        const QString told = QAccessibleWidget::text(text);
        // An accessible name set on the button wins; the visible text stands in only when there is
        // none.
        return told.isEmpty() && text == QAccessible::Name ? Item()->text() : told;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Item()->isChecked();
        return state;
    }

    Relations relations(QAccessible::Relation match) const override {
        Relations related = QAccessibleWidget::relations(match);
        // A titled group is already named as the label by Qt.
        if ((match & QAccessible::Label) && IsUntitledGroup(widget()->parent())) {
            related.append(
                {QAccessible::queryAccessibleInterface(widget()->parent()), QAccessible::Label});
        }
        return related;
    }

    QStringList actionNames() const override {
        // Offered here and handled in doAction(); the two must name the same action.
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            // click() acts like a press by the user: the button's signals are emitted, and a
            // disabled button does nothing.
            Item()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    QRadioButton* Item() const { return static_cast<QRadioButton*>(widget()); }
};

QAccessibleInterface* RadioGroupFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("RadioGroup")) {
        return new Group(static_cast<QWidget*>(object));
    }
    // Only buttons directly inside a RadioGroup are taken over. Others, including those without a
    // parent, get null here and keep Qt's interface.
    if (className == QLatin1String("QRadioButton") &&
        qobject_cast<const RadioGroup*>(object->parent()) != nullptr) {
        return new GroupItem(static_cast<QRadioButton*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallRadioGroupAccessibility() {
    // Installing twice would ask the factory twice.
    QAccessible::removeFactory(RadioGroupFactory);
    QAccessible::installFactory(RadioGroupFactory);
}
