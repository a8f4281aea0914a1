// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace phasomat::calc {

// The texts of an operand's two fields as they were written from its value, and the angle's
// number within the exponential text. Empty where nothing is shown: never written, cleared,
// or a text that could not be written.
struct OperandTexts {
    std::string Component;
    std::string Exponential;
    std::string Angle;
};

// The result fields' texts as they were written: the component form, the exponential form
// with the angle as computed, the same with the angle brought into range, and the computed
// angle's number. A field whose text could not be written is empty.
struct ResultTexts {
    std::string Component;
    std::string Exponential;
    std::string ShownExponential;
    std::string Angle;
};

}  // namespace phasomat::calc
