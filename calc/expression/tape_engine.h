// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "calc/expression/evaluator.h"
#include "calc/expression/recalculation_queue.h"
#include "calc/expression/tape.h"
#include "calc/solve/solve_line.h"

namespace phasomat::calc {

// The lines of the tape and their evaluation, without undo. Names are resolved against
// earlier lines only. A line edited in place, or a new value of the window, recalculates the
// lines that read what changed, and so on down the tape; a line added or deleted in between,
// which renumbers the lines after it, recalculates them all.
class TapeEngine {
public:
    explicit TapeEngine(TapeContext context);

    const std::vector<TapeLine>& Lines() const { return lines_; }
    const TapeContext& Context() const { return context_; }
    // True when lines were recalculated: those from the first one that reads a value of the
    // window that changed, or all of them for a new display kind or decimal separator.
    bool SetContext(TapeContext context);

    // A typed line for place `index` (a new last line when `insert`), taken only when it reads,
    // its name is free and every name it uses is defined before it.
    std::optional<InputRefusal> Put(std::size_t index, std::string_view input, bool insert);
    // Undo and redo restore lines as they were, without asking.
    void Set(std::size_t index, std::string input);
    void Insert(std::size_t index, std::string input);
    void Erase(std::size_t index);
    void Load(const std::vector<std::string>& inputs);

    // A saved tape taken in steps, so that its window stays responsive: StartLoad takes the
    // inputs and evaluates nothing, each ContinueLoad does `steps` steps (one reads a line's
    // name, all names first, then one evaluates a line). The first Evaluated() lines are as Load
    // gives them; the rest hold their inputs only. New window values meanwhile reach the
    // lines evaluated so far, and later ones as they come; an edit first evaluates the rest.
    void StartLoad(const std::vector<std::string>& inputs);
    void ContinueLoad(std::size_t steps);
    std::size_t Evaluated() const { return lines_.size() - unevaluated_; }

    // For recalculating lines elsewhere (a sweep of one name): a line as read, none when it
    // does not read; the names it reads; the line that defines a name; and what a name stands
    // for on a line, as its evaluation resolves it.
    const ParsedLine* Parsed(std::size_t index) const;
    const std::vector<std::string>& NamesRead(std::size_t index) const;
    std::optional<std::size_t> DefinitionOf(std::string_view name) const;
    NameValue Resolve(std::string_view name, std::size_t line) const;
    // The names line `index` gives a value: a solve line's unknowns, else its own name if any.
    std::vector<std::string> DefinedNames(std::size_t index) const;

    // Recalculated in steps, an edit or a new window value evaluates the edited line alone and
    // leaves the lines that read what changed to ContinueLoad, which takes them before the
    // rest of a load; until then they keep their outcomes. An edit first brings the lines
    // before it up to date.
    void RecalculateInSteps(bool inSteps) { inSteps_ = inSteps; }
    bool Recalculating() const { return !due_.Empty(); }
    // The lines before this one are up to date.
    std::size_t Recalculated() const { return due_.Empty() ? Evaluated() : due_.Next(); }
    // Brings the lines before `line` up to date, or with a load still going every line.
    void FinishBefore(std::size_t line);

private:
    struct Reading {
        std::optional<ParsedLine> Parsed;
        std::string Echo;
        InputRefusal Problem;
        // Every name the line reads: its own lines' names, ans, and the window's op1, op2,
        // erg, M1..M101.
        std::vector<std::string> Names;
        // A solve line's unknowns: the names it reads that no other line defines first.
        std::vector<std::string> Unknowns;
    };
    Reading Read(std::string_view input) const;
    // Read without folding its constants, the costly part of reading a long line.
    Reading Parse(std::string_view input) const;
    // Computes the constant parts of a line read by Parse, once.
    static void Fold(Reading& reading);
    void FinishLoad();
    // The next line due to be recalculated, if any; the names it defines are due to its
    // readers when its outcome changes.
    void RecalculateNext();
    // Without steps, what was marked due is done at once.
    void RecalculateUnlessInSteps();
    // Takes the input into line `index` and recalculates what follows: every later line when
    // `linesMoved` (an insertion), else the lines that read what changed. `outcome`, or a solve
    // line's `solved`, is the line's own evaluation when it is known already.
    void Adopt(std::size_t index, std::string input, Reading reading, bool linesMoved,
               Evaluation* outcome = nullptr, const SolveOutcome* solved = nullptr);
    void IndexNames();
    bool WindowValueChanged(std::string_view name, const TapeContext& before) const;
    void Recalculate(std::size_t from);
    using ChangedNames = std::unordered_set<std::string>;
    // Evaluates the lines from `from` on that read a name in `changed` or, by ans, a line just
    // evaluated to a new outcome; the names of lines whose outcome changes join `changed`.
    // `previousChanged` says that the line before `from` changed.
    void RecalculateReaders(std::size_t from, const ChangedNames& changed, bool previousChanged);
    // Lines before an edited, added or deleted line: their refusals read again.
    void RecalculateEarlierRefusals(std::size_t index);
    // Evaluates line `index`; true when its outcome differs from the one before.
    bool RecalculateLine(std::size_t index);
    // The expression of line `line`, its names resolved against the lines before it.
    Evaluation Evaluate(const Node& expression, std::size_t line) const;
    // A name a line defines, line `defined`, as line `line` reads it.
    NameValue ResolveUserName(std::string_view name, std::size_t defined, std::size_t line) const;
    std::optional<InputRefusal> NameConflict(const ParsedLine& parsed, std::size_t index,
                                             bool insert) const;
    // A solve line's names in the tape, as line `index` would read them.
    bool IsSolveLine(std::size_t index) const;
    std::vector<std::string> TrialUnknowns(const Reading& reading, std::size_t index,
                                           bool insert) const;
    void ClaimUnknowns(std::size_t index);
    // The line after `index` that names `name` too, when line `index` is the one naming it.
    std::optional<std::size_t> RedefinedAfter(std::string_view name, std::size_t index) const;
    NameValue SolvedValueOf(std::string_view name, std::size_t defined) const;

    TapeContext context_;
    std::vector<TapeLine> lines_;
    std::vector<Reading> readings_;
    std::unordered_map<std::string, std::size_t> firstDefinition_;
    // While a load is in steps: the last lines whose names are not read yet, and those not yet
    // evaluated.
    std::size_t unnamed_ = 0;
    std::size_t unevaluated_ = 0;
    RecalculationQueue due_;
    bool inSteps_ = false;
};

}  // namespace phasomat::calc
