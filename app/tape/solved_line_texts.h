// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "calc/expression/tape.h"

// A solve line's result column: one row "I1 = …" per unknown, in the component or the
// exponential form, the row of unknown `marked` (none when -1) marked as the one in hand; the
// line's own text for any other line.
QString ResultColumnText(const phasomat::calc::TapeLine& line, bool exponential, int marked = -1);

// Unknown `unknown` of a solve line as a line of its own, its name the line's; any other line
// as it is.
phasomat::calc::TapeLine UnknownAsLine(const phasomat::calc::TapeLine& line, int unknown);

// The unknown in a solve line's cell at height `y` of a cell `height` high, its rows centred.
int UnknownAtHeight(const phasomat::calc::TapeLine& line, int y, int height, int rowHeight);

// The hover of a solve line's results: its warning, if any, and its largest residual.
QString SolvedHover(const phasomat::calc::TapeLine& line);

// Each unknown with its value in words, for a screen reader: "I1 gleich …".
QString SolvedWords(const phasomat::calc::TapeLine& line);
