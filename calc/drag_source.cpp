// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/drag_source.h"

namespace phasomat::calc {

// The fields of an input group or an operand share one kind, because together they stand for one
// number. The three result fields stay apart, as the angle differs between the two exponential
// ones.
SourceKind ClassifySource(DragSource source) {
    switch (source) {
        case DragSource::ComponentInputReal:
        case DragSource::ComponentInputSign:
        case DragSource::ComponentInputImag:
            return SourceKind::ComponentInputGroup;
        case DragSource::ExponentialInputBetrag:
        case DragSource::ExponentialInputSign:
        case DragSource::ExponentialInputPhi:
            return SourceKind::ExponentialInputGroup;
        case DragSource::Operand1Component:
        case DragSource::Operand1Exponential:
            return SourceKind::Operand1Fields;
        case DragSource::Operand2Component:
        case DragSource::Operand2Exponential:
            return SourceKind::Operand2Fields;
        case DragSource::ResultComponent:
            return SourceKind::ResultComponent;
        case DragSource::ResultExponential:
            return SourceKind::ResultRawAngle;
        case DragSource::ResultShownExponential:
            return SourceKind::ResultShownAngle;
        case DragSource::MemoryList:
            return SourceKind::MemoryList;
        // Listing this case instead of using a default lets compilers warn when a new source is
        // not handled.
        case DragSource::Other:
            break;
    }
    // Reached by Other and by any value outside the enumerators, so the function returns a kind
    // for every input.
    return SourceKind::Other;
}

}  // namespace phasomat::calc
