// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// Takes one pair of `source` into `target` and completes the other pair from it; a fault of
// the completion leaves the parts taken before it.
void LoadComponents(Phasor& target, const Phasor& source);
void LoadExponential(Phasor& target, const Phasor& source);

}  // namespace phasomat::calc
