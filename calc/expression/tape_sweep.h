// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "calc/expression/evaluator.h"
#include "calc/expression/tape_engine.h"

namespace phasomat::calc {

// The outcome of the shown line for one value of the swept name. When a line on the way fails,
// the outcome is that line's and Line its index; else Line is the shown line.
struct SweptOutcome {
    Evaluation Outcome;
    std::size_t Line = 0;
};

// The tape recalculated for other values of one name: the lines between the name's line and
// the shown line that the shown line reads, directly or through others, and that read the
// name, evaluated again by the tape's own evaluator with the name set to each value. Every
// other name keeps the value the tape gives it. The engine must outlive the sweep and stay
// unchanged while it is used.
class TapeSweep {
public:
    TapeSweep(const TapeEngine& engine, std::size_t nameLine, std::size_t shownLine);

    // False when the shown line does not read the name at all: every value gives the same.
    bool ReadsName() const { return !order_.empty() || nameLine_ == shownLine_; }
    std::size_t NameLine() const { return nameLine_; }
    std::size_t ShownLine() const { return shownLine_; }

    SweptOutcome At(const Phasor& value) const;

private:
    bool Recalculated(std::size_t line) const;
    // What `name` stands for on recalculated line `line`, the step'th of order_.
    NameValue Resolve(std::string_view name, std::size_t line, std::size_t step) const;

    const TapeEngine& engine_;
    std::size_t nameLine_;
    std::size_t shownLine_;
    // The lines evaluated again, in order; the shown line last when it reads the name.
    std::vector<std::size_t> order_;
    std::vector<bool> recalculated_;  // by line - nameLine_, the name's own line included
    // For each line of order_, the names it reads that a recalculated line gives, with that
    // line - nameLine_: found once, so that a point looks up no name in the tape.
    std::vector<std::vector<std::pair<std::string, std::size_t>>> swept_;
    // The values of the current point, by line - nameLine_; scratch of At.
    mutable std::vector<Phasor> values_;
};

}  // namespace phasomat::calc
