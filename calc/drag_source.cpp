// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/drag_source.h"

namespace phasomat::calc {

// Maps the control a drag starts from to the kind of value it stands for, in one switch without
// state. The three controls of an input group share a kind, as do the two fields of an operand,
// while the three result fields stay apart.
SourceKind ClassifySource(DragSource source) {
    switch (source) {
        case DragSource::Edit_Real:
        case DragSource::ImagVorzeichen:
        case DragSource::Edit_Imag:
            return SourceKind::ComponentInputGroup;
        case DragSource::Edit_ZBetrag:
        case DragSource::PhiVorzeichen:
        case DragSource::Edit_Phi:
            return SourceKind::ExponentialInputGroup;
        case DragSource::RealImag_txt1:
        case DragSource::Expotential_txt1:
            return SourceKind::Operand1Fields;
        case DragSource::RealImag_txt2:
        case DragSource::Expotential_txt2:
            return SourceKind::Operand2Fields;
        case DragSource::RealImag_AusTxt:
            return SourceKind::ResultComponent;
        case DragSource::Expotential_AusTxt1:
            return SourceKind::ResultRawAngle;
        case DragSource::Expotential_AusTxt2:
            return SourceKind::ResultShownAngle;
        case DragSource::ListBox1:
            return SourceKind::MemoryList;
        case DragSource::Other:
            break;
    }
    // Reached by Other and by a value outside the enumerators, so each input yields a kind.
    return SourceKind::Other;
}

}  // namespace phasomat::calc
