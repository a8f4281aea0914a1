// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/calculator_state.h"
#include "calc/expression/input_refusal.h"
#include "calc/expression/tape_context.h"

namespace phasomat::calc {

inline constexpr std::size_t kMaxTapeLines = 10'000;

// Valid: a result. Failed: "Fehler!" as the window shows a division by zero. Refused: no
// value, and Message says why (an overflow, a name without value, a line that no longer reads).
enum class LineState { Valid, Failed, Refused };

// One unknown of a solve line: its value and texts, as a line has its own.
struct SolvedValue {
    std::string Name;
    Phasor Value;
    std::string ComponentText;
    std::string ExponentialText;
    std::string AngleText;
};

// One line of the tape: what was typed and what it gives now.
struct TapeLine {
    std::string Input;
    std::string Name;  // the name the line assigns, or empty
    std::string Echo;  // the line as read, grouping shown; empty when it does not read
    LineState State = LineState::Valid;
    Phasor Value;                 // as "=" leaves ResultValue; zero unless Valid
    std::string ComponentText;    // RealImag_AusTxt's text, "Fehler!" when Failed
    std::string ExponentialText;  // Expotential_AusTxt2's text: the angle as it shows it
    std::string AngleText;        // the angle's number in ExponentialText
    std::string Message;          // when Refused: German, without the place
    int Column = 0;               // 1-based character column of Message, 0 for none
    // A solve line's unknowns when Valid, in the order of their first use; the line's own value
    // and texts are those of the first.
    std::vector<SolvedValue> Solved;
    std::string Warning;       // a solve line's: how few digits are sure, else empty
    std::string ResidualText;  // a solve line's largest residual with its values put in
};

// The message as the tape shows it, with its column.
std::string ShownText(const TapeLine& line);

// The window's colours: lime for a value, red for "Fehler!" and for a refused line.
ResultColour ColourOf(const TapeLine& line);

class TapeEngine;
struct TapeEdit;

// The Rechenstreifen: ordered lines, each evaluated against the lines before it and the
// window's context. An edit recalculates every later line in order.
class Tape {
public:
    explicit Tape(TapeContext context = {});
    ~Tape();
    Tape(Tape&&) noexcept;
    Tape& operator=(Tape&&) noexcept;

    const std::vector<TapeLine>& Lines() const;
    const TapeContext& Context() const;

    // New window values or display kind: the lines from the first one that reads a changed
    // value on are evaluated again, every line for a new display kind. True when any was.
    bool SetContext(TapeContext context);

    // Return in the input line: the line is evaluated and appended, unless it is refused
    // (does not read, unknown or taken name, a name defined later, a full tape).
    std::optional<InputRefusal> Append(std::string_view input);
    // An earlier line edited: evaluated again, then every later line in order.
    std::optional<InputRefusal> Replace(std::size_t index, std::string_view input);
    // Deletes a line; later lines that used its name then show why they have no value.
    void Remove(std::size_t index);

    // Adding, editing and deleting lines, undone and redone in order. Load clears both.
    bool CanUndo() const;
    bool CanRedo() const;
    bool Undo();
    bool Redo();

    // A saved tape: every input taken as it stands (a line that no longer reads is kept as a
    // refused line), at most kMaxTapeLines of them.
    void Load(const std::vector<std::string>& inputs);
    std::vector<std::string> Inputs() const;

    // The same load in steps, for a window that stays responsive while a long tape is
    // evaluated: StartLoad evaluates nothing, each ContinueLoad a few more lines (see
    // TapeEngine). Lines from Evaluated() on hold only their inputs while Loading().
    void StartLoad(const std::vector<std::string>& inputs);
    void ContinueLoad(std::size_t steps);
    std::size_t Evaluated() const;
    bool Loading() const { return Evaluated() < Lines().size(); }

    // The lines as read and evaluated, for recalculating some of them elsewhere.
    const TapeEngine& Engine() const { return *engine_; }

    // Recalculated in steps, an edit or a new window value evaluates the edited line at once
    // and leaves the later lines that read what changed to ContinueLoad, which takes them
    // before the rest of a load: the lines before Recalculated() are up to date, the others
    // keep their outcomes until reached. Undo, redo and every edit first bring the lines
    // before theirs up to date; FinishThrough does so for a line's value passed on.
    void RecalculateInSteps(bool inSteps);
    bool Recalculating() const;
    std::size_t Recalculated() const;
    void FinishThrough(std::size_t line);

private:
    struct History;
    void Record(TapeEdit edit);

    std::unique_ptr<TapeEngine> engine_;
    std::unique_ptr<History> history_;
};

}  // namespace phasomat::calc
