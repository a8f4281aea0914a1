// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/value_completion.h"

#include "calc/phasor/phasor_operations.h"
#include "calc/slot_update.h"

namespace phasomat::calc {

// Rebuilds a phasor from one pair of the source's parts, ignoring its other pair, and hands the
// result to UpdateSlot for the target.
void LoadComponents(Phasor& target, const Phasor& source) {
    UpdateSlot(target, MadeFromComponents(source.Re(), source.Im()));
}

void LoadExponential(Phasor& target, const Phasor& source) {
    UpdateSlot(target, MadeFromExponential(source.Betrag(), source.Phi()));
}

}  // namespace phasomat::calc
