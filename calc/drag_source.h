// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace phasomat::calc {

// The fourteen places a drag can start from, and anything else: the three fields of each input
// group, the two fields of each operand, the three result fields and the memory list.
enum class DragSource {
    ComponentInputReal,
    ComponentInputSign,
    ComponentInputImag,
    ExponentialInputBetrag,
    ExponentialInputSign,
    ExponentialInputPhi,
    Operand1Component,
    Operand1Exponential,
    Operand2Component,
    Operand2Exponential,
    ResultComponent,
    ResultExponential,
    ResultShownExponential,
    MemoryList,
    Other,
};

// Which value a dragged control stands for; the source classification of every drop.
enum class SourceKind {
    ComponentInputGroup,
    ExponentialInputGroup,
    Operand1Fields,
    Operand2Fields,
    ResultComponent,
    ResultRawAngle,    // the exponential form with the angle as computed
    ResultShownAngle,  // the same with the angle brought into range
    MemoryList,
    Other,
};

SourceKind ClassifySource(DragSource source);

}  // namespace phasomat::calc
