// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "calc/expression/tape.h"

// A solve line's result column: one row "I1 = …" per unknown, in the component or the
// exponential form; the line's own text for any other line.
QString ResultColumnText(const phasomat::calc::TapeLine& line, bool exponential);

// The hover of a solve line's results: its warning, if any, and its largest residual.
QString SolvedHover(const phasomat::calc::TapeLine& line);

// Each unknown with its value in words, for a screen reader: "I1 gleich …".
QString SolvedWords(const phasomat::calc::TapeLine& line, const phasomat::calc::NumberStyle& style);
