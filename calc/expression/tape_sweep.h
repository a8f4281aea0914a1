// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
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
// name, evaluated again by the tape's own evaluator with the name set to each value; a solve
// line among them is solved again, by the tape's own solver. Every other name keeps the value
// the tape gives it. The engine must outlive the sweep and stay unchanged while it is used.
class TapeSweep {
public:
    // `unknown`: which of a shown solve line's unknowns is shown, in the order of the line's.
    TapeSweep(const TapeEngine& engine, std::size_t nameLine, std::size_t shownLine,
              std::size_t unknown = 0);

    // False when the shown line does not read the name at all: every value gives the same.
    bool ReadsName() const { return !order_.empty() || nameLine_ == shownLine_; }
    std::size_t NameLine() const { return nameLine_; }
    std::size_t ShownLine() const { return shownLine_; }

    SweptOutcome At(const Phasor& value) const;

private:
    bool Recalculated(std::size_t line) const;
    // Where a recalculated line's value is kept in values_, a solve line's first unknown's.
    std::size_t SlotOf(std::size_t line) const { return firstSlot_[line - nameLine_]; }
    // What `name` stands for on recalculated line `line`, the step'th of order_.
    NameValue Resolve(std::string_view name, std::size_t line, std::size_t step) const;
    // Line `line` evaluated or solved again into its slots; its outcome when it fails.
    std::optional<Evaluation> Recalculate(std::size_t line, std::size_t step) const;
    SweptOutcome Unchanged() const;

    const TapeEngine& engine_;
    std::size_t nameLine_;
    std::size_t shownLine_;
    std::size_t unknown_;
    // The lines evaluated again, in order; the shown line last when it reads the name.
    std::vector<std::size_t> order_;
    std::vector<bool> recalculated_;  // by line - nameLine_, the name's own line included
    // By line - nameLine_: the first of the line's slots in values_, one for each name it
    // defines (at least one, which ans reads).
    std::vector<std::size_t> firstSlot_;
    // For each line of order_, the names it reads that a recalculated line gives, with their
    // slots: found once, so that a point looks up no name in the tape. And a solve line's
    // unknowns, none for any other line.
    std::vector<std::vector<std::pair<std::string, std::size_t>>> swept_;
    std::vector<std::vector<std::string>> unknowns_;
    // The values of the current point, by slot; scratch of At.
    mutable std::vector<Phasor> values_;
};

}  // namespace phasomat::calc
