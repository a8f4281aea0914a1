// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>

#include "app/Tfrm_KomplexeRechnung.h"
#include "app/drag/drag_controller.h"

// The keyboard's way to the drags: with the focus on a drag source, each key does what a drag
// from that source onto its target does (operand 1, operand 2, the memory list). None of them
// types a character, so no field's key filter sees them.
inline const QKeySequence kToOperand1Keys{Qt::CTRL | Qt::Key_1};
inline const QKeySequence kToOperand2Keys{Qt::CTRL | Qt::Key_2};
inline const QKeySequence kToMemoryKeys{Qt::CTRL | Qt::Key_M};

void InstallKeyboardPath(Tfrm_KomplexeRechnung& window, DragController& drag);
