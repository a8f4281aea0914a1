// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

#include "calc/expression/tape.h"

// The input with a caret under the column a refusal points at, on a second line; the input
// alone when there is no column. For a fixed-pitch font.
QString InputWithCaret(const QString& input, int column);

// What a screen reader says of a line of the tape, `number` counted from 1: the input, how it
// was read, and the result in both forms in words, with the digits the line shows,
// "Fehler!", or why there is none.
QString LineWords(const phasomat::calc::TapeLine& line, int number);

// What is announced after Return: the result as "=" announces its own, in the line's digits,
// or the message of a line without value.
QString ResultWords(const phasomat::calc::TapeLine& line);

// The line's value with all its digits, the component form first: what Ctrl+Shift+C copies.
QString AllDigitsText(const phasomat::calc::TapeLine& line, std::string_view decimalSeparator);
// The same in both forms, for hovering over a result.
QString AllDigitsTip(const phasomat::calc::TapeLine& line, std::string_view decimalSeparator);

// A refusal too wide to be read beside its caret: the reason first, then at most `width`
// characters of the input around the column with the caret under it, "…" where cut.
QString ReasonAboveCaret(const QString& input, const phasomat::calc::InputRefusal& refusal,
                         int width);
