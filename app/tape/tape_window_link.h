// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "calc/calculator_state.h"
#include "calc/expression/tape.h"
#include "calc/expression/tape_context.h"

// What the Rechenstreifen asks of the window around it: the values behind op1, op2, erg and
// M1..M101 with the display kind, and the places a line's result goes to. The window's side
// runs the form's own handler code for each.
class TapeWindowLink {
public:
    virtual ~TapeWindowLink() = default;

    virtual phasomat::calc::TapeContext Context() const = 0;
    // Operand 1 or 2 (`operand`) takes the value whole and shows the line's texts.
    virtual void SendToOperand(int operand, const phasomat::calc::Phasor& value) = 0;
    // A new line of the memory list, labelled as "Merker" labels it.
    virtual void SendToMemoryList(const phasomat::calc::Phasor& value, const QString& label) = 0;
    // The phasor diagram, when open, shows `line`'s result; none gives it back to the form.
    virtual void ShowInDiagram(const phasomat::calc::TapeLine* line) = 0;
};
