// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/form_tape_link.h"

#include "app/diagram/Tfrm_Zeigerdiagramm.h"
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/tape/tape_diagram.h"

// Carries requests from the tape to the form and the diagram, and gives the tape a context built
// from the form's current state. It holds window and form by reference, so both must outlive it.
FormTapeLink::FormTapeLink(QMainWindow& window, Tfrm_KomplexeRechnung& form)
    : window_(window), form_(form) {}

phasomat::calc::TapeContext FormTapeLink::Context() const {
    return phasomat::calc::ContextOf(form_.State());
}

void FormTapeLink::SendToOperand(int operand, const phasomat::calc::Phasor& value) {
    // Any operand number other than 1 goes to the second operand.
    form_.LoadShownResult(operand == 1 ? phasomat::calc::OperandField::Operand1Component
                                       : phasomat::calc::OperandField::Operand2Component,
                          value);
}

void FormTapeLink::SendToMemoryList(const phasomat::calc::Phasor& value, const QString& label) {
    form_.StoreInMemoryList(value, label.toStdString());
}

void FormTapeLink::ShowInDiagram(const phasomat::calc::TapeLine* line) {
    // The diagram is made when first opened; until then there is nothing to show in.
    auto* diagram = window_.findChild<Tfrm_Zeigerdiagramm*>();
    if (diagram == nullptr) {
        return;
    }
    if (line == nullptr) {
        diagram->ShowInstead(std::nullopt);
    } else {
        // The separator is read from the form at each call, so the drawing follows its present
        // setting.
        diagram->ShowInstead(TapeLineDiagram(*line, form_.State().DecimalSeparator));
    }
}
