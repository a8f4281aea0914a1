// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/expression/input_history.h"
#include "calc/expression/tape.h"
#include "core/extended_bits.h"

namespace phasomat::calc {
namespace {

// The worked example of an AC circuit: source, series and parallel branch, current, power.
const std::vector<std::string> kCircuit = {"U = 230∠0", "Z = 50 + (j31,4 ∥ -j100)", "I = U / Z",
                                           "S(U; I)"};

Tape Circuit() {
    Tape tape;
    for (const std::string& input : kCircuit)
        EXPECT_FALSE(tape.Append(input)) << input;
    return tape;
}

// The line's value and texts as a fresh tape computes them for `input` alone.
TapeLine Fresh(const std::string& input) {
    Tape tape;
    EXPECT_FALSE(tape.Append(input)) << input;
    return tape.Lines().back();
}

void ExpectSameOutcome(const TapeLine& actual, const TapeLine& expected) {
    EXPECT_EQ(actual.State, expected.State);
    EXPECT_EQ(actual.ComponentText, expected.ComponentText);
    EXPECT_EQ(actual.ExponentialText, expected.ExponentialText);
    EXPECT_EQ(BitsOf(actual.Value.Re()), BitsOf(expected.Value.Re()));
    EXPECT_EQ(BitsOf(actual.Value.Im()), BitsOf(expected.Value.Im()));
    EXPECT_EQ(BitsOf(actual.Value.Betrag()), BitsOf(expected.Value.Betrag()));
    EXPECT_EQ(BitsOf(actual.Value.Phi()), BitsOf(expected.Value.Phi()));
}

std::vector<std::string> Texts(const Tape& tape) {
    std::vector<std::string> texts;
    for (const TapeLine& line : tape.Lines())
        texts.push_back(line.Input + " | " + line.ComponentText + " | " + ShownText(line));
    return texts;
}

TEST(Tape, AnEditedSourceFlowsThroughEveryLaterLine) {
    Tape tape = Circuit();
    ASSERT_FALSE(tape.Replace(0, "U = 400∠0"));
    const std::string z = "(50 + (j31,4 ∥ -j100))";
    ExpectSameOutcome(tape.Lines()[2], Fresh("400∠0 / " + z));
    ExpectSameOutcome(tape.Lines()[3], Fresh("S(400∠0; 400∠0 / " + z + ")"));
    EXPECT_EQ(tape.Lines()[3].ComponentText, "1740,973433 +j 1593,777428");  // |U|² / konj(Z)
}

TEST(Tape, NamesResolveAgainstEarlierLinesOnly) {
    Tape tape = Circuit();
    const std::vector<std::string> before = Texts(tape);
    const struct {
        std::size_t Line;
        const char* Input;
        const char* Message;
    } refusals[] = {
        {1, "Z = I", "'I' wird erst in Zeile 3 festgelegt (Spalte 5)"},
        {0, "I = 5", "Der Name 'I' wird in Zeile 3 vergeben (Spalte 1)"},
        {3, "U = 1", "Der Name 'U' ist schon in Zeile 1 vergeben (Spalte 1)"},
        {0, "U = U + 1", "'U' wird erst in dieser Zeile festgelegt (Spalte 5)"},
        {0, "ans", "'ans' hat keinen Wert: es gibt keine Zeile davor (Spalte 1)"},
        {9, "1", "Die Zeile 10 gibt es nicht"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.Input);
        const std::optional<InputRefusal> refused = tape.Replace(refusal.Line, refusal.Input);
        ASSERT_TRUE(refused);
        EXPECT_EQ(ShownText(*refused), refusal.Message);
        EXPECT_EQ(Texts(tape), before);  // a refused line changes no other line
    }
}

TEST(Tape, ALineLosingItsNameLeavesLaterLinesWithAReasonAndUndoBringsThemBack) {
    Tape tape = Circuit();
    const std::vector<std::string> before = Texts(tape);
    ASSERT_FALSE(tape.Replace(0, "V = 230∠0"));
    EXPECT_EQ(tape.Lines()[2].State, LineState::Refused);
    EXPECT_EQ(ShownText(tape.Lines()[2]), "Unbekannter Name 'U' (Spalte 5)");
    EXPECT_EQ(ShownText(tape.Lines()[3]), "Unbekannter Name 'U' (Spalte 3)");
    ASSERT_TRUE(tape.Undo());
    EXPECT_EQ(Texts(tape), before);
}

TEST(Tape, UndoAndRedoCoverAddingEditingAndDeleting) {
    Tape tape;
    ASSERT_FALSE(tape.Append("A = 2"));
    ASSERT_FALSE(tape.Append("B = A * 3"));
    ASSERT_FALSE(tape.Replace(0, "A = 5"));
    tape.Remove(0);
    const std::vector<std::vector<std::string>> states = {
        {},
        {"A = 2 | 2,0 +j 0,0 | "},
        {"A = 2 | 2,0 +j 0,0 | ", "B = A * 3 | 6,0 +j 0,0 | "},
        {"A = 5 | 5,0 +j 0,0 | ", "B = A * 3 | 15,0 +j 0,0 | "},
        {"B = A * 3 |  | Unbekannter Name 'A' (Spalte 5)"},
    };
    EXPECT_EQ(Texts(tape), states[4]);
    for (int i = 3; i >= 0; --i) {
        ASSERT_TRUE(tape.Undo());
        EXPECT_EQ(Texts(tape), states[i]) << "after undo to " << i;
    }
    EXPECT_FALSE(tape.Undo());
    for (int i = 1; i <= 4; ++i) {
        ASSERT_TRUE(tape.Redo());
        EXPECT_EQ(Texts(tape), states[i]) << "after redo to " << i;
    }
    EXPECT_FALSE(tape.Redo());

    // A new edit after an undo drops what could have been redone.
    ASSERT_TRUE(tape.Undo());
    ASSERT_FALSE(tape.Append("7"));
    EXPECT_FALSE(tape.CanRedo());
}

TEST(Tape, TheWindowsValuesAndDisplayKindComeFromItsContext) {
    CalculatorState state;
    InitialiseOnWindowCreation(state);
    state.Operand1 = {1, 2, 0, 0};
    state.Operand2 = {3, 4, 5, 53};
    state.ResultValue = {5, 5, 0, 0};
    state.Memory.Append({{0, 7, 7, 90}, "Z= 0,0 +j 7,0 = 7,0 *e^j 90,0", ""});
    Tape tape(ContextOf(state));
    ASSERT_FALSE(tape.Append("op1 + op2 + erg + M1"));
    EXPECT_EQ(tape.Lines()[0].ComponentText, "9,0 +j 18,0");

    state.DisplayMode = 2;
    state.DecimalSeparator = ".";
    tape.SetContext(ContextOf(state));
    EXPECT_EQ(tape.Lines()[0].ComponentText, "9.000000E+00 +j 1.800000E+01");

    state.CalcFailed = true;
    tape.SetContext(ContextOf(state));
    ASSERT_FALSE(tape.Append("erg"));
    EXPECT_EQ(ShownText(tape.Lines()[1]),
              "'erg' hat keinen Wert: das Ergebnis zeigt „Fehler!“ (Spalte 1)");
}

// A change of the window recalculates from the first line that reads what changed, and not at
// all when no line reads it; a value computed again to the same bits is no change.
TEST(Tape, TheWindowsChangesRecalculateOnlyTheLinesThatReadThem) {
    CalculatorState state;
    InitialiseOnWindowCreation(state);
    const MemoryRecord one{{1, 0, 1, 0}, "Z= 1,0 +j 0,0 = 1,0 *e^j 0,0", ""};
    const MemoryRecord two{{2, 0, 2, 0}, "Z= 2,0 +j 0,0 = 2,0 *e^j 0,0", ""};
    state.Memory.Replace({one, one});
    Tape tape(ContextOf(state));
    ASSERT_FALSE(tape.Append("U = 230∠0"));
    ASSERT_FALSE(tape.Append("U * op1 + M2"));

    state.Operand2 = {3, 4, 5, 53};
    EXPECT_FALSE(tape.SetContext(ContextOf(state)));
    state.Operand1 = Phasor::FromComponents(2, 0).Completed();
    EXPECT_TRUE(tape.SetContext(ContextOf(state)));
    EXPECT_EQ(tape.Lines()[1].ComponentText, "461,0 +j 0,0");
    state.Operand1 = Phasor::FromComponents(2, 0).Completed();
    EXPECT_FALSE(tape.SetContext(ContextOf(state)));

    state.Memory.Replace({two, one});
    EXPECT_FALSE(tape.SetContext(ContextOf(state)));  // M1 is read by no line
    state.Memory.Replace({two, two});
    EXPECT_TRUE(tape.SetContext(ContextOf(state)));
    EXPECT_EQ(tape.Lines()[1].ComponentText, "462,0 +j 0,0");
    state.Memory.Replace({two});
    EXPECT_TRUE(tape.SetContext(ContextOf(state)));
    EXPECT_EQ(tape.Lines()[1].State, LineState::Refused);  // no second memory line any more
    state.DisplayMode = 2;
    EXPECT_TRUE(tape.SetContext(ContextOf(state)));
}

// Edits and new window values recalculate only the lines that read what changed; whatever the
// edits, undos and new values, the tape must be line for line a fresh reading of its inputs.
TEST(Tape, AfterAnyEditsTheTapeIsAFreshReadingOfItsInputs) {
    const std::vector<std::string> inputs = {
        "A = 1 + j",   "B = A * 2", "C = ans / 0", "D = B ∥ 3", "A = 3∠30",
        "E = op1 + A", "ans * 2",   "B = 5",       "F = D + E", "1 / 0",
        "G = M1 - B",  "A",         "H = ans + 1", "C = 2",     "X = 7"};
    CalculatorState state;
    InitialiseOnWindowCreation(state);
    state.Memory.Replace({{{1, 0, 1, 0}, "Z= 1,0 +j 0,0 = 1,0 *e^j 0,0", ""}});
    Tape tape(ContextOf(state));
    tape.Load({"A = 2", "B = A * 2", "C = B + ans", "D = B ∥ 3", "E = op1 + A", "F = D + E",
               "G = M1 - B", "H = ans + 1"});
    std::mt19937 random(0x5461'7065);
    for (int step = 0; step < 2000; ++step) {
        const std::size_t line = random() % tape.Lines().size();
        switch (random() % 7) {
            case 0:
                tape.Undo();
                break;
            case 2:
                tape.Append(inputs[random() % inputs.size()]);
                break;
            case 3:
                if (tape.Lines().size() > 1)
                    tape.Remove(line);
                break;
            case 1:
                state.Operand1 =
                    Phasor::FromComponents(static_cast<int>(random() % 3), 1).Completed();
                tape.SetContext(ContextOf(state));
                break;
            default:
                tape.Replace(line, inputs[random() % inputs.size()]);
                break;
        }
        Tape fresh(ContextOf(state));
        fresh.Load(tape.Inputs());
        ASSERT_EQ(Texts(tape), Texts(fresh)) << "after step " << step;
        for (std::size_t i = 0; i < fresh.Lines().size(); ++i)
            ExpectSameOutcome(tape.Lines()[i], fresh.Lines()[i]);
    }
}

TEST(Tape, ALoadedTapeKeepsLinesThatNoLongerReadAndIsLimitedTo10000Lines) {
    Tape tape;
    tape.Load({"A = 1.000", "A = 2", "A + 1"});
    EXPECT_EQ(tape.Lines()[0].State, LineState::Refused);
    EXPECT_EQ(tape.Lines()[0].Echo, "");
    EXPECT_EQ(tape.Lines()[1].ComponentText, "2,0 +j 0,0");
    EXPECT_EQ(tape.Lines()[2].ComponentText, "3,0 +j 0,0");
    EXPECT_FALSE(tape.CanUndo());

    tape.Load(std::vector<std::string>(kMaxTapeLines + 1, "1"));
    EXPECT_EQ(tape.Lines().size(), kMaxTapeLines);
    const std::optional<InputRefusal> full = tape.Append("1");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Message, "Der Rechenstreifen ist mit 10000 Zeilen voll");
}

TEST(Tape, ADuplicateNameInALoadedTapeRefusesTheLaterLine) {
    Tape tape;
    tape.Load({"A = 1", "A = 2", "A"});
    EXPECT_EQ(ShownText(tape.Lines()[1]), "Der Name 'A' ist schon in Zeile 1 vergeben (Spalte 1)");
    EXPECT_EQ(tape.Lines()[2].ComponentText, "1,0 +j 0,0");
}

TEST(InputHistory, UpAndDownWalkThroughEarlierInputsAndBackToTheDraft) {
    InputHistory history({"1", "2"});
    history.Record("3");
    history.Record("3");
    EXPECT_EQ(history.Newer(), std::nullopt);
    EXPECT_EQ(history.Older("dra"), "3");
    EXPECT_EQ(history.Older("3"), "2");
    EXPECT_EQ(history.Older("2"), "1");
    EXPECT_EQ(history.Older("1"), std::nullopt);
    EXPECT_EQ(history.Newer(), "2");
    EXPECT_EQ(history.Newer(), "3");
    EXPECT_EQ(history.Newer(), "dra");
    EXPECT_EQ(history.Newer(), std::nullopt);
}

}  // namespace
}  // namespace phasomat::calc
