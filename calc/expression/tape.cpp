// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape.h"

#include <utility>

#include "calc/expression/tape_engine.h"

namespace phasomat::calc {

// One change of the tape, enough to take it back and to make it again.
struct TapeEdit {
    enum class Kind { Add, Change, Delete };
    Kind What;
    // Zero-based position at the moment of the edit. It fits the tape again only once every later
    // edit has been taken back, which the stack order ensures.
    std::size_t Index;
    // Empty for Add, as After is for Delete.
    std::string Before;
    std::string After;
};

// The newest edit is at the back of each vector. Undo and Redo pass an edit from one to the other,
// so it is never in both.
struct Tape::History {
    std::vector<TapeEdit> Undo;
    std::vector<TapeEdit> Redo;
};

namespace {

// Add and Delete mirror each other: a Delete at index 2 is taken back by Insert(2, Before) and
// made again by Erase(2). Nothing is recorded here; the caller moves the edit between the stacks.
void Apply(TapeEngine& engine, const TapeEdit& edit, bool forward) {
    switch (edit.What) {
        case TapeEdit::Kind::Add:
            return forward ? engine.Insert(edit.Index, edit.After) : engine.Erase(edit.Index);
        case TapeEdit::Kind::Change:
            return engine.Set(edit.Index, forward ? edit.After : edit.Before);
        case TapeEdit::Kind::Delete:
            return forward ? engine.Erase(edit.Index) : engine.Insert(edit.Index, edit.Before);
    }
}

}  // namespace

std::string ShownText(const TapeLine& line) {
    return ShownText(InputRefusal{line.Message, line.Column});
}

ResultColour ColourOf(const TapeLine& line) {
    return line.State == LineState::Valid ? ResultColour::Lime : ResultColour::Red;
}

Tape::Tape(TapeContext context)
    : engine_(std::make_unique<TapeEngine>(std::move(context))),
      history_(std::make_unique<History>()) {}
// Defaulted here, where TapeEngine and History are complete types, as unique_ptr needs to delete
// them. A moved-from Tape holds two null pointers and may only be destroyed or assigned to.
Tape::~Tape() = default;
Tape::Tape(Tape&&) noexcept = default;
Tape& Tape::operator=(Tape&&) noexcept = default;

const std::vector<TapeLine>& Tape::Lines() const {
    return engine_->Lines();
}

const TapeContext& Tape::Context() const {
    return engine_->Context();
}

bool Tape::SetContext(TapeContext context) {
    // Not an edit: the history stays as it is, and Undo does not bring back an earlier context.
    return engine_->SetContext(std::move(context));
}

std::optional<InputRefusal> Tape::Append(std::string_view input) {
    // Taken before Put adds the line: with 3 lines the new one gets index 3, which Undo later
    // erases.
    const std::size_t index = Lines().size();
    std::optional<InputRefusal> refusal = engine_->Put(index, input, true);
    // A refused input leaves both stacks alone, so a pending Redo survives it.
    if (!refusal)
        Record({TapeEdit::Kind::Add, index, {}, std::string(input)});
    return refusal;
}

std::optional<InputRefusal> Tape::Replace(std::size_t index, std::string_view input) {
    // The index counts from 0, the message from 1: index 4 on a tape of 4 lines reports "Die Zeile
    // 5". Column 0 means no place.
    if (index >= Lines().size())
        return InputRefusal{"Die Zeile " + std::to_string(index + 1) + " gibt es nicht", 0};
    // Copied before Put, which overwrites the line on success.
    std::string before = Lines()[index].Input;
    std::optional<InputRefusal> refusal = engine_->Put(index, input, false);
    if (!refusal)
        Record({TapeEdit::Kind::Change, index, std::move(before), std::string(input)});
    return refusal;
}

void Tape::Remove(std::size_t index) {
    if (index >= Lines().size())
        return;
    std::string before = Lines()[index].Input;
    engine_->Erase(index);
    Record({TapeEdit::Kind::Delete, index, std::move(before), {}});
}

void Tape::Record(TapeEdit edit) {
    history_->Undo.push_back(std::move(edit));
    // The undone edits hold positions and texts of a tape that the new edit has just altered, so
    // they can no longer be replayed.
    history_->Redo.clear();
}

bool Tape::CanUndo() const {
    return !history_->Undo.empty();
}

bool Tape::CanRedo() const {
    return !history_->Redo.empty();
}

bool Tape::Undo() {
    if (!CanUndo())
        return false;
    TapeEdit edit = std::move(history_->Undo.back());
    history_->Undo.pop_back();
    Apply(*engine_, edit, false);
    history_->Redo.push_back(std::move(edit));
    return true;
}

bool Tape::Redo() {
    if (!CanRedo())
        return false;
    TapeEdit edit = std::move(history_->Redo.back());
    history_->Redo.pop_back();
    Apply(*engine_, edit, true);
    history_->Undo.push_back(std::move(edit));
    return true;
}

void Tape::Load(const std::vector<std::string>& inputs) {
    engine_->Load(inputs);
    // The old edits refer to lines that are now replaced.
    history_->Undo.clear();
    history_->Redo.clear();
}

void Tape::StartLoad(const std::vector<std::string>& inputs) {
    engine_->StartLoad(inputs);
    history_->Undo.clear();
    history_->Redo.clear();
}

void Tape::ContinueLoad(std::size_t steps) {
    engine_->ContinueLoad(steps);
}

std::size_t Tape::Evaluated() const {
    return engine_->Evaluated();
}

void Tape::RecalculateInSteps(bool inSteps) {
    engine_->RecalculateInSteps(inSteps);
}

bool Tape::Recalculating() const {
    return engine_->Recalculating();
}

std::size_t Tape::Recalculated() const {
    return engine_->Recalculated();
}

void Tape::FinishThrough(std::size_t line) {
    engine_->FinishBefore(line + 1);
}

std::vector<std::string> Tape::Inputs() const {
    std::vector<std::string> inputs;
    inputs.reserve(Lines().size());
    for (const TapeLine& line : Lines())
        inputs.push_back(line.Input);
    return inputs;
}

}  // namespace phasomat::calc
