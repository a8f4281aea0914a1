// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/slot_update.h"

#include "core/fault.h"

namespace phasomat::calc {

// A valid result replaces the slot with both forms, a fault writes the parts it carries before
// throwing its message, and any other outcome leaves the slot as it was.
void UpdateSlot(Phasor& slot, const PhasorResult& result) {
    if (result.State == Outcome::Valid) {
        slot = result.Value.Completed();
        return;
    }
    if (result.State == Outcome::Fault) {
        const ComputedParts& parts = result.Partial;
        slot = {parts.Re.value_or(slot.Re()), parts.Im.value_or(slot.Im()),
                parts.Betrag.value_or(slot.Betrag()), parts.Phi.value_or(slot.Phi())};
        throw Fault(result.Message);
    }
}

}  // namespace phasomat::calc
