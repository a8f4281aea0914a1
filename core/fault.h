// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace phasomat {

// Every failure the user can meet, carrying the message exactly as the error box shows it
// (without the full stop the box may add).
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one place where the fault messages are spelled.
Fault InvalidOperationFault();  // 0/0, square root of a negative
Fault DivisionByZeroFault();
Fault OverflowFault();
Fault IntegerOverflowFault();
Fault RangeFault();                               // a Memory index outside 0..100
Fault InvalidNumberFault(std::string_view text);  // an input field that holds no number
// A function, as the user spelled it, at a pole or where its value leaves the format.
Fault FunctionUndefinedFault(std::string_view function);
Fault FunctionOverflowFault(std::string_view function);

}  // namespace phasomat
