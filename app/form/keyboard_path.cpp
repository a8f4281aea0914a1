// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/keyboard_path.h"

#include <QKeyEvent>
#include <algorithm>

#include "app/form/Tfrm_KomplexeRechnung.h"

namespace {

bool IsReturn(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->modifiers() == Qt::NoModifier &&
           (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
}

// Claims Return and Enter from the window's shortcuts while the label field has the focus.
class LabelReturnFilter : public QObject {
public:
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
            return true;
        }
        return false;
    }

private:
    QPushButton* labelButton_;
};

}  // namespace

void KeepReturnForTheLabel(Tfrm_KomplexeRechnung& window) {
    window.Edit_Merker->installEventFilter(
        new LabelReturnFilter(window.Edit_Merker, window.Button1));
}

void Tfrm_KomplexeRechnung::SendFocusedValueTo(QWidget* target) {
    // The controls a drag can begin at; the keys start at no other.
    const QWidget* const sources[] = {
        Edit_Real,       ImagVorzeichen,      Edit_Imag,           Edit_ZBetrag,  PhiVorzeichen,
        Edit_Phi,        RealImag_txt1,       Expotential_txt1,    RealImag_txt2, Expotential_txt2,
        RealImag_AusTxt, Expotential_AusTxt1, Expotential_AusTxt2, ListBox1,
    };
    QWidget* source = focusWidget();
    if (std::ranges::find(sources, source) != std::end(sources)) {
        drag_->DragAtOnce(source, target);
    }
}
