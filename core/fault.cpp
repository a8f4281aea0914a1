// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fault.h"

namespace phasomat {

// Builds each message into a Fault returned by value, leaving the throw to the caller; a text
// passed in is copied, so its view need only last for the call.
Fault InvalidOperationFault() {
    return Fault("Fehler bei Fließkommaoperation");
}
Fault DivisionByZeroFault() {
    return Fault("Fließkommadivision durch Null");
}
Fault OverflowFault() {
    return Fault("Überlauf bei Fließkommaoperation");
}
Fault IntegerOverflowFault() {
    return Fault("Integer-Überlauf");
}
Fault RangeFault() {
    return Fault("Bereichsüberschreitung");
}

Fault InvalidNumberFault(std::string_view text) {
    // The view becomes a std::string first because operator+ does not join the two.
    return Fault("„" + std::string(text) + "“ ist keine gültige Zahl");
}

// Appended piece by piece: GCC 12 warns falsely about "'" + std::string at -O3.
Fault FunctionUndefinedFault(std::string_view function) {
    // With "tan" as the function, the text becomes 'tan' ist für diesen Wert nicht definiert.
    std::string text = "'";
    return Fault(text.append(function).append("' ist für diesen Wert nicht definiert"));
}
Fault FunctionOverflowFault(std::string_view function) {
    std::string text = "Überlauf bei '";
    return Fault(text.append(function).append("'"));
}

}  // namespace phasomat
