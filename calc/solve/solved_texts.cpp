// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/solve/solved_texts.h"

#include "calc/expression/tape_number_text.h"
#include "core/fault.h"

namespace phasomat::calc {
namespace {

// Turns the outcome of an equation system into the texts of one tape line. WriteOutcome first
// writes the state, the refusal and the first unknown's value, and a line that is not Valid after
// that gets no solved texts. Otherwise the unknowns follow in order, then the warning and the
// residual.
std::string WarningText(int sureDigits) {
    // At 6 sure digits the text stays empty; at 5 it says "nur 5 Stellen sind".
    if (sureDigits >= kWarnedDigits)
        return {};
    const std::string digits = sureDigits == 1
                                   ? "nur 1 Stelle ist"
                                   : "nur " + std::to_string(sureDigits) + " Stellen sind";
    return "Schlecht konditioniert: " + digits + " sicher";
}

}  // namespace

void WriteSolveOutcome(const SolveOutcome& outcome, const NumberStyle& style, TapeLine& line) {
    Evaluation own;
    own.State = outcome.State;
    own.Problem = outcome.Problem;
    own.RefusesInput = outcome.RefusesInput;
    if (!outcome.Values.empty())
        own.Value = outcome.Values.front();
    WriteOutcome(own, style, line);
    line.Solved.clear();
    line.Warning.clear();
    line.ResidualText.clear();
    if (line.State != LineState::Valid)
        return;
    for (std::size_t k = 0; k < outcome.Values.size(); ++k) {
        // The line's own texts are those of the first unknown already.
        TapeLine written = k == 0 ? line : TapeLine{};
        if (k > 0)
            WriteOutcome({LineState::Valid, outcome.Values[k], {}, false}, style, written);
        if (written.State != LineState::Valid) {
            // One unknown whose value cannot be written refuses the whole line, so entries already
            // pushed for earlier unknowns must go.
            line.Solved.clear();
            return WriteOutcome({LineState::Refused, {}, {written.Message, 0}, false}, style, line);
        }
        line.Solved.push_back({outcome.Names[k], written.Value, std::move(written.ComponentText),
                               std::move(written.ExponentialText), std::move(written.AngleText)});
    }
    line.Warning = WarningText(outcome.SureDigits);
    // A Fault while writing the residual costs only that sentence; solved values and warning stay.
    try {
        line.ResidualText =
            "Größter Rest beim Einsetzen: " + TapeNumberText(style, outcome.LargestResidual) +
            " in Gleichung " + std::to_string(outcome.ResidualEquation + 1);
    } catch (const Fault&) {
        line.ResidualText.clear();
    }
}

}  // namespace phasomat::calc
