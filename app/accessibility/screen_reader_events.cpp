// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/accessibility/screen_reader_events.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include "app/accessibility/accessible_edit_field.h"
#include "app/accessibility/screen_reader_announcement.h"
#include "app/widgets/memory_list_box.h"

namespace {

// The object of the last focus event told: while the focus moves, the selection changes of
// the fields it leaves and enters come before it.
QPointer<QObject> toldFocus;

void Tell(QAccessibleEvent* event);

void Pass(QAccessibleEvent* event) {
    // With no handler installed, Qt gives the event to its bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(Tell);
}

void Tell(QAccessibleEvent* event) {
    QObject* object = event->object();
    switch (event->type()) {
        case QAccessible::DescriptionChanged:
            if (QAccessibleInterface* source = event->accessibleInterface()) {
                TellDescription(source, source->text(QAccessible::Description));
            }
            return;
        case QAccessible::TextSelectionChanged:
            if (qobject_cast<QLineEdit*>(object) != nullptr &&
                (object != toldFocus || object != QApplication::focusWidget())) {
                return;
            }
            break;
        case QAccessible::TextCaretMoved:
            if (GivesValueInWords(object)) {
                return;
            }
            break;
        case QAccessible::Focus:
            toldFocus = object;
            if (auto* list = qobject_cast<MemoryListBox*>(object);
                list != nullptr && event->child() < 0 && list->currentRow() >= 0) {
                QAccessibleEvent line(list, QAccessible::Focus);
                line.setChild(list->currentRow());
                Pass(&line);
                return;
            }
            break;
        default:
            break;
    }
    Pass(event);
}

}  // namespace

void InstallScreenReaderEventFixes() {
    QAccessible::installUpdateHandler(Tell);
}
