// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "calc/phasor/phasor.h"

namespace phasomat::calc {

// How an operation ended: with a value; failed in its guarded division, which shows
// "Fehler!"; or with a fault anywhere else, which shows the error box.
enum class Outcome { Valid, Failed, Fault };

// The parts of a result computed before a fault, in the order they are computed. The
// window's result keeps them, and its earlier parts where none was computed.
struct ComputedParts {
    std::optional<Extended> Re;
    std::optional<Extended> Im;
    std::optional<Extended> Betrag;
    std::optional<Extended> Phi;
};

struct PhasorResult {
    Outcome State = Outcome::Valid;
    Phasor Value;           // when Valid
    std::string Message;    // when Fault: the error box's text
    ComputedParts Partial;  // when Fault

    bool IsValid() const { return State == Outcome::Valid; }
};

}  // namespace phasomat::calc
