// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace phasomat::frequency {

// A tick of an axis at Value; a labelled tick carries its text, the others are drawn short.
struct Tick {
    double Value = 0;
    std::string Text;
};

// A value with an SI prefix and its unit, for an axis: "10 Hz", "1 kHz", "2,5 MHz",
// "100 mHz"; without unit "10", "1 k", "100 m". Three significant digits at most.
std::string PrefixedText(double value, std::string_view unit, std::string_view decimalSeparator);

// A logarithmic axis from `from` to `to` (0 < from < to): every power of ten in it labelled,
// 2..9 times it as short ticks. A range within one decade labels 2, 5 as well, and with none
// of those inside, both ends.
std::vector<Tick> DecadeTicks(double from, double to, std::string_view unit,
                              std::string_view decimalSeparator);

// A linear axis: round steps (1, 2 or 5 times a power of ten), about `count` of them, labelled.
std::vector<Tick> LinearTicks(double from, double to, int count, std::string_view unit,
                              std::string_view decimalSeparator);

// The same without prefixes, for decibels and degrees: "-20", "0,5", "135", the step
// chosen from `steps` when one gives at most `count` of them, else a round one.
std::vector<Tick> PlainTicks(double from, double to, int count, std::string_view unit,
                             std::string_view decimalSeparator,
                             const std::vector<double>& steps = {});

}  // namespace phasomat::frequency
