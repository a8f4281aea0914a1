// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/colours.h"

// Turns a result colour into the colour to draw with; a value outside the three cases comes out as
// lime.
QColor ColourOf(phasomat::calc::ResultColour colour) {
    switch (colour) {
        case phasomat::calc::ResultColour::Lime:
            return clLime;
        case phasomat::calc::ResultColour::Green:
            return clGreen;
        case phasomat::calc::ResultColour::Red:
            return clRed;
    }
    return clLime;
}
