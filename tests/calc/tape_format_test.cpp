// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/expression/tape_format.h"

namespace phasomat::calc {
namespace {

// Checks the JSON text a tape is saved as, the reasons for refusing a damaged or oversized one,
// and the plain text listing of a tape. WriteSavedTape and ReadSavedTape are used as a pair: the
// reading yields either the inputs or a problem, and Load works the results out again from the
// inputs. Limits are probed with texts built at the bound or one step beyond it.
TEST(SavedTape, InputsAndNamesComeBackAndResultsAreRecalculated) {
    Tape tape;
    // The last line does not read; it is kept, and its quotes, backslash and tab escaped.
    tape.Load({"U = 230∠0", "Z = 50 + (j31,4 ∥ -j100)", "I = U / Z", "1/0", "\"Zitat\" \\ Tab\t"});
    const std::string saved = WriteSavedTape(tape);
    // Fixes the start of the file to the byte: version first, then the lines, each entry with its
    // input before its name.
    EXPECT_TRUE(
        saved.starts_with("{\n  \"version\": 1,\n  \"zeilen\": [\n    {\n"
                          "      \"eingabe\": \"U = 230∠0\",\n      \"name\": \"U\"\n"))
        << saved;

    const SavedTapeReading reading = ReadSavedTape(saved);
    ASSERT_EQ(reading.Problem, "");
    EXPECT_EQ(reading.Inputs, tape.Inputs());
    Tape loaded;
    loaded.Load(reading.Inputs);
    ASSERT_EQ(loaded.Lines().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(loaded.Lines()[i].ComponentText, tape.Lines()[i].ComponentText);
        // The division by zero and the quoted text give no value, so the message is compared as
        // well as the result.
        EXPECT_EQ(loaded.Lines()[i].Message, tape.Lines()[i].Message);
        EXPECT_EQ(loaded.Lines()[i].Name, tape.Lines()[i].Name);
    }
}

// One bad entry rejects the file: in the case with "U = 1" saved under the name I, the sound first
// line is dropped too and Inputs stays empty.
TEST(SavedTape, ABrokenFileIsRefusedAsAWholeWithItsReason) {
    // One byte above the limit, the shortest input that must be refused for its length.
    const std::string tooLong(kMaxSavedInputBytes + 1, '1');
    std::string tooMany = R"({"version": 1, "zeilen": [)";
    // Running up to and including the limit makes one entry more than a tape may have.
    for (std::size_t i = 0; i <= kMaxTapeLines; ++i)
        tooMany += std::string(i ? "," : "") + R"({"eingabe": "1", "name": ""})";
    tooMany += "]}";
    const struct {
        std::string Text;
        const char* Problem;
    } cases[] = {
        {"", "die Datei ist leer"},
        {R"({"version": 1, "zeilen": [)", "die Datei ist abgeschnitten"},
        {"Rechenstreifen", "die Datei ist kein JSON"},
        {"[1, 2]", "die Datei ist kein Rechenstreifen"},
        {R"({"zeilen": []})", "die Datei: „version“ fehlt"},
        {R"({"version": "1", "zeilen": []})", "die Formatversion ist keine ganze Zahl"},
        {R"({"version": 2, "zeilen": []})", "die Formatversion 2 ist neuer als dieses Programm"},
        {R"({"version": 0, "zeilen": []})", "die Formatversion 0 ist unbekannt"},
        {R"({"version": 1})", "die Datei: „zeilen“ fehlt"},
        {R"({"version": 1, "zeilen": {}})", "„zeilen“ ist keine Liste"},
        {R"({"version": 1, "zeilen": [7]})", "Zeile 1 ist kein Eintrag"},
        {R"({"version": 1, "zeilen": [{"name": ""}]})", "Zeile 1: „eingabe“ fehlt"},
        {R"({"version": 1, "zeilen": [{"eingabe": 1, "name": ""}]})",
         "Zeile 1: „eingabe“ ist kein Text"},
        {R"({"version": 1, "zeilen": [{"eingabe": "1"}]})", "Zeile 1: „name“ fehlt"},
        {R"({"version": 1, "zeilen": [{"eingabe": ")" + tooLong + R"(", "name": ""}]})",
         "Zeile 1: „eingabe“ ist zu lang"},
        {R"({"version": 1, "zeilen": [{"eingabe": "1", "name": ""},)"
         R"({"eingabe": "U = 1", "name": "I"}]})",
         "Zeile 2: Name und Eingabe passen nicht zusammen"},
        {tooMany, "mehr als 10000 Zeilen"},
    };
    for (const auto& broken : cases) {
        // Cut to 80 bytes, because the cases built above would flood a failure report.
        SCOPED_TRACE(broken.Text.substr(0, 80));
        const SavedTapeReading reading = ReadSavedTape(broken.Text);
        EXPECT_EQ(reading.Problem, broken.Problem);
        EXPECT_TRUE(reading.Inputs.empty());
    }
}

// The longest tape the window can make fits its bound: every line of control characters,
// each written as \u00XX.
TEST(SavedTape, TheLongestTapeIsWithinTheSizeBound) {
    Tape tape;
    // Load is used because it keeps lines that do not read, as control characters do not.
    tape.Load(std::vector<std::string>(kMaxTapeLines, std::string(kMaxLineCharacters + 1, '\x01')));
    const std::string saved = WriteSavedTape(tape);
    EXPECT_LE(saved.size(), kMaxSavedTapeBytes);
    // The longest tape must also pass the reader's own limits on length, depth and number of
    // values, or a saved tape could not be opened again.
    EXPECT_EQ(ReadSavedTape(saved).Problem, "");
}

// Beyond its size a file is not parsed (else this one would be too deeply nested); within it,
// parsing stops at the first value too deep or too many.
TEST(SavedTape, AFileBeyondTheBoundsIsRefusedBeforeItCostsMemory) {
    // Builds a flat array of kMaxSavedTapeValues + 1 zeros, so that the number of values is
    // exceeded and not the nesting depth.
    std::string manyValues = "[";
    for (std::size_t i = 0; i < kMaxSavedTapeValues; ++i)
        manyValues += "0,";
    manyValues += "0]";
    // The first two texts differ by a single bracket: one byte over the bound gives the size
    // message, exactly at the bound the text is parsed and fails on its depth.
    const struct {
        std::string Text;
        const char* Problem;
    } cases[] = {
        {std::string(kMaxSavedTapeBytes + 1, '['), "die Datei ist zu groß"},
        {std::string(kMaxSavedTapeBytes, '['), "die Datei ist zu tief verschachtelt"},
        {R"({"version": 1, "zeilen": [{"eingabe": [[[[[[1]]]]]], "name": ""}]})",
         "die Datei ist zu tief verschachtelt"},
        {manyValues, "die Datei enthält zu viele Werte"},
    };
    for (const auto& bounded : cases) {
        SCOPED_TRACE(bounded.Text.substr(0, 80));
        const SavedTapeReading reading = ReadSavedTape(bounded.Text);
        EXPECT_EQ(reading.Problem, bounded.Problem);
        EXPECT_TRUE(reading.Inputs.empty());
    }
}

// A value is listed as input, echo, components and exponential form: 3+4j has magnitude 5 and
// angle 53,130102. A division by zero keeps its echo and shows "Fehler!" for both forms.
TEST(TapeText, EachLineShowsInputEchoAndBothResultFormsOrItsMessage) {
    Tape tape;
    tape.Append("U = 3+4j");
    tape.Append("U/0");
    // Replaces the two lines appended before, so the listing starts again at 1. The unfinished "2
    // *" is kept and listed with its message alone; its column 4 lies just past the three
    // characters typed.
    tape.Load({"U = 3+4j", "U/0", "2 *"});
    EXPECT_EQ(TapeAsText(tape),
              "1: U = 3+4j\n"
              "   U = 3 + 4j\n"
              "   = 3,0 +j 4,0\n"
              "   = 5,0 *e^j 53,130102\n"
              "2: U/0\n"
              "   U / 0\n"
              "   = Fehler!\n"
              "   = Fehler!\n"
              "3: 2 *\n"
              "   Am Zeilenende fehlt ein Wert (Spalte 4)\n");
}

}  // namespace
}  // namespace phasomat::calc
