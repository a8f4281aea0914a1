// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/phasor/phasor_result.h"

namespace phasomat::calc {

// A value slot of the calculator (input, operand, result, memory entry) takes a result in
// both forms. A fault leaves the parts computed before it in the slot, beside its earlier
// parts, and is raised for the error box, as the calculator always kept its slots.
void UpdateSlot(Phasor& slot, const PhasorResult& result);

}  // namespace phasomat::calc
