// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_engine.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "calc/expression/built_in_names.h"
#include "calc/expression/echo.h"
#include "calc/expression/parser.h"
#include "calc/solve/solved_texts.h"

namespace phasomat::calc {
namespace {

// Keeps the lines of the tape beside their readings, in two vectors that share one index, and
// evaluates a line by resolving its names through the name index, the context and the line before
// it. A typed input is read and tried before the tape changes; once it is adopted, the name index
// is rebuilt, because evaluation relies on it. A changed outcome marks the lines that read it in a
// queue, which is worked off at once or in steps. A load reads the names of all lines before it
// evaluates the first, and an edit finishes the load beforehand.
std::string LineNumber(std::size_t index) {
    return std::to_string(index + 1);
}

// Why the line at `index` has no value, as a later line quotes it.
std::string WithoutValue(std::string_view name, const TapeLine& line, std::size_t index) {
    return Quoted(name) + " hat keinen Wert: Zeile " + LineNumber(index) +
           (line.State == LineState::Failed ? " zeigt „Fehler!“" : " hat keinen Wert");
}

// A null value says that the name stands for nothing here. The flag is true where the name cannot
// be used at this place, such as an unknown or later one, and false where its source exists but
// holds no value.
NameValue Unresolved(std::string problem, bool refusesInput) {
    return {nullptr, std::move(problem), refusesInput};
}

NameValue Unknown(std::string_view name) {
    if (FindFunction(name))
        return Unresolved(Quoted(name) + " ist eine Funktion: " + std::string(name) + "(…)", true);
    return Unresolved("Unbekannter Name " + Quoted(name), true);
}

// The name of line `index` is the one of line `other` already.
InputRefusal NameTaken(const std::string& name, int column, std::size_t other, std::size_t index) {
    // The number is the other line's place as the tape stands now. For index 4, a holder at index
    // 1 gives "ist schon in Zeile 2 vergeben" and one at index 6 "wird in Zeile 7 vergeben".
    const std::string where = other < index ? " ist schon in Zeile " + LineNumber(other)
                                            : " wird in Zeile " + LineNumber(other);
    return {"Der Name " + Quoted(name) + where + " vergeben", column};
}

// Walks the tree from left to right and keeps duplicates: x + x gives x twice. Whoever turns the
// list into unknowns has to drop the repeats.
void CollectNames(const Node& node, std::vector<std::string>& names) {
    if (node.Kind == NodeKind::Name)
        names.push_back(node.Text);
    for (const Node& child : node.Children)
        CollectNames(child, names);
}

std::vector<std::string> NamesIn(const Node& expression) {
    std::vector<std::string> names;
    CollectNames(expression, names);
    return names;
}

// A solve line's unknowns, alike in name, value and text.
bool SameSolved(const TapeLine& a, const TapeLine& b) {
    return a.Warning == b.Warning && a.ResidualText == b.ResidualText &&
           std::ranges::equal(a.Solved, b.Solved, [](const SolvedValue& x, const SolvedValue& y) {
               return x.Name == y.Name && SameValue(x.Value, y.Value) &&
                      x.ComponentText == y.ComponentText && x.ExponentialText == y.ExponentialText;
           });
}

// Two outcomes of a line that a later line, or the user, could tell apart.
bool SameOutcome(const TapeLine& a, const TapeLine& b) {
    // The texts are compared as well as the value, because a new number style can change how a
    // line is written while its value stays the same.
    return a.State == b.State && SameValue(a.Value, b.Value) && a.Message == b.Message &&
           a.Column == b.Column && a.ComponentText == b.ComponentText &&
           a.ExponentialText == b.ExponentialText && SameSolved(a, b);
}

// The line takes the outcome written into `outcome`; true when it differs from the line's own.
bool TakeOutcome(TapeLine& line, TapeLine&& outcome) {
    // The comparison has to come before the assignments, which overwrite the old outcome. Input,
    // Name and Echo are not part of an outcome; the callers set them.
    const bool differs = !SameOutcome(line, outcome);
    line.State = outcome.State;
    line.Value = outcome.Value;
    line.Message = std::move(outcome.Message);
    line.Column = outcome.Column;
    line.ComponentText = std::move(outcome.ComponentText);
    line.ExponentialText = std::move(outcome.ExponentialText);
    line.AngleText = std::move(outcome.AngleText);
    line.Solved = std::move(outcome.Solved);
    line.Warning = std::move(outcome.Warning);
    line.ResidualText = std::move(outcome.ResidualText);
    return differs;
}

}  // namespace

TapeEngine::TapeEngine(TapeContext context) : context_(std::move(context)) {}

bool TapeEngine::SetContext(TapeContext context) {
    const NumberStyle& style = context.Style;
    // The styles are compared before the new context is moved into place, since `style` refers
    // into the parameter and must not be used after the move.
    const bool separatorChanged = style.DecimalSeparator != context_.Style.DecimalSeparator;
    const bool styleChanged = separatorChanged || style.Kind != context_.Style.Kind ||
                              style.NormalFormat != context_.Style.NormalFormat;
    const TapeContext before = std::exchange(context_, std::move(context));
    // The separator decides how an input reads, so lines already read are read again from their
    // text. Of 10 lines with 6 evaluated and all names known, the first 6 are read in full and the
    // last 4 only parsed, since ContinueLoad folds those when it evaluates them.
    if (separatorChanged) {
        for (std::size_t i = 0; i < lines_.size() - unnamed_; ++i)
            readings_[i] = i < Evaluated() ? Read(lines_[i].Input) : Parse(lines_[i].Input);
        IndexNames();
    }
    // A new style rewrites the texts of every evaluated line, so there is no need to find out
    // which window values changed.
    if (styleChanged) {
        Recalculate(0);
        return Evaluated() > 0;
    }
    // Lines not yet evaluated are evaluated with the new values when they come.
    ChangedNames changed;
    for (std::size_t i = 0; i < Evaluated(); ++i) {
        for (const std::string& name : readings_[i].Names) {
            if (!changed.contains(name) && WindowValueChanged(name, before))
                changed.insert(name);
        }
    }
    RecalculateReaders(0, changed, false);
    return !changed.empty();
}

// Compares the old and the new context for the one value the name stands for. A name that is not
// built in belongs to a line, and its changes travel through the queue instead.
bool TapeEngine::WindowValueChanged(std::string_view name, const TapeContext& before) const {
    const BuiltInName* const builtIn = FindBuiltIn(name);
    if (!builtIn)
        return false;
    switch (builtIn->Stands) {
        case Meaning::Operand1:
            return !SameValue(before.Operand1, context_.Operand1);
        case Meaning::Operand2:
            return !SameValue(before.Operand2, context_.Operand2);
        case Meaning::Result:
            // The flag counts by itself: a result that begins or ceases to fail changes its
            // readers even when the stored number is the same.
            return before.ResultFailed != context_.ResultFailed ||
                   !SameValue(before.Result, context_.Result);
        case Meaning::MemoryLine: {
            // M1 is index 0. If the list shrinks from 3 records to 2, M3 was there and is gone,
            // which counts as a change, while M4 was missing before and after, which does not. The
            // values are compared only when both lists hold the record.
            const std::size_t index = *MemoryLineNumber(name) - 1;
            const bool was = index < before.Memory.size();
            const bool is = index < context_.Memory.size();
            return was != is || (is && !SameValue(before.Memory[index], context_.Memory[index]));
        }
        default:
            return false;
    }
}

TapeEngine::Reading TapeEngine::Read(std::string_view input) const {
    Reading reading = Parse(input);
    Fold(reading);
    return reading;
}

// Names and echo were taken from the expression before folding, so folding changes neither what
// the line is known to read nor how it is echoed.
void TapeEngine::Fold(Reading& reading) {
    if (!reading.Parsed)
        return;
    FoldConstants(reading.Parsed->Expression);
    for (Equation& equation : reading.Parsed->Equations) {
        FoldConstants(equation.Left);
        FoldConstants(equation.Right);
    }
}

TapeEngine::Reading TapeEngine::Parse(std::string_view input) const {
    try {
        ParsedLine parsed = ParseLine(input, context_.Style.DecimalSeparator);
        // Names and echo have to be taken before `parsed` is moved into the result.
        std::vector<std::string> names = NamesIn(parsed.Expression);
        for (const Equation& equation : parsed.Equations) {
            CollectNames(equation.Left, names);
            CollectNames(equation.Right, names);
        }
        std::string echo = Echo(parsed);
        return {std::move(parsed), std::move(echo), {}, std::move(names), {}};
    } catch (const InputRefusal& refusal) {
        // A refused input gives a reading without names, so it does not count as a reader of
        // anything; its problem is kept for RecalculateLine to show.
        return {std::nullopt, {}, refusal, {}, {}};
    }
}

std::optional<InputRefusal> TapeEngine::Put(std::size_t index, std::string_view input,
                                            bool insert) {
    // The trial below reads the lines before `index`, so these must be up to date first.
    FinishBefore(index);
    if (insert && lines_.size() >= kMaxTapeLines)
        return InputRefusal{
            "Der Rechenstreifen ist mit " + std::to_string(kMaxTapeLines) + " Zeilen voll", 0};
    // From here to the adoption a refusal returns before any line is touched, so the tape keeps
    // its lines when the input is not taken.
    Reading reading = Read(input);
    if (!reading.Parsed)
        return reading.Problem;
    if (std::optional<InputRefusal> conflict = NameConflict(*reading.Parsed, index, insert))
        return conflict;
    if (!reading.Parsed->Solve.empty()) {
        // The line is not in the name index yet, so its unknowns are worked out in advance. Adopt
        // compares them with those the line really claims before it uses this outcome.
        const SolveOutcome trial = SolveLine(
            *reading.Parsed, TrialUnknowns(reading, index, insert), [&](std::string_view name) {
                // The name of the line replaced, defined again below it, is that line's then.
                if (const std::optional<std::size_t> later =
                        insert ? std::nullopt : RedefinedAfter(name, index))
                    return Unresolved(
                        Quoted(name) + " wird erst in Zeile " + LineNumber(*later) + " festgelegt",
                        true);
                return Resolve(name, index);
            });
        // Only a trial that refuses the input stops here. One that fails for another reason is
        // adopted, and the line shows that outcome.
        if (trial.RefusesInput)
            return trial.Problem;
        // Both vectors grow at the same place, or every later line would be paired with another
        // line's reading.
        if (insert) {
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), TapeLine{});
            readings_.insert(readings_.begin() + static_cast<std::ptrdiff_t>(index), Reading{});
        }
        Adopt(index, std::string(input), std::move(reading), insert, nullptr, &trial);
        return std::nullopt;
    }
    // The new line would read only lines before `index`, which an insertion does not move, so it
    // can be tried while the tape is still unchanged.
    Evaluation trial = Evaluate(reading.Parsed->Expression, index);
    if (trial.RefusesInput)
        return trial.Problem;
    if (insert) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), TapeLine{});
        readings_.insert(readings_.begin() + static_cast<std::ptrdiff_t>(index), Reading{});
    }
    // Names resolve against earlier lines only, so the trial is the line's outcome.
    Adopt(index, std::string(input), std::move(reading), insert, &trial);
    return std::nullopt;
}

std::optional<InputRefusal> TapeEngine::NameConflict(const ParsedLine& parsed, std::size_t index,
                                                     bool insert) const {
    if (parsed.Name.empty())
        return std::nullopt;
    // Looks both ways, since a name taken further down is refused too. A line being replaced may
    // keep its own name; on insertion the line now at `index` stays in the tape and counts as
    // another.
    for (std::size_t other = 0; other < lines_.size(); ++other) {
        if ((other != index || insert) && lines_[other].Name == parsed.Name)
            return NameTaken(parsed.Name, parsed.NameColumn, other, index);
    }
    // An unknown of a solve line is its name as much as a line's own.
    const auto solved = firstDefinition_.find(parsed.Name);
    if (solved != firstDefinition_.end() && IsSolveLine(solved->second) &&
        (solved->second != index || insert))
        return NameTaken(parsed.Name, parsed.NameColumn, solved->second, index);
    return std::nullopt;
}

// Goes by the reading and not by the outcome, so the answer is known before the line is evaluated.
// An input that does not read is not a solve line.
bool TapeEngine::IsSolveLine(std::size_t index) const {
    const std::optional<ParsedLine>& parsed = readings_[index].Parsed;
    return parsed && !parsed->Solve.empty();
}

// The unknowns the solve line would have at `index`: the names no line defines, those a solve
// line there or after it claims now, and the name of a line it replaces.
std::vector<std::string> TapeEngine::TrialUnknowns(const Reading& reading, std::size_t index,
                                                   bool insert) const {
    std::vector<std::string> unknowns;
    for (const std::string& name : reading.Names) {
        if (FindBuiltIn(name) || std::ranges::find(unknowns, name) != unknowns.end())
            continue;
        const auto found = firstDefinition_.find(name);
        // If a solve line at index 4 has claimed x, a new solve line at index 2 that reads x takes
        // it over as its own unknown, because the first reader claims it. Placed at index 6, it
        // would read x as a value already solved. The last case frees the name of the replaced
        // line, unless a line further down defines it again.
        const bool unknown = found == firstDefinition_.end() ||
                             (IsSolveLine(found->second) && found->second >= index) ||
                             (!insert && found->second == index && !RedefinedAfter(name, index));
        if (unknown)
            unknowns.push_back(name);
    }
    return unknowns;
}

// Set, Insert and Load take names without asking, so two lines can bear the same one. The index
// holds only the first of them, and the next has to be searched for.
std::optional<std::size_t> TapeEngine::RedefinedAfter(std::string_view name,
                                                      std::size_t index) const {
    const auto found = firstDefinition_.find(std::string(name));
    if (found == firstDefinition_.end() || found->second != index || IsSolveLine(index))
        return std::nullopt;
    for (std::size_t other = index + 1; other < lines_.size(); ++other) {
        if (lines_[other].Name == name)
            return other;
    }
    return std::nullopt;
}

// Run in the order of the lines, after every line's own name is indexed: a name that no line
// defines is an unknown of the first solve line that reads it.
void TapeEngine::ClaimUnknowns(std::size_t index) {
    std::vector<std::string>& unknowns = readings_[index].Unknowns;
    // The index may be rebuilt many times; without clearing, unknowns of an earlier round would
    // stay.
    unknowns.clear();
    for (const std::string& name : readings_[index].Names) {
        // The emplace tests and claims in one step. A name read twice by the line, or claimed by a
        // solve line further up, is already in the index and is not added, so the unknowns are
        // distinct and in reading order.
        if (!FindBuiltIn(name) && firstDefinition_.emplace(name, index).second)
            unknowns.push_back(name);
    }
}

// A solve line's unknowns are filled in by IndexNames, so this is up to date only after it has
// run. The names are returned by value because Adopt keeps the old ones while it replaces the
// line.
std::vector<std::string> TapeEngine::DefinedNames(std::size_t index) const {
    if (IsSolveLine(index))
        return readings_[index].Unknowns;
    if (lines_[index].Name.empty())
        return {};
    return {lines_[index].Name};
}

// Nothing is refused here: an input that does not read is stored all the same, and its line
// becomes a refused one.
void TapeEngine::Set(std::size_t index, std::string input) {
    FinishBefore(index);
    Reading reading = Read(input);
    Adopt(index, std::move(input), std::move(reading), false);
}

void TapeEngine::Insert(std::size_t index, std::string input) {
    // This must come before the queue is cleared: it works off what is due above `index`, so that
    // clearing drops only what was due from `index` on.
    FinishBefore(index);
    // Every line after it is evaluated again: what was due there is part of that.
    due_.Clear();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), TapeLine{});
    readings_.insert(readings_.begin() + static_cast<std::ptrdiff_t>(index), Reading{});
    Reading reading = Read(input);
    Adopt(index, std::move(input), std::move(reading), true);
}

void TapeEngine::Erase(std::size_t index) {
    FinishBefore(index);
    due_.Clear();
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
    readings_.erase(readings_.begin() + static_cast<std::ptrdiff_t>(index));
    // Every line behind the gap has moved up by one, so the index must be rebuilt before any name
    // is resolved again. The recalculation then starts at `index`, where the line that followed
    // now stands.
    IndexNames();
    RecalculateEarlierRefusals(index);
    Recalculate(index);
}

void TapeEngine::Load(const std::vector<std::string>& inputs) {
    StartLoad(inputs);
    FinishLoad();
}

void TapeEngine::StartLoad(const std::vector<std::string>& inputs) {
    due_.Clear();
    // Inputs beyond the limit are left out without a message.
    const std::size_t count = std::min(inputs.size(), kMaxTapeLines);
    lines_.assign(count, TapeLine{});
    readings_.assign(count, Reading{});
    for (std::size_t i = 0; i < count; ++i)
        lines_[i].Input = inputs[i];
    firstDefinition_.clear();
    unnamed_ = unevaluated_ = count;
}

// A line may read a name that only a later line defines, which its message names: every name
// is known before the first line is evaluated.
void TapeEngine::ContinueLoad(std::size_t steps) {
    // One step is one recalculated line, one parsed line or one evaluated line. The loop ends
    // early when nothing is left, so any number of steps may be asked for.
    for (; steps > 0 && (Recalculating() || unevaluated_ > 0); --steps) {
        // A line evaluated now reads the lines before it as they are to be.
        if (Recalculating()) {
            RecalculateNext();
        } else if (unnamed_ > 0) {
            // The old count gives the index and is then lowered: 10 lines with 10 unnamed give
            // index 0 and leave 9.
            const std::size_t i = lines_.size() - unnamed_--;
            readings_[i] = Parse(lines_[i].Input);
            if (readings_[i].Parsed)
                lines_[i].Name = readings_[i].Parsed->Name;
            // The index is built once the last name is read, so the first evaluation can already
            // tell a later definition from an unknown name.
            if (unnamed_ == 0)
                IndexNames();
        } else {
            // The count is lowered before the evaluation, so the line already belongs to the
            // evaluated ones. Folding is left until now to spread its cost over the steps.
            const std::size_t i = lines_.size() - unevaluated_--;
            Fold(readings_[i]);
            RecalculateLine(i);
        }
    }
}

void TapeEngine::FinishLoad() {
    ContinueLoad(std::numeric_limits<std::size_t>::max());
}

void TapeEngine::FinishBefore(std::size_t line) {
    // A load still going is finished as a whole, since an edit needs every name and may shift the
    // indexes the load counts by. Otherwise lines due at `line` or below it stay due.
    if (unevaluated_ > 0)
        return FinishLoad();
    while (Recalculating() && due_.Next() < line)
        RecalculateNext();
}

void TapeEngine::RecalculateUnlessInSteps() {
    while (!inSteps_ && Recalculating())
        RecalculateNext();
}

// Recalculates one line at most, passing over queue positions that turn out not to be due. With no
// due line left it just empties the queue.
void TapeEngine::RecalculateNext() {
    const std::size_t end = Evaluated();
    for (; Recalculating(); due_.Advance(end)) {
        const std::size_t i = due_.Next();
        if (!due_.NextIsDue(lines_[i].Name, readings_[i].Names))
            continue;
        const bool changed = RecalculateLine(i);
        due_.Advance(end);
        // An unchanged outcome stops the spread here. Otherwise readers of the line's names are
        // marked anywhere below, but for "ans" only the next line, as it reaches one line back.
        // Lines past `end` read the new outcome when the load gets to them.
        if (changed && i + 1 < end) {
            for (const std::string& name : DefinedNames(i))
                due_.NameChanged(name, i + 1);
            if (std::ranges::find(readings_[i + 1].Names, "ans") != readings_[i + 1].Names.end())
                due_.Mark(i + 1);
        }
        return;
    }
}

// The pointer leads into the stored reading, so an edit, a load or a new decimal separator can
// make it invalid. An index outside the tape throws.
const ParsedLine* TapeEngine::Parsed(std::size_t index) const {
    const std::optional<ParsedLine>& parsed = readings_.at(index).Parsed;
    return parsed ? &*parsed : nullptr;
}

const std::vector<std::string>& TapeEngine::NamesRead(std::size_t index) const {
    return readings_.at(index).Names;
}

std::optional<std::size_t> TapeEngine::DefinitionOf(std::string_view name) const {
    const auto found = firstDefinition_.find(std::string(name));
    if (found == firstDefinition_.end())
        return std::nullopt;
    return found->second;
}

void TapeEngine::Adopt(std::size_t index, std::string input, Reading reading, bool linesMoved,
                       Evaluation* outcome, const SolveOutcome* solved) {
    TapeLine& line = lines_[index];
    // The old names must be taken before the name and the reading are replaced, since DefinedNames
    // looks at both.
    const std::vector<std::string> oldNames = DefinedNames(index);
    line.Input = std::move(input);
    line.Name = reading.Parsed ? reading.Parsed->Name : std::string();
    readings_[index] = std::move(reading);
    // Must run before the line is evaluated: RecalculateLine looks up the line's own name and
    // throws if it is not in the index.
    IndexNames();
    bool changed = true;
    if (outcome) {
        line.Echo = readings_[index].Echo;
        TapeLine written;
        WriteOutcome(*outcome, context_.Style, written);
        changed = TakeOutcome(line, std::move(written));
    } else if (solved && solved->Names == readings_[index].Unknowns) {
        // The trial's unknowns are the ones the line claims, so the trial is its outcome.
        line.Echo = readings_[index].Echo;
        TapeLine written;
        WriteSolveOutcome(*solved, context_.Style, written);
        changed = TakeOutcome(line, std::move(written));
    } else {
        changed = RecalculateLine(index);
    }
    due_.Evaluated(index, Evaluated());
    const std::vector<std::string> newNames = DefinedNames(index);
    if (linesMoved || oldNames != newNames)
        RecalculateEarlierRefusals(index);
    // Moved lines have new numbers, which messages quote, and perhaps another line before them for
    // "ans", so all that follow are evaluated again.
    if (linesMoved)
        return Recalculate(index + 1);
    // Lines of either name may now resolve, or be refused as taken, differently.
    ChangedNames names;
    // When a line named x is renamed y, readers of x lose their value and readers of y may gain
    // one, so both names count as changed even if the line's value stays the same. The "ans" of
    // the next line depends on the outcome alone, hence the separate `changed` below.
    if (changed || oldNames != newNames) {
        names.insert(oldNames.begin(), oldNames.end());
        names.insert(newNames.begin(), newNames.end());
    }
    RecalculateReaders(index + 1, names, changed);
}

void TapeEngine::IndexNames() {
    firstDefinition_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (!lines_[i].Name.empty())
            firstDefinition_.emplace(lines_[i].Name, i);
    }
    // Needs the first pass to be complete. If a solve line at index 1 reads x and the line at
    // index 4 is named x, then x belongs to index 4 and is no unknown.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (IsSolveLine(i))
            ClaimUnknowns(i);
    }
}

// Lines from Evaluated() on are evaluated as the load reaches them.
void TapeEngine::Recalculate(std::size_t from) {
    // After a line is added at the end, `from` equals Evaluated() and there is nothing to mark.
    if (from < Evaluated())
        due_.MarkFrom(from);
    RecalculateUnlessInSteps();
}

void TapeEngine::RecalculateReaders(std::size_t from, const ChangedNames& changed,
                                    bool previousChanged) {
    // The check also keeps `readings_[from]` within the vector when the edited line was the last
    // one.
    if (from < Evaluated()) {
        for (const std::string& name : changed)
            due_.NameChanged(name, from);
        if (previousChanged &&
            std::ranges::find(readings_[from].Names, "ans") != readings_[from].Names.end())
            due_.Mark(from);
    }
    RecalculateUnlessInSteps();
}

// A line before `index` reads only lines before it, so its value stays; a refusal of one may
// name a line that moved or a name that is now defined after it, or no longer.
void TapeEngine::RecalculateEarlierRefusals(std::size_t index) {
    for (std::size_t i = 0; i < index && i < lines_.size(); ++i) {
        // A refusal without names comes from the text itself or from a name taken still further
        // up, and an edit below changes neither. These lines are evaluated at once, even when the
        // rest goes in steps.
        if (lines_[i].State == LineState::Refused && !readings_[i].Names.empty())
            RecalculateLine(i);
    }
}

bool TapeEngine::RecalculateLine(std::size_t i) {
    TapeLine& line = lines_[i];
    const Reading& reading = readings_[i];
    Evaluation evaluation;
    if (line.Echo != reading.Echo)
        line.Echo = reading.Echo;
    if (!reading.Parsed) {
        evaluation.State = LineState::Refused;
        evaluation.Problem = reading.Problem;
    } else {
        // The first line with this name owns it. With x at index 2 and again at index 6, `first`
        // is 2 for the latter, which is refused with "schon in Zeile 3".
        const std::size_t first = line.Name.empty() ? i : firstDefinition_.at(line.Name);
        if (IsSolveLine(i)) {
            TapeLine written;
            WriteSolveOutcome(SolveLine(*reading.Parsed, reading.Unknowns,
                                        [&](std::string_view name) { return Resolve(name, i); }),
                              context_.Style, written);
            return TakeOutcome(line, std::move(written));
        }
        if (first != i) {
            evaluation.State = LineState::Refused;
            evaluation.Problem = NameTaken(line.Name, reading.Parsed->NameColumn, first, i);
        } else {
            evaluation = Evaluate(reading.Parsed->Expression, i);
        }
    }
    // The outcome is written into an empty line, so no text or solved value of the previous
    // outcome can remain.
    TapeLine written;
    WriteOutcome(evaluation, context_.Style, written);
    return TakeOutcome(line, std::move(written));
}

Evaluation TapeEngine::Evaluate(const Node& expression, std::size_t line) const {
    // The qualification is needed, since the member of the same name hides the free function.
    return calc::Evaluate(expression, [&](std::string_view name) { return Resolve(name, line); });
}

// The value is handed out as a pointer into the lines or the context, so it must be used before
// either changes. A null pointer comes with the reason.
NameValue TapeEngine::Resolve(std::string_view name, std::size_t line) const {
    // A line's name or unknown is never a built-in one: the table need not be searched.
    if (const auto found = firstDefinition_.find(std::string(name));
        found != firstDefinition_.end())
        return ResolveUserName(name, found->second, line);
    const BuiltInName* const builtIn = FindBuiltIn(name);
    if (!builtIn || builtIn->Stands == Meaning::Function)
        return Unknown(name);
    switch (builtIn->Stands) {
        case Meaning::PreviousLine: {
            if (line == 0)
                return Unresolved(Quoted(name) + " hat keinen Wert: es gibt keine Zeile davor",
                                  true);
            const TapeLine& previous = lines_[line - 1];
            // The line before is there but has no value. That does not refuse the input, so the
            // line can be taken and gets a value once the one above has one.
            if (previous.State != LineState::Valid)
                return Unresolved(WithoutValue(name, previous, line - 1), false);
            return {&previous.Value, {}, false};
        }
        case Meaning::Operand1:
            return {&context_.Operand1, {}, false};
        case Meaning::Operand2:
            return {&context_.Operand2, {}, false};
        case Meaning::Result:
            if (context_.ResultFailed)
                return Unresolved(Quoted(name) + " hat keinen Wert: das Ergebnis zeigt „Fehler!“",
                                  false);
            return {&context_.Result, {}, false};
        case Meaning::MemoryLine: {
            const std::size_t number = *MemoryLineNumber(name);
            // Numbers start at 1: with 3 records M3 reads index 2, and M4 is refused.
            if (number > context_.Memory.size())
                return Unresolved("Die Speicherliste hat keine Zeile " + std::to_string(number),
                                  true);
            return {&context_.Memory[number - 1], {}, false};
        }
        case Meaning::Function:  // read as a call, never as a name
        case Meaning::Solve:
        case Meaning::NumberNotation:
        case Meaning::Pi:  // read as a number
            break;
    }
    return Unknown(name);
}

NameValue TapeEngine::ResolveUserName(std::string_view name, std::size_t defined,
                                      std::size_t line) const {
    // A line cannot read its own result: a name used in its own definition is refused, as is one
    // defined further down. Past these checks the definition lies above and has been evaluated
    // before this line.
    if (defined == line)
        return Unresolved(Quoted(name) + " wird erst in dieser Zeile festgelegt", true);
    if (defined > line)
        return Unresolved(
            Quoted(name) + " wird erst in Zeile " + LineNumber(defined) + " festgelegt", true);
    const TapeLine& definition = lines_[defined];
    if (definition.State != LineState::Valid)
        return Unresolved(WithoutValue(name, definition, defined), false);
    // A solve line holds its values per unknown, so the name has to be looked up among them and
    // not taken from the line's single value.
    if (IsSolveLine(defined))
        return SolvedValueOf(name, defined);
    return {&definition.Value, {}, false};
}

NameValue TapeEngine::SolvedValueOf(std::string_view name, std::size_t defined) const {
    for (const SolvedValue& solved : lines_[defined].Solved) {
        if (solved.Name == name)
            return {&solved.Value, {}, false};
    }
    // Reached when the solve line is valid but lists no value under this name; the reader is then
    // told that the line has none.
    return Unresolved(WithoutValue(name, lines_[defined], defined), false);
}

}  // namespace phasomat::calc
