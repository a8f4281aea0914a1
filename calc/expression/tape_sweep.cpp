// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_sweep.h"

#include <algorithm>
#include <stdexcept>

#include "calc/expression/built_in_names.h"
#include "calc/solve/solve_line.h"

namespace phasomat::calc {
namespace {

// Recalculates one tape line for many values of a name defined further up, without running the
// whole tape again. The constructor finds once which lines lie between the name and the shown
// line, gives each its slots in a shared value array and notes which slot each swept name reads.
// At then puts the new value in slot 0 and works through those lines in ascending order, each
// reading slots already filled and asking the engine for the other names. The array is mutable
// scratch behind a const method, so one sweep must not be used from two threads at once.
bool IsPreviousLine(std::string_view name) {
    const BuiltInName* const builtIn = FindBuiltIn(name);
    return builtIn && builtIn->Stands == Meaning::PreviousLine;
}

// The line whose value `name` stands for on line `line`: the one before for ans.
std::optional<std::size_t> SourceLine(const TapeEngine& engine, std::string_view name,
                                      std::size_t line) {
    // The subtraction cannot wrap: both loops that call this start after the name's line, so the
    // line is at least 1.
    return IsPreviousLine(name) ? std::optional(line - 1) : engine.DefinitionOf(name);
}

// A line the tape refuses for what it is, not for a value: it stays refused for any value.
bool Evaluable(const TapeEngine& engine, std::size_t line) {
    // True for a line that parsed and either assigns no name or is the line its name is defined
    // by. This also makes the parsed pointer that Recalculate dereferences non-null for every line
    // it is given.
    const ParsedLine* const parsed = engine.Parsed(line);
    return parsed && (parsed->Name.empty() || engine.DefinitionOf(parsed->Name) == line);
}

bool IsSolve(const TapeEngine& engine, std::size_t line) {
    const ParsedLine* const parsed = engine.Parsed(line);
    return parsed && !parsed->Solve.empty();
}

}  // namespace

TapeSweep::TapeSweep(const TapeEngine& engine, std::size_t nameLine, std::size_t shownLine,
                     std::size_t unknown)
    : engine_(engine),
      nameLine_(nameLine),
      shownLine_(shownLine),
      unknown_(unknown),
      recalculated_(shownLine >= nameLine ? shownLine - nameLine + 1 : 0) {
    // This check must come before the count is used: with the lines in the wrong order the vector
    // is empty, and count - 1 would wrap around.
    if (shownLine < nameLine || shownLine >= engine.Lines().size())
        throw std::invalid_argument("TapeSweep: the shown line must follow the name's line");
    // Slot 0 holds a single value, while a solve line can define several names.
    if (IsSolve(engine, nameLine))
        throw std::invalid_argument("TapeSweep: the swept name is a line's own");
    const std::size_t count = recalculated_.size();
    // Backwards: the lines the shown line needs, each read before the line that reads it.
    std::vector<bool> needed(count);
    needed[count - 1] = true;
    // Reads only go to earlier lines, so going down settles a line's mark before the line itself
    // is visited. With the name on index 2 and index 5 reading 3, index 5 marks 3, and index 4
    // stays unmarked and is skipped.
    for (std::size_t i = shownLine; i > nameLine; --i) {
        // Clearing the mark of a refused line also keeps the forward pass from taking it up. If
        // that is the shown line, nothing is recalculated and At returns the tape's own result.
        if (!needed[i - nameLine] || !Evaluable(engine, i)) {
            needed[i - nameLine] = false;
            continue;
        }
        for (const std::string& name : engine.NamesRead(i)) {
            const std::optional<std::size_t> line = SourceLine(engine, name, i);
            if (line && *line > nameLine && *line < i)
                needed[*line - nameLine] = true;
        }
    }
    // Forwards: of those, the ones the name reaches.
    recalculated_[0] = true;
    // Going up, the flags of all earlier lines are final when a line asks for them. The break
    // keeps a line that reads two swept names from entering the order twice.
    for (std::size_t i = nameLine + 1; i <= shownLine; ++i) {
        if (!needed[i - nameLine])
            continue;
        for (const std::string& name : engine.NamesRead(i)) {
            const std::optional<std::size_t> line = SourceLine(engine, name, i);
            if (line && *line >= nameLine && *line < i && recalculated_[*line - nameLine]) {
                recalculated_[i - nameLine] = true;
                order_.push_back(i);
                break;
            }
        }
    }
    firstSlot_.assign(count, 0);
    std::size_t slots = 1;  // the name's own
    for (const std::size_t i : order_) {
        firstSlot_[i - nameLine] = slots;
        unknowns_.push_back(IsSolve(engine, i) ? engine.DefinedNames(i)
                                               : std::vector<std::string>());
        slots += std::max<std::size_t>(unknowns_.back().size(), 1);
    }
    values_.resize(slots);
    for (const std::size_t i : order_) {
        // One entry for each recalculated line, empty or not, so that the same step index fits
        // order_, unknowns_ and swept_.
        std::vector<std::pair<std::string, std::size_t>>& names = swept_.emplace_back();
        for (const std::string& name : engine.NamesRead(i)) {
            const bool previous = IsPreviousLine(name);
            const std::optional<std::size_t> line =
                previous ? std::optional(i - 1) : engine.DefinitionOf(name);
            // Only a line before this one: a later definition is the tape's refusal to keep.
            if (!line || *line >= i || !Recalculated(*line))
                continue;
            // The previous-line name keeps the first slot, while a solve line's second unknown,
            // say, reads the first slot plus 1.
            std::size_t slot = SlotOf(*line);
            if (!previous && IsSolve(engine, *line)) {
                const std::vector<std::string> unknowns = engine.DefinedNames(*line);
                slot +=
                    static_cast<std::size_t>(std::ranges::find(unknowns, name) - unknowns.begin());
            }
            names.emplace_back(name, slot);
        }
    }
    const std::size_t shownValues =
        IsSolve(engine, shownLine) ? engine.DefinedNames(shownLine).size() : 1;
    // The maximum lets index 0 through for a solve line that defines no names; a plain line
    // accepts only 0.
    if (unknown_ >= std::max<std::size_t>(shownValues, 1))
        throw std::invalid_argument("TapeSweep: the shown line has no such unknown");
}

bool TapeSweep::Recalculated(std::size_t line) const {
    return line >= nameLine_ && line <= shownLine_ && recalculated_[line - nameLine_];
}

NameValue TapeSweep::Resolve(std::string_view name, std::size_t line, std::size_t step) const {
    // The pointer handed out stays valid because values_ is not resized after the constructor.
    for (const auto& [swept, slot] : swept_[step]) {
        if (swept == name)
            return {&values_[slot], {}, false};
    }
    return engine_.Resolve(name, line);
}

// An empty result means success, with the values stored in the line's slots; a failing line stores
// nothing.
std::optional<Evaluation> TapeSweep::Recalculate(std::size_t line, std::size_t step) const {
    const ParsedLine& parsed = *engine_.Parsed(line);
    const NameResolver names = [&](std::string_view name) { return Resolve(name, line, step); };
    const std::size_t slot = SlotOf(line);
    if (parsed.Solve.empty()) {
        Evaluation outcome = Evaluate(parsed.Expression, names);
        if (outcome.State != LineState::Valid)
            return outcome;
        values_[slot] = outcome.Value.Completed();
        return std::nullopt;
    }
    SolveOutcome solved = SolveLine(parsed, unknowns_[step], names);
    if (solved.State != LineState::Valid)
        return Evaluation{solved.State, {}, std::move(solved.Problem), solved.RefusesInput};
    // Completed as the tape keeps each unknown.
    for (std::size_t k = 0; k < solved.Values.size(); ++k)
        values_[slot + k] = solved.Values[k].Completed();
    return std::nullopt;
}

// The shown line as the tape gives it, when it does not read the name.
SweptOutcome TapeSweep::Unchanged() const {
    // A valid solve line keeps its values by unknown; any other line, a refused one included, is
    // reported from its own value, state and message.
    const TapeLine& shown = engine_.Lines()[shownLine_];
    const Phasor& value = shown.State == LineState::Valid && !shown.Solved.empty()
                              ? shown.Solved.at(unknown_).Value
                              : shown.Value;
    return {{shown.State, value, {shown.Message, shown.Column}, false}, shownLine_};
}

SweptOutcome TapeSweep::At(const Phasor& value) const {
    values_[0] = value;
    if (nameLine_ == shownLine_)
        return {{LineState::Valid, value, {}, false}, shownLine_};
    if (order_.empty())
        return Unchanged();
    // The first failure ends the point. Later slots then still hold values of an earlier point,
    // but the next call fills each slot before a later line reads it.
    for (std::size_t step = 0; step < order_.size(); ++step) {
        if (std::optional<Evaluation> failed = Recalculate(order_[step], step))
            return {std::move(*failed), order_[step]};
    }
    return {{LineState::Valid, values_[SlotOf(shownLine_) + unknown_], {}, false}, shownLine_};
}

}  // namespace phasomat::calc
