// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/keyboard_path.h"

#include <QKeyEvent>
#include <QPushButton>

#include "app/form/form_controls.h"
#include "app/widgets/edit_field.h"

namespace {

// Makes Return in the label field click the label button. Qt first offers a key as
// ShortcutOverride; accepting that keeps it from the window's shortcuts, and it then arrives as a
// KeyPress, which the filter turns into the click. IsReturn casts without checking, so the event
// type must be tested first.
bool IsReturn(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->modifiers() == Qt::NoModifier &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// Claims Return and Enter from the window's shortcuts while the label field has the focus.
class LabelReturnFilter : public QObject {
public:
    // The label field becomes the parent and deletes the filter with itself; the button is only
    // referred to.
    LabelReturnFilter(QWidget* labelField, QPushButton* labelButton)
        : QObject(labelField), labelButton_(labelButton) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride && IsReturn(event)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && IsReturn(event)) {
            labelButton_->click();
            // Returning true ends the event here, so the field does not handle the key too.
            return true;
        }
        return false;
    }

private:
    QPushButton* labelButton_;
};

}  // namespace

void KeepReturnForTheLabel(const MemoryControls& memory) {
    memory.Edit_Merker->installEventFilter(
        new LabelReturnFilter(memory.Edit_Merker, memory.Button1));
}
