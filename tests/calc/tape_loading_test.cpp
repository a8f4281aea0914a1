// SPDX-License-Identifier: GPL-3.0-or-later
// A saved tape loaded in steps, as the window does it to stay responsive, must give each line
// bit for bit what a load in one go gives, whatever happens between the steps.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calc/expression/tape.h"
#include "core/extended_bits.h"

namespace phasomat::calc {
namespace {

// Names used before and after their line, a name given twice, a line that no longer reads,
// "Fehler!", ans across them, the window's values, a long constant line, and a solve line
// whose unknowns later lines read.
const std::vector<std::string> kSaved = {
    "A = B + 1",
    "1 / 0",
    "B = 2",
    "C = ans * op1",
    "B = 5",
    "D = (",
    "E = A + C ∥ erg",
    "M1 + M2",
    "(1∠1)^1000^1000^1000",
    "F = ans ∥ 3",
    "G = D",
    "H = op2 - F",
    "A",
    "ans / 2",
    "X = Y",
    "Y = 1",
    "löse(B·I1 + I2 = op1; I1 − I2 = 1)",
    "I2 * 2 + sin(30)",
};

std::string Hex(Extended value) {
    const ExtendedBits bits = BitsOf(value);
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016llx", bits.signAndExponent,
                  static_cast<unsigned long long>(bits.significand));
    return text;
}

std::string SolvedDescribed(const TapeLine& line) {
    std::string described;
    for (const SolvedValue& solved : line.Solved)
        described += " | " + solved.Name + " = " + solved.ComponentText + " " +
                     Hex(solved.Value.Re()) + " " + Hex(solved.Value.Im());
    return described;
}

// Everything a line shows or passes on, its value as bits.
std::string Described(const TapeLine& line) {
    const Phasor& v = line.Value;
    return line.Input + " | " + line.Name + " | " + line.Echo + " | " +
           std::to_string(static_cast<int>(line.State)) + " | " + line.ComponentText + " | " +
           line.ExponentialText + " | " + line.AngleText + " | " + line.Message + " @" +
           std::to_string(line.Column) + " | " + Hex(v.Re()) + " " + Hex(v.Im()) + " " +
           Hex(v.Betrag()) + " " + Hex(v.Phi()) + SolvedDescribed(line);
}

std::vector<std::string> Described(const Tape& tape, std::size_t lines) {
    std::vector<std::string> described;
    for (std::size_t i = 0; i < lines; ++i)
        described.push_back(Described(tape.Lines()[i]));
    return described;
}

std::vector<std::string> WholeLoad(const TapeContext& context) {
    Tape tape(context);
    tape.Load(kSaved);
    return Described(tape, tape.Lines().size());
}

class TapeLoading : public ::testing::Test {
protected:
    TapeLoading() {
        InitialiseOnWindowCreation(state_);
        state_.Operand1 = {3, 4, 5, 53};
        state_.Operand2 = {1, 0, 1, 0};
        state_.ResultValue = {0, 2, 2, 90};
        state_.Memory.Append({{1, 0, 1, 0}, "Z= 1,0 +j 0,0 = 1,0 *e^j 0,0", ""});
        state_.Memory.Append({{2, 0, 2, 0}, "Z= 2,0 +j 0,0 = 2,0 *e^j 0,0", ""});
    }
    TapeContext Context() const { return ContextOf(state_); }

    CalculatorState state_;
};

TEST_F(TapeLoading, EveryLineEvaluatedInStepsIsTheLineOfALoadInOneGo) {
    const std::vector<std::string> whole = WholeLoad(Context());
    for (const std::size_t steps : {1, 2, 5, 1000}) {
        SCOPED_TRACE(steps);
        Tape tape(Context());
        tape.StartLoad(kSaved);
        EXPECT_EQ(tape.Evaluated(), 0u);
        while (tape.Loading()) {
            tape.ContinueLoad(steps);
            // The lines not yet evaluated are kept whole, should the tape be saved now.
            ASSERT_EQ(tape.Inputs(), kSaved);
            const std::size_t done = tape.Evaluated();
            ASSERT_EQ(Described(tape, done),
                      std::vector<std::string>(whole.begin(), whole.begin() + done));
        }
        EXPECT_EQ(tape.Evaluated(), kSaved.size());
    }
}

// The window stays usable while the tape loads: each new value or display kind reaches the
// lines evaluated so far at once and the later ones when they come.
TEST_F(TapeLoading, WindowChangesBetweenStepsGiveTheTapeOfTheirLastValues) {
    const std::vector<std::function<void(CalculatorState&)>> changes = {
        [](CalculatorState& s) {
            s.Operand1 = {0, 1, 1, 90};
        },
        [](CalculatorState& s) {
            s.ResultValue = {7, 0, 7, 0};
        },
        [](CalculatorState& s) { s.CalcFailed = true; },
        [](CalculatorState& s) { s.Memory.Replace({}); },
        [](CalculatorState& s) { s.DisplayMode = 2; },
        [](CalculatorState& s) {
            s.Operand2 = {2, 2, 0, 0};
        },
    };
    Tape tape(Context());
    tape.StartLoad(kSaved);
    for (std::size_t step = 0; tape.Loading(); ++step) {
        tape.ContinueLoad(3);
        changes[step % changes.size()](state_);
        tape.SetContext(Context());
        const std::size_t done = tape.Evaluated();
        const std::vector<std::string> whole = WholeLoad(Context());
        ASSERT_EQ(Described(tape, done),
                  std::vector<std::string>(whole.begin(), whole.begin() + done))
            << "after step " << step;
    }
    EXPECT_EQ(Described(tape, kSaved.size()), WholeLoad(Context()));
}

// Every name must be read before a line is evaluated: the message of "A = B + 1" names the
// line that defines B, and a name given twice is refused on its later line.
TEST_F(TapeLoading, TheFirstLineEvaluatedKnowsTheNamesOfAllLines) {
    Tape tape(Context());
    tape.StartLoad(kSaved);
    while (tape.Evaluated() == 0)
        tape.ContinueLoad(1);
    EXPECT_EQ(ShownText(tape.Lines()[0]), "'B' wird erst in Zeile 3 festgelegt (Spalte 5)");
    tape.ContinueLoad(4);
    EXPECT_EQ(ShownText(tape.Lines()[4]), "Der Name 'B' ist schon in Zeile 3 vergeben (Spalte 1)");
}

// An edit while the tape loads first evaluates the rest: it is then the edit of the whole tape.
TEST_F(TapeLoading, AnEditBetweenStepsActsOnTheWholeTape) {
    const struct {
        const char* What;
        std::function<void(Tape&)> Edit;
    } edits[] = {
        {"append", [](Tape& t) { EXPECT_FALSE(t.Append("Z = ans + A")); }},
        {"replace", [](Tape& t) { EXPECT_FALSE(t.Replace(1, "1 / 4")); }},
        {"refused", [](Tape& t) { EXPECT_TRUE(t.Replace(2, "B = Q")); }},
        {"remove", [](Tape& t) { t.Remove(2); }},
        {"undo",
         [](Tape& t) {
             t.Remove(0);
             EXPECT_TRUE(t.Undo());
         }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.What);
        Tape whole(Context());
        whole.Load(kSaved);
        edit.Edit(whole);
        Tape stepped(Context());
        stepped.StartLoad(kSaved);
        stepped.ContinueLoad(kSaved.size() + 3);
        ASSERT_TRUE(stepped.Loading());
        edit.Edit(stepped);
        EXPECT_FALSE(stepped.Loading());
        EXPECT_EQ(Described(stepped, stepped.Lines().size()),
                  Described(whole, whole.Lines().size()));
    }
}

// Recalculated in steps, a new window value leaves the lines that read it as they were until
// the steps reach them.
TEST_F(TapeLoading, ANewWindowValueInStepsKeepsTheOldOutcomesUntilReached) {
    Tape tape(Context());
    tape.RecalculateInSteps(true);
    tape.Load(kSaved);
    const std::vector<std::string> before = Described(tape, kSaved.size());
    state_.Operand1 = {0, 1, 1, 90};
    EXPECT_TRUE(tape.SetContext(Context()));
    ASSERT_TRUE(tape.Recalculating());
    EXPECT_EQ(Described(tape, kSaved.size()), before);
    // One step: "C = ans * op1", the first line that reads it; the solve line and its reader
    // wait.
    tape.ContinueLoad(1);
    const std::vector<std::string> after = WholeLoad(Context());
    EXPECT_EQ(Described(tape, 4), std::vector<std::string>(after.begin(), after.begin() + 4));
    EXPECT_EQ(Described(tape.Lines()[17]), before[17]);
    EXPECT_NE(before[17], after[17]);
    tape.ContinueLoad(kSaved.size());
    EXPECT_FALSE(tape.Recalculating());
    EXPECT_EQ(Described(tape, kSaved.size()), WholeLoad(Context()));
}

// Whatever comes between the steps, a load going on, new window values, edits, undo, a line's
// value asked for, the lines before Recalculated() are those of a fresh tape of the same
// inputs, and once the steps are done every line is.
TEST_F(TapeLoading, ChangesBetweenRecalculationStepsGiveAFreshTape) {
    const std::vector<std::string> typed = {"B = op1 + 1",  "A = op2 ∥ B", "ans * erg",
                                            "K = M1 / op1", "1 / 0",       "F = op2"};
    const auto fresh = [&](const Tape& tape) {
        Tape whole(Context());
        whole.Load(tape.Inputs());
        return Described(whole, whole.Lines().size());
    };
    std::mt19937 random(0x5374'6570);
    const auto small = [&](unsigned below) { return static_cast<int>(random() % below); };
    for (int round = 0; round < 20; ++round) {
        InitialiseOnWindowCreation(state_);
        Tape tape(Context());
        tape.RecalculateInSteps(true);
        tape.StartLoad(kSaved);
        for (int step = 0; step < 60; ++step) {
            const std::size_t line = random() % tape.Lines().size();
            switch (random() % 10) {
                case 0:
                    state_.Operand1 = Phasor::FromComponents(small(3), 1).Completed();
                    break;
                case 1:
                    state_.Operand2 = Phasor::FromComponents(1, small(3)).Completed();
                    break;
                case 2:
                    state_.ResultValue = Phasor::FromComponents(small(2), 2).Completed();
                    state_.CalcFailed = random() % 4 == 0;
                    break;
                case 3:
                    state_.Memory.Replace(
                        {MemoryRecord{Phasor::FromComponents(small(3), 0).Completed(), "", ""}});
                    break;
                case 4:
                    state_.DisplayMode = small(3);
                    break;
                case 5:
                    tape.Replace(line, typed[random() % typed.size()]);
                    break;
                case 6:
                    random() % 2 ? tape.Append(typed[random() % typed.size()])
                                 : (tape.Undo(), std::optional<InputRefusal>());
                    break;
                case 7:
                    if (tape.Lines().size() > 1)
                        tape.Remove(line);
                    break;
                case 8:
                    if (line < tape.Evaluated()) {
                        tape.FinishThrough(line);
                        ASSERT_GT(tape.Recalculated(), line);
                    }
                    break;
                default:
                    tape.ContinueLoad(1 + random() % 4);
                    break;
            }
            tape.SetContext(Context());
            const std::size_t done = std::min(tape.Recalculated(), tape.Evaluated());
            const std::vector<std::string> whole = fresh(tape);
            ASSERT_EQ(Described(tape, done),
                      std::vector<std::string>(whole.begin(), whole.begin() + done))
                << "round " << round << ", step " << step;
        }
        tape.ContinueLoad(std::numeric_limits<std::size_t>::max());
        EXPECT_FALSE(tape.Recalculating() || tape.Loading());
        EXPECT_EQ(Described(tape, tape.Lines().size()), fresh(tape)) << "round " << round;
    }
}

TEST_F(TapeLoading, AStartedLoadIsBoundedLikeALoadAndReplacesTheTapeBefore) {
    Tape tape(Context());
    ASSERT_FALSE(tape.Append("1"));
    tape.StartLoad(std::vector<std::string>(kMaxTapeLines + 1, "2"));
    EXPECT_FALSE(tape.CanUndo());
    EXPECT_EQ(tape.Lines().size(), kMaxTapeLines);
    EXPECT_EQ(tape.Evaluated(), 0u);
    tape.ContinueLoad(2 * kMaxTapeLines);
    EXPECT_FALSE(tape.Loading());
    EXPECT_EQ(tape.Lines().front().ComponentText, "2,0 +j 0,0");
}

}  // namespace
}  // namespace phasomat::calc
