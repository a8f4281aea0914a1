// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/expression/tape.h"
#include "calc/expression/tape_format.h"
#include "core/extended_bits.h"
#include "exact_complex.h"

namespace phasomat::calc {
namespace {

// A löse line on a Tape solves simultaneous linear equations, and the tests here check its values,
// refusals, messages and use by later lines. TapeOf builds a tape from typed inputs, and Solutions
// turns a line's unknowns into one string to compare. The tables kSolved and kRefused drive
// accepted and refused inputs; other tests cover edits, a saved tape and a file of random systems.
// The mesh below is shared by several tests, which rely on its solve line being the fifth and
// last.
const std::vector<std::string> kMesh = {
    "Z1 = 10 + j5", "Z2 = -j8", "Z3 = 4 + j3", "U = 230∠0",
    "löse((Z1 + Z2)·I1 − Z2·I2 = U; −Z2·I1 + (Z2 + Z3)·I2 = 0)"};

// Append returns a refusal or nothing, so false means accepted. A refused input is reported but
// does not stop the loop; callers that index Lines() count on one line per input.
Tape TapeOf(const std::vector<std::string>& inputs) {
    Tape tape;
    for (const std::string& input : inputs)
        EXPECT_FALSE(tape.Append(input)) << input;
    return tape;
}

// Joins the unknowns in the order the line holds them, so a comparison fixes their order too. Each
// entry ends in "; ", hence the trailing separator in the expected texts.
std::string Solutions(const TapeLine& line) {
    std::string shown;
    for (const SolvedValue& value : line.Solved)
        shown += value.Name + " = " + value.ComponentText + "; ";
    return shown;
}

struct Solved {
    const char* Name;
    std::vector<std::string> Inputs;  // the last one solves
    const char* Expected;             // each unknown's component text, or the message
};

// Answers from an independent solve (mpmath), rounded as the result fields write them.
const Solved kSolved[] = {
    {"mesh of the manual", kMesh, "I1 = 13,019975 −j 3,851254; I2 = 9,696558 −j 13,919252; "},
    {"coupled coils",
     {"löse((1 + j10)·I1 + j8·I2 = 100; j8·I1 + (7 + j10)·I2 = 0)"},
     "I1 = 8,244718 −j 11,73871; I2 = -8,838558 +j 3,203977; "},
    {"nodal with a dependent source",
     {"löse((0,3 - j0,2)·V1 - 0,1·V2 = 1; -0,1·V1 + (0,35 + j0,1)·V2 - 0,25·V3 = 0; "
      "-0,25·V2 + 0,45·V3 = 2·V1)"},
     "V1 = -5,833986 −j 0,7595928; V2 = -29,021143 +j 9,389193; V3 = -42,051684 +j 1,840251; "},
    {"unknowns on both sides, in any order",
     {"solve(x - y = 1; 2*x = 4 - y + x)"},
     "x = 2,5 +j 0,0; y = 1,5 +j 0,0; "},
    {"a fraction of an unknown and a power of one", {"loese(x / 4 + x^1 = 5)"}, "x = 4,0 +j 0,0; "},
};

TEST(Solve, GivesTheIndependentSolution) {
    for (const Solved& c : kSolved) {
        const Tape tape = TapeOf(c.Inputs);
        const TapeLine& line = tape.Lines().back();
        EXPECT_EQ(line.State, LineState::Valid) << c.Name << ": " << line.Message;
        // For x - y = 1 and 2*x = 4 - y + x, the second equation becomes x + y = 4, so x = 2,5 and
        // y = 1,5. In the fraction case, x / 4 + x^1 is 1,25 x, and 5 / 1,25 gives 4.
        EXPECT_EQ(Solutions(line), c.Expected) << c.Name;
        EXPECT_TRUE(line.Warning.empty()) << c.Name;
        // The solve line's own result text is that of its first unknown, in the mesh that of I1.
        EXPECT_EQ(line.ComponentText, line.Solved.front().ComponentText) << c.Name;
    }
}

TEST(Solve, OneUnknownIsTheWindowsQuotientToTheBit) {
    const Tape tape = TapeOf({"Z = 3,3 + j4,7", "U = 230∠17", "löse(Z·I = U)", "U / Z"});
    const Phasor& solved = tape.Lines()[2].Solved.front().Value;
    const Phasor& quotient = tape.Lines()[3].Value;
    EXPECT_EQ(BitsOf(solved.Re()), BitsOf(quotient.Re()));
    EXPECT_EQ(BitsOf(solved.Im()), BitsOf(quotient.Im()));
    EXPECT_EQ(BitsOf(solved.Betrag()), BitsOf(quotient.Betrag()));
    EXPECT_EQ(BitsOf(solved.Phi()), BitsOf(quotient.Phi()));
}

// Shown is the message with its column, which counts characters from 1, not bytes: in "löse(a·b =
// 1; a = 2)" the b is at 8, though ö and · take two bytes each in UTF-8.
struct Refused {
    const char* Input;
    const char* Shown;
};

// Refused as typed: the tape stays as it was.
const Refused kRefused[] = {
    {"löse(a·b = 1; a = 2)",
     "Nicht linear: die Unbekannte 'b' wird mit 'a' multipliziert (Spalte 8)"},
    {"löse(1 / a = 2)", "Nicht linear: die Unbekannte 'a' steht im Nenner (Spalte 10)"},
    {"löse(wurzel(a) = 2)",
     "Nicht linear: die Unbekannte 'a' steht in der Funktion 'wurzel' (Spalte 13)"},
    {"löse(a^2 = 4)", "Nicht linear: die Unbekannte 'a' steht in einer Potenz (Spalte 6)"},
    {"löse(a ∥ 2 = 1)",
     "Nicht linear: die Unbekannte 'a' steht in einer Parallelschaltung (∥) (Spalte 6)"},
    {"löse(I1 + I2 = 1; I1 = 2; I2 = 3)", "3 Gleichungen für 2 Unbekannte: I1, I2 (Spalte 1)"},
    {"löse(I1 + I2 = 1)", "1 Gleichung für 2 Unbekannte: I1, I2 (Spalte 1)"},
    {"löse(a+b+c+d+f+g+h+k+l+m+n+p+q = 1)",
     "Höchstens 12 Unbekannte, hier 13: a, b, c, d, f, g, h, k, l, m, n, p, q (Spalte 1)"},
    {"löse(1 = 1)", "löse(…) hat keine Unbekannte: jeder Name ist schon festgelegt (Spalte 1)"},
    {"löse(a + 1; a = 2)", "In löse(…) ist jede Gleichung 'Ausdruck = Ausdruck' (Spalte 11)"},
    {"löse(a = 1 = 2)", "Eine Gleichung hat genau ein '=' (Spalte 12)"},
    {"x = löse(a = 1)", "'löse(…)' steht allein in seiner Zeile (Spalte 5)"},
    {"löse(a = 1) + 2", "Operator erwartet vor '+' (Spalte 13)"},
    {"löse = 2", "Der Name 'löse' ist vorbehalten (Spalte 1)"},
};

TEST(Solve, RefusesWhatIsNotOneLinearSystem) {
    for (const Refused& c : kRefused) {
        Tape tape;
        const std::optional<InputRefusal> refusal = tape.Append(c.Input);
        // Must stop here if the input was accepted: the next check dereferences the refusal, which
        // an empty optional does not allow.
        ASSERT_TRUE(refusal) << c.Input;
        EXPECT_EQ(ShownText(*refusal), c.Shown) << c.Input;
        EXPECT_TRUE(tape.Lines().empty());
    }
}

// Unlike the refused inputs above, a system without a unique solution is accepted by Append; the
// message then stands on the line itself.
TEST(Solve, SaysWhichEquationDependsOnTheOthers) {
    // Twice the first, with a factor that the product rounds.
    const Tape tape = TapeOf({"Z = 2 + j", "löse(Z·a + b = 1; 2·Z·a + 2·b = 2)"});
    // The column is that of the equals sign in the equation named, here the 31st character.
    EXPECT_EQ(ShownText(tape.Lines().back()),
              "keine eindeutige Lösung: Gleichung 2 hängt von den anderen ab (Spalte 31)");
    // The second equation is independent, the third the first twice.
    const Tape three = TapeOf({"löse(a + b + c = 1; a - b = 0; 2·a + 2·b + 2·c = 2)"});
    EXPECT_EQ(ShownText(three.Lines().back()),
              "keine eindeutige Lösung: Gleichung 3 hängt von den anderen ab (Spalte 48)");
}

// The two rows differ by 1e-15 in one coefficient, so m = (1 - 2) / 1e-15 = -1e15, and a tiny
// change in that coefficient moves the result greatly. With 1e-3 instead, m is -1000 and no
// warning is due.
TEST(Solve, WarnsHowManyDigitsAreSureOfAnIllConditionedSystem) {
    const Tape tape = TapeOf({"löse((1 + 1e-15)·m + n = 1; m + n = 2)"});
    const TapeLine& line = tape.Lines().back();
    // The warning accompanies the result and does not replace it: the line stays valid.
    EXPECT_EQ(line.State, LineState::Valid);
    EXPECT_EQ(line.Warning, "Schlecht konditioniert: nur 3 Stellen sind sicher");
    const Tape fine = TapeOf({"löse((1 + 1e-3)·m + n = 1; m + n = 2)"});
    EXPECT_TRUE(fine.Lines().back().Warning.empty());
    // Searching backwards from position 0 can match only at the start, so this fixes the label and
    // leaves the size of the residual open.
    EXPECT_EQ(fine.Lines().back().ResidualText.rfind("Größter Rest beim Einsetzen: ", 0), 0U);
}

TEST(Solve, LaterLinesUseTheUnknownsAndFollowAnEdit) {
    std::vector<std::string> inputs = kMesh;
    inputs.push_back("I1 - I2");
    Tape tape = TapeOf(inputs);
    // A copy, because the replacement below changes the text of this line.
    const std::string before = tape.Lines()[5].ComponentText;
    EXPECT_EQ(before, "3,323417 +j 10,067998");
    // Index 2 is Z3. Its new value has to pass through the solve line at index 4 to reach I1 - I2
    // at index 5.
    EXPECT_FALSE(tape.Replace(2, "Z3 = 8 + j3"));
    // A tape typed with the new value from the start serves as the reference, so no expected
    // numbers are needed after the edit.
    const Tape fresh =
        TapeOf({"Z1 = 10 + j5", "Z2 = -j8", "Z3 = 8 + j3", "U = 230∠0", kMesh[4], "I1 - I2"});
    EXPECT_EQ(Solutions(tape.Lines()[4]), Solutions(fresh.Lines()[4]));
    EXPECT_EQ(tape.Lines()[5].ComponentText, fresh.Lines()[5].ComponentText);
    EXPECT_NE(tape.Lines()[5].ComponentText, before);
    ASSERT_TRUE(tape.Undo());
    EXPECT_EQ(tape.Lines()[5].ComponentText, before);
}

TEST(Solve, AnUnknownIsANameLikeAnyOther) {
    Tape tape = TapeOf(kMesh);
    const std::optional<InputRefusal> taken = tape.Append("I1 = 2");
    ASSERT_TRUE(taken);
    EXPECT_EQ(ShownText(*taken), "Der Name 'I1' ist schon in Zeile 5 vergeben (Spalte 1)");
    // Defined further down, a name is no unknown of the line above.
    Tape later = TapeOf({"a = 1", "b = a"});
    const std::optional<InputRefusal> refusal = later.Replace(0, "löse(2·b = 4)");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(ShownText(*refusal), "'b' wird erst in Zeile 2 festgelegt (Spalte 8)");
}

// A later line naming it again takes the name once its first line is replaced: no unknown.
TEST(Solve, ReplacingTheLineOfANameDefinedAgainBelowRefusesTheInput) {
    Tape tape;
    // Load keeps the second "I = 5" although the name is already taken, which gives the tape this
    // test needs.
    tape.Load({"I = 2", "x = 3", "I = 5"});
    const std::optional<InputRefusal> refusal = tape.Replace(0, "löse(2·I = 4)");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(ShownText(*refusal), "'I' wird erst in Zeile 3 festgelegt (Spalte 8)");
    EXPECT_EQ(tape.Lines()[0].Input, "I = 2");
    // Without the later line the name is the solve line's unknown.
    ASSERT_FALSE(tape.Replace(2, "x + 1"));
    // Accepted now, since replacing the last line removed the other definition of I.
    ASSERT_FALSE(tape.Replace(0, "löse(2·I = 4)"));
    EXPECT_EQ(Solutions(tape.Lines()[0]), "I = 2,0 +j 0,0; ");
}

TEST(Solve, TheKeptTapeBringsSolveLinesBack) {
    const Tape tape = TapeOf(kMesh);
    const SavedTapeReading reading = ReadSavedTape(WriteSavedTape(tape));
    ASSERT_TRUE(reading.Problem.empty()) << reading.Problem;
    EXPECT_EQ(reading.Inputs, kMesh);
    Tape loaded;
    loaded.Load(reading.Inputs);
    // The reading returns inputs alone, so equal solutions here come from solving again after the
    // load.
    EXPECT_EQ(Solutions(loaded.Lines().back()), Solutions(tape.Lines().back()));
}

// Seeded random systems of 2 to 12 unknowns, solved by mpmath at 60 digits
// (solve/make_random_systems.py): each unknown within the bound the condition number gives.
TEST(Solve, AgreesWithAnIndependentSolveWithinTheConditionBound) {
    std::ifstream file(PHASOMAT_RANDOM_SYSTEMS);
    ASSERT_TRUE(file) << PHASOMAT_RANDOM_SYSTEMS;
    std::string text;
    Tape tape;
    int systems = 0;
    std::vector<std::pair<std::string, ExactComplex>> expected;
    for (std::string row; std::getline(file, row);) {
        if (row.empty() || row.starts_with('#'))
            continue;
        // A row "= name re im" holds one expected unknown. These rows must come before the "% "
        // row of their system, which compares and then clears them.
        if (row.starts_with("= ")) {
            std::istringstream parts(row.substr(2));
            std::string name, re, im;
            parts >> name >> re >> im;
            // The components are handed over as text, so no double rounds them on the way.
            expected.emplace_back(name, ExactComplex::FromComponents(re.c_str(), im.c_str()));
            continue;
        }
        if (!row.starts_with("% ")) {
            ASSERT_FALSE(tape.Append(row)) << row;
            continue;
        }
        // The "% " row closes a system and gives its condition number. The solve line must be the
        // last one on the tape by then.
        const double condition = std::stod(row.substr(2));
        const TapeLine& line = tape.Lines().back();
        ASSERT_EQ(line.State, LineState::Valid) << line.Message;
        ASSERT_EQ(line.Solved.size(), expected.size());
        const double n = static_cast<double>(expected.size());
        double largest = 0;
        for (const auto& [name, value] : expected)
            largest = std::max(largest, value.Betrag().Approximately());
        // The bound is absolute and scaled by the largest unknown, so a small unknown next to a
        // large one gets the same allowance. With n = 4, condition 100 and largest 1 it is 3200 *
        // 2^-64, about 1.7e-16.
        const double bound = 8 * n * condition * 0x1p-64 * largest;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const Phasor& x = line.Solved[k].Value;
            // Unknowns are paired by position, so the file must list them in the order of the
            // solve line.
            EXPECT_EQ(line.Solved[k].Name, expected[k].first);
            const ExactComplex error{ExactReal(x.Re()) - expected[k].second.Re,
                                     ExactReal(x.Im()) - expected[k].second.Im};
            EXPECT_LE(error.Betrag().Approximately(), bound)
                << expected[k].first << " of system " << systems;
        }
        expected.clear();
        // Names from one system would otherwise still be defined in the next.
        tape = Tape();
        ++systems;
    }
    // Catches a file that is cut short or whose closing rows are not recognised, which would
    // otherwise pass with few or no comparisons.
    EXPECT_EQ(systems, 33);
}

}  // namespace
}  // namespace phasomat::calc
