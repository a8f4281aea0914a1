// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace phasomat::calc {

// The fourteen controls a drag can start from, and anything else.
enum class DragSource {
    Edit_Real,
    ImagVorzeichen,
    Edit_Imag,
    Edit_ZBetrag,
    PhiVorzeichen,
    Edit_Phi,
    RealImag_txt1,
    Expotential_txt1,
    RealImag_txt2,
    Expotential_txt2,
    RealImag_AusTxt,
    Expotential_AusTxt1,
    Expotential_AusTxt2,
    ListBox1,
    Other,
};

// Which value a dragged control stands for; the source classification of every drop.
enum class SourceKind {
    ComponentInputGroup,
    ExponentialInputGroup,
    Operand1Fields,
    Operand2Fields,
    ResultComponent,   // RealImag_AusTxt
    ResultRawAngle,    // Expotential_AusTxt1
    ResultShownAngle,  // Expotential_AusTxt2
    MemoryList,
    Other,
};

SourceKind ClassifySource(DragSource source);

}  // namespace phasomat::calc
