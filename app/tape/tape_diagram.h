// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/diagram/diagram_input.h"
#include "calc/expression/tape.h"

// The phasor diagram of one line of the tape: its result alone, labelled with its exponential
// form, "Fehler!" for a failed line, nothing for a line without value.
phasomat::diagram::DiagramInput TapeLineDiagram(const phasomat::calc::TapeLine& line,
                                                const std::string& decimalSeparator);
