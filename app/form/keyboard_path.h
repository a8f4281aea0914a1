// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QList>

struct MemoryControls;

// The keyboard's way to the drags: with the focus on a drag source, each key does what a drag
// from that source onto its target does (operand 1, operand 2, the memory list). None of them
// types a character, so no field's key filter sees them.
inline const QKeySequence kToOperand1Keys{Qt::CTRL | Qt::Key_1};
inline const QKeySequence kToOperand2Keys{Qt::CTRL | Qt::Key_2};
inline const QKeySequence kToMemoryKeys{Qt::CTRL | Qt::Key_M};

// Return and Enter press "=" anywhere in the window, except while a label is typed: there
// they press "Merker", which is what the user typing it means.
inline const QList<QKeySequence> kCalculateKeys{QKeySequence(Qt::Key_Return),
                                                QKeySequence(Qt::Key_Enter)};
void KeepReturnForTheLabel(const MemoryControls& memory);
