// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "app/widgets/colours.h"
#include "calc/diagram/diagram_content.h"

using phasomat::diagram::ResultState;

namespace {

std::string Shown(const EditField* field) {
    return field->text().toStdString();
}

}  // namespace

// The result's state as its fields show it: empty before the first "=", and a failed result
// stays failed when a later change turns "Fehler!" dark green.
phasomat::diagram::DiagramInput Tfrm_KomplexeRechnung::DiagramContent() const {
    ResultState status = ResultState::Valid;
    if (ui_.results.Expotential_AusTxt1->text().isEmpty()) {
        status = ResultState::None;
    } else if (state_.CalcFailed) {
        status = ResultState::Failed;
    } else if (ui_.results.Expotential_AusTxt1->FontColour() == clGreen) {
        status = ResultState::Stale;
    }
    const phasomat::diagram::ShownTexts texts{Shown(ui_.operands.Expotential_txt1),
                                              Shown(ui_.operands.Expotential_txt2),
                                              Shown(ui_.results.Expotential_AusTxt1)};
    return phasomat::diagram::DiagramContent(state_, texts, status, resultOfChosenOperation_);
}
