// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace phasomat::diagram {

// What the chosen operation adds to the picture: the second operand carried to the tip of
// the first (itself for "+", negated for "-"), or the angle arcs ("*" and "/").
enum class Construction { None, Sum, Difference, Product, Quotient };

// The result as the result fields show it: nothing before the first "=", valid (bright
// green), stale (dark green: an operand or the operation changed since), failed ("Fehler!").
enum class ResultState { None, Valid, Stale, Failed };

struct Phasor {
    // In units of 10^Shift of the input, shared by all phasors of one picture.
    double Re = 0;
    double Im = 0;
    // The angle as kept, of any size: the angle arc sweeps it.
    double PhiDegrees = 0;
    // The exponential text exactly as its field shows it, and the angle part of it.
    std::string Text;
    std::string AngleText;

    bool operator==(const Phasor&) const = default;
};

struct DiagramInput {
    Phasor Operand1;
    Phasor Operand2;
    Phasor Result;
    ResultState Status = ResultState::None;
    Construction Construct = Construction::None;
    int Shift = 0;
    std::string DecimalSeparator = ",";

    bool operator==(const DiagramInput&) const = default;
};

}  // namespace phasomat::diagram
