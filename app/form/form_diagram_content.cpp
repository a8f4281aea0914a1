// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form/Tfrm_KomplexeRechnung.h"
#include "calc/diagram/diagram_content.h"

// Hands the diagram the calculator state and whether the last result came from "=".
phasomat::diagram::DiagramInput Tfrm_KomplexeRechnung::DiagramContent() const {
    return phasomat::diagram::DiagramContent(state_, resultOfChosenOperation_);
}
