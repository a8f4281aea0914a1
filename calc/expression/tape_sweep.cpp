// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_sweep.h"

#include <stdexcept>

#include "calc/expression/built_in_names.h"

namespace phasomat::calc {
namespace {

bool IsPreviousLine(std::string_view name) {
    const BuiltInName* const builtIn = FindBuiltIn(name);
    return builtIn && builtIn->Stands == Meaning::PreviousLine;
}

// A line the tape refuses for what it is, not for a value: it stays refused for any value.
bool Evaluable(const TapeEngine& engine, std::size_t line) {
    const ParsedLine* const parsed = engine.Parsed(line);
    return parsed && (parsed->Name.empty() || engine.DefinitionOf(parsed->Name) == line);
}

}  // namespace

TapeSweep::TapeSweep(const TapeEngine& engine, std::size_t nameLine, std::size_t shownLine)
    : engine_(engine),
      nameLine_(nameLine),
      shownLine_(shownLine),
      recalculated_(shownLine >= nameLine ? shownLine - nameLine + 1 : 0),
      values_(recalculated_.size()) {
    if (shownLine < nameLine || shownLine >= engine.Lines().size())
        throw std::invalid_argument("TapeSweep: the shown line must follow the name's line");
    const std::size_t count = recalculated_.size();
    // Backwards: the lines the shown line needs, each read before the line that reads it.
    std::vector<bool> needed(count);
    needed[count - 1] = true;
    for (std::size_t i = shownLine; i > nameLine; --i) {
        if (!needed[i - nameLine] || !Evaluable(engine, i)) {
            needed[i - nameLine] = false;
            continue;
        }
        for (const std::string& name : engine.NamesRead(i)) {
            const std::optional<std::size_t> line =
                IsPreviousLine(name) ? std::optional(i - 1) : engine.DefinitionOf(name);
            if (line && *line > nameLine && *line < i)
                needed[*line - nameLine] = true;
        }
    }
    // Forwards: of those, the ones the name reaches.
    recalculated_[0] = true;
    for (std::size_t i = nameLine + 1; i <= shownLine; ++i) {
        if (!needed[i - nameLine])
            continue;
        for (const std::string& name : engine.NamesRead(i)) {
            const std::optional<std::size_t> line =
                IsPreviousLine(name) ? std::optional(i - 1) : engine.DefinitionOf(name);
            if (line && *line >= nameLine && *line < i && recalculated_[*line - nameLine]) {
                recalculated_[i - nameLine] = true;
                order_.push_back(i);
                break;
            }
        }
    }
    for (const std::size_t i : order_) {
        std::vector<std::pair<std::string, std::size_t>>& names = swept_.emplace_back();
        for (const std::string& name : engine.NamesRead(i)) {
            const std::optional<std::size_t> line =
                IsPreviousLine(name) ? std::optional(i - 1) : engine.DefinitionOf(name);
            // Only a line before this one: a later definition is the tape's refusal to keep.
            if (line && *line < i && Recalculated(*line))
                names.emplace_back(name, *line - nameLine);
        }
    }
}

bool TapeSweep::Recalculated(std::size_t line) const {
    return line >= nameLine_ && line <= shownLine_ && recalculated_[line - nameLine_];
}

NameValue TapeSweep::Resolve(std::string_view name, std::size_t line, std::size_t step) const {
    for (const auto& [swept, slot] : swept_[step]) {
        if (swept == name)
            return {&values_[slot], {}, false};
    }
    return engine_.Resolve(name, line);
}

SweptOutcome TapeSweep::At(const Phasor& value) const {
    values_[0] = value;
    if (nameLine_ == shownLine_)
        return {{LineState::Valid, value, {}, false}, shownLine_};
    if (order_.empty()) {
        const TapeLine& shown = engine_.Lines()[shownLine_];
        return {{shown.State, shown.Value, {shown.Message, shown.Column}, false}, shownLine_};
    }
    for (std::size_t step = 0; step < order_.size(); ++step) {
        const std::size_t line = order_[step];
        Evaluation outcome = Evaluate(engine_.Parsed(line)->Expression, [&](std::string_view name) {
            return Resolve(name, line, step);
        });
        if (outcome.State != LineState::Valid || line == shownLine_)
            return {std::move(outcome), line};
        values_[line - nameLine_] = outcome.Value.Completed();
    }
    return {};  // unreached: the shown line is the last of order_
}

}  // namespace phasomat::calc
