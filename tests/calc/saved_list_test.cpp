// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/saved_list_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/memory_list.h"
#include "core/extended_bits.h"

namespace phasomat::calc {
namespace {

using Limits = std::numeric_limits<Extended>;

// Compares bit patterns because == would accept 0 for -0.0. The line's text goes with each failed
// value to identify the record in a full list.
void ExpectSameBits(const MemoryRecord& read, const MemoryRecord& written) {
    EXPECT_EQ(read.Text, written.Text);
    EXPECT_EQ(read.Label, written.Label);
    EXPECT_EQ(BitsOf(read.Value.Re()), BitsOf(written.Value.Re())) << written.Text;
    EXPECT_EQ(BitsOf(read.Value.Im()), BitsOf(written.Value.Im())) << written.Text;
    EXPECT_EQ(BitsOf(read.Value.Betrag()), BitsOf(written.Value.Betrag())) << written.Text;
    EXPECT_EQ(BitsOf(read.Value.Phi()), BitsOf(written.Value.Phi())) << written.Text;
}

// A full list: the edges of the format, random patterns, and texts that JSON must escape or
// that reach the length limits.
std::vector<MemoryRecord> FullList() {
    // Takes in both zeros, the largest value, the smallest denormal and the smallest normal one,
    // and a third, whose binary digits never end. 31.62... and 71.565... are the magnitude and
    // angle of 10 + j30.
    const Extended edges[] = {0,
                              -0.0_x,
                              Limits::max(),
                              -Limits::denorm_min(),
                              Limits::min(),
                              checked::Div(1, 3),
                              31.6227766016837933199889_x,
                              71.565051177077989351_x};
    // Seven labels against eight edges: with no common factor, the two cycles meet in each pairing
    // within 56 lines. One label contains the line's own marker. The last one is given its length,
    // since a plain literal would end at the leading zero byte and leave an empty text.
    const std::string labels[] = {
        "",
        "Z1  Motor1",
        "a   //...b",
        " ",
        "Anführungszeichen \" und \\ und ; und , und \t",
        "Zeilen\r\numbruch",
        std::string("\0nul", 4),
    };
    const std::string longest = std::string(kMaxLabelBytes / 3, 'x') +
                                std::string(kMaxLabelBytes / 3, '\x01') +
                                std::string(kMaxLabelBytes / 3, '"');
    // The fixed seed makes the patterns the same in each run, so a failing record can be found
    // again.
    std::mt19937_64 random(101);
    const auto randomValue = [&random] {
        // The remainder stays below 0x7fff, the exponent of infinities and NaNs, so each pattern
        // is a finite number.
        const auto exponent = static_cast<std::uint16_t>(random() % 0x7fff);
        // The 80-bit format stores the leading bit openly: it has to be clear for exponent 0,
        // hence the shift, and set for any other, hence the OR. The result of FromBits is
        // dereferenced, so the pattern has to be one it accepts.
        const std::uint64_t significand =
            exponent == 0 ? random() >> 1 : random() | std::uint64_t{1} << 63;
        return *FromBits(
            {static_cast<std::uint16_t>(exponent | (random() % 2) << 15), significand});
    };
    std::vector<MemoryRecord> lines;
    for (int i = 0; i < MemoryList::kMaxLines; ++i) {
        const Extended edge = edges[i % std::size(edges)];
        const std::string text = "Z= " + std::to_string(i) + " +j 1,0 = 2,0 *e^j -3,0";
        // Odd lines get a random magnitude, even ones the negated edge, which also brings in the
        // negative counterparts of the largest and smallest values.
        lines.push_back(
            RecordOfLine(LabelledLine(text, labels[i % std::size(labels)]),
                         {edge, randomValue(), i % 2 ? randomValue() : -edge, randomValue()}));
    }
    return lines;
}

TEST(SavedList, FullListComesBackExactly) {
    const std::vector<MemoryRecord> written = FullList();

    const SavedListReading reading = ReadSavedList(WriteSavedList(written));

    // A refusal leaves no lines, so the problem and then the count are asserted before the loop
    // indexes reading.Lines.
    ASSERT_EQ(reading.Problem, "");
    ASSERT_EQ(reading.Lines.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        ExpectSameBits(reading.Lines[i], written[i]);
    }
    EXPECT_TRUE(ReadSavedList(WriteSavedList({})).Lines.empty());
}

TEST(SavedList, WritesVersionFirstAndEachValueAsBitsWithItsDecimal) {
    // 10 is 1.25 * 2^3: the exponent 3 is added to 3fff, giving 4002, and 1.25 is a followed by
    // zeros. -2.5 is 1.25 * 2^1, thus 4000 with the sign bit, c000. Magnitude and angle are 0 and
    // -0.0, unlike the text, which shows that the values are written from the record and not read
    // out of the line.
    const std::string text = WriteSavedList({RecordOfLine(
        "Z= 10,0 +j -2,5 = 10,307764 *e^j -14,036243   //...Z1  Motor1", {10, -2.5_x, 0, -0.0_x})});
    // The whole text is compared, so the order of the keys, the indentation and the final line
    // break are fixed as well.
    EXPECT_EQ(text, R"({
  "version": 1,
  "zeilen": [
    {
      "zeile": "Z= 10,0 +j -2,5 = 10,307764 *e^j -14,036243   //...Z1  Motor1",
      "merker": "Z1  Motor1",
      "re": {
        "bits": "4002:a000000000000000",
        "dezimal": "1.00000000000000000000E+01"
      },
      "im": {
        "bits": "c000:a000000000000000",
        "dezimal": "-2.50000000000000000000E+00"
      },
      "betrag": {
        "bits": "0000:0000000000000000",
        "dezimal": "0.00000000000000000000E+00"
      },
      "phi": {
        "bits": "8000:0000000000000000",
        "dezimal": "-0.00000000000000000000E+00"
      }
    }
  ]
}
)");
}

// Bad files are built from these pieces, each row breaking one thing.
const std::string kOne =
    R"({"bits":"3fff:8000000000000000","dezimal":"1.00000000000000000000E+00"})";
// Its decimal is a bare 0, so the reader has to accept shorter decimals than the writer produces.
const std::string kZero = R"({"bits":"0000:0000000000000000","dezimal":"0"})";

// The arguments are raw JSON with their own quotation marks, so a row can also supply a wrong
// type: Line("3") makes the text a number. Without arguments the result is a valid entry; im and
// betrag stay at 0 and 1.
std::string Line(const std::string& zeile = R"("Z= 1,0 +j 0,0 = 1,0 *e^j 0,0")",
                 const std::string& merker = R"("")", const std::string& re = kOne,
                 const std::string& phi = kZero) {
    return R"({"zeile":)" + zeile + R"(,"merker":)" + merker + R"(,"re":)" + re + R"(,"im":)" +
           kZero + R"(,"betrag":)" + kOne + R"(,"phi":)" + phi + "}";
}

std::string List(const std::string& version, const std::string& lines) {
    return R"({"version":)" + version + R"(,"zeilen":)" + lines + "}";
}

std::string Lines(int count) {
    std::string lines = "[";
    for (int i = 0; i < count; ++i)
        lines += (i ? "," : "") + Line();
    return lines + "]";
}

std::string Quoted(std::size_t bytes) {
    return '"' + std::string(bytes, 'x') + '"';
}

std::string Bits(const std::string& bits, const std::string& decimal = "0") {
    return R"({"bits":")" + bits + R"(","dezimal":")" + decimal + R"("})";
}

// The rows below break one thing each in a file that is good as it stands.
TEST(SavedList, PiecesOfTheBadFilesMakeAGoodOne) {
    // 101 is the largest count accepted, the counterpart to the refused 102 lines below.
    const SavedListReading full = ReadSavedList(List("1", Lines(101)));
    ASSERT_EQ(full.Problem, "");
    ASSERT_EQ(full.Lines.size(), 101u);
    EXPECT_EQ(full.Lines[100].Value.Betrag(), 1);

    const std::string longest(kMaxLabelBytes, 'x');
    // The label is exactly at its limit and stands both after the marker in the text and in
    // merker, since the two have to match.
    const SavedListReading limits = ReadSavedList(
        List("1", "[" + Line("\"Z   //..." + longest + '"', '"' + longest + '"') + "]"));
    ASSERT_EQ(limits.Problem, "");
    EXPECT_EQ(limits.Lines.at(0).Label, longest);
}

// A marker with no label after it is no label, and the line is written back as it was read.
TEST(SavedList, MarkerWithoutALabelStaysInItsLine) {
    const SavedListReading reading = ReadSavedList(List("1", "[" + Line(R"("Z   //...")") + "]"));
    ASSERT_EQ(reading.Problem, "");
    EXPECT_EQ(reading.Lines.at(0).Label, "");
    const std::string written = WriteSavedList(reading.Lines);
    EXPECT_NE(written.find(R"("zeile": "Z   //...",)"), std::string::npos) << written;
    EXPECT_EQ(ShownLine(ReadSavedList(written).Lines.at(0)), "Z   //...");
}

TEST(SavedList, RefusesBrokenFilesAsAWholeSayingWhy) {
    // Three good entries; cutting 40 bytes off the end stops inside the phi value of the last one,
    // so the JSON is incomplete and not merely wrong.
    const std::string good = List("1", Lines(3));
    const std::string longLabel = Quoted(kMaxLabelBytes + 1);
    // Each problem is the complete text. Entries count from 1, so a bad second one is reported as
    // Zeile 2. The huge version is 2^64 - 1, which would turn into -1 if read as signed. The 65
    // zeros of the long decimal agree with the zero bits, so nothing but their length is refused.
    // The infinity stands in phi to show that the message names the right value.
    const struct {
        const char* name;
        std::string text;
        std::string problem;
    } rows[] = {
        {"empty", "", "die Datei ist leer"},
        {"truncated", good.substr(0, good.size() - 40), "die Datei ist abgeschnitten"},
        {"not JSON", "Z= 1,0 +j 0,0 = 1,0 *e^j 0,0", "die Datei ist kein JSON"},
        {"trailing text", good + "x", "die Datei ist kein JSON"},
        {"number beyond any range", List("1e999", "[]"), "die Datei ist kein JSON"},
        {"bad UTF-8", List("1", "[" + Line("\"Z\xff\"") + "]"), "die Datei ist kein JSON"},
        {"an array", "[" + Line() + "]", "die Datei ist keine Speicherliste"},
        {"no version", R"({"zeilen":[]})", "die Datei: „version“ fehlt"},
        {"version as text", List("\"1\"", "[]"), "die Formatversion ist keine ganze Zahl"},
        {"fractional version", List("1.5", "[]"), "die Formatversion ist keine ganze Zahl"},
        {"future version", List("2", "[]"), "die Formatversion 2 ist neuer als dieses Programm"},
        {"huge version", List("18446744073709551615", "[]"),
         "die Formatversion 18446744073709551615 ist neuer als dieses Programm"},
        {"version 0", List("0", "[]"), "die Formatversion 0 ist unbekannt"},
        {"negative version", List("-1", "[]"), "die Formatversion -1 ist unbekannt"},
        {"no lines", R"({"version":1})", "die Datei: „zeilen“ fehlt"},
        {"lines not a list", List("1", "{}"), "„zeilen“ ist keine Liste"},
        {"102 lines", List("1", Lines(102)), "mehr als 101 Zeilen"},
        {"line not an object", List("1", "[" + Line() + ",7]"), "Zeile 2 ist kein Eintrag"},
        {"no text", List("1", R"([{"merker":""}])"), "Zeile 1: „zeile“ fehlt"},
        {"text a number", List("1", "[" + Line("3") + "]"), "Zeile 1: „zeile“ ist kein Text"},
        {"text too long", List("1", "[" + Line(Quoted(kMaxLineBytes + 1)) + "]"),
         "Zeile 1: „zeile“ ist zu lang"},
        {"label too long", List("1", "[" + Line(R"("Z")", longLabel) + "]"),
         "Zeile 1: „merker“ ist zu lang"},
        {"label not the text's", List("1", "[" + Line(R"("Z   //...a")", R"("b")") + "]"),
         "Zeile 1: Merker und Zeile passen nicht zusammen"},
        {"value missing", List("1", R"([{"zeile":"Z","merker":""}])"), "Zeile 1: „re“ fehlt"},
        {"value a plain number", List("1", "[" + Line(R"("Z")", R"("")", "10") + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"bits not hexadecimal",
         List("1", "[" + Line(R"("Z")", R"("")", Bits("zzzz:0000000000000000")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"bits signed",
         List("1", "[" + Line(R"("Z")", R"("")", Bits("+fff:0000000000000000")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"bits short", List("1", "[" + Line(R"("Z")", R"("")", Bits("0000:000000000000000")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"bits without colon",
         List("1", "[" + Line(R"("Z")", R"("")", Bits("00000000000000000000")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"NaN", List("1", "[" + Line(R"("Z")", R"("")", Bits("7fff:c000000000000000")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"infinity",
         List("1", "[" + Line(R"("Z")", R"("")", kOne, Bits("ffff:8000000000000000")) + "]"),
         "Zeile 1: „phi“ ist keine Zahl"},
        {"decimal not a number",
         List("1", "[" + Line(R"("Z")", R"("")", Bits("0000:0000000000000000", "null")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"decimal beyond the range",
         List("1", "[" + Line(R"("Z")", R"("")", Bits("0000:0000000000000000", "1e99999")) + "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"decimal too long",
         List("1",
              "[" + Line(R"("Z")", R"("")", Bits("0000:0000000000000000", std::string(65, '0'))) +
                  "]"),
         "Zeile 1: „re“ ist keine Zahl"},
        {"decimal disagrees",
         List("1", "[" + Line(R"("Z")", R"("")", Bits("3fff:8000000000000000", "2")) + "]"),
         "Zeile 1: „re“ widerspricht seinem Dezimalwert"},
    };
    for (const auto& row : rows) {
        const SavedListReading reading = ReadSavedList(row.text);
        EXPECT_EQ(reading.Problem, row.problem) << row.name;
        // Even when a good entry precedes the bad one, as with Zeile 2, it is not handed out.
        EXPECT_TRUE(reading.Lines.empty()) << row.name;
    }
}

// Beyond its size a file is not parsed (else this one would be too deeply nested); within it,
// parsing stops at the first value too deep or too many.
TEST(SavedList, AFileBeyondTheBoundsIsRefusedBeforeItCostsMemory) {
    // The loop writes kMaxSavedListValues zeros, and the last 0 makes one more than the bound even
    // without counting the version or the list itself.
    std::string manyValues = "[";
    for (std::size_t i = 0; i < kMaxSavedListValues; ++i)
        manyValues += "0,";
    manyValues += "0]";
    // The first two rows differ by one byte: at kMaxSavedListBytes + 1 the size is refused before
    // the nesting is seen, at exactly the bound the text is parsed and found too deep. The third
    // puts the nesting inside bits, where the depth has to be reported and not the wrong type of
    // the value.
    const struct {
        const char* name;
        std::string text;
        std::string problem;
    } rows[] = {
        {"one byte too large", std::string(kMaxSavedListBytes + 1, '['), "die Datei ist zu groß"},
        {"nested at the size bound", std::string(kMaxSavedListBytes, '['),
         "die Datei ist zu tief verschachtelt"},
        {"nested in a value",
         List("1", "[" + Line(R"("Z")", R"("")", R"({"bits":[[[[[1]]]]]})") + "]"),
         "die Datei ist zu tief verschachtelt"},
        {"too many values", List("1", manyValues), "die Datei enthält zu viele Werte"},
    };
    for (const auto& row : rows) {
        const SavedListReading reading = ReadSavedList(row.text);
        EXPECT_EQ(reading.Problem, row.problem) << row.name;
        EXPECT_TRUE(reading.Lines.empty()) << row.name;
    }
}

}  // namespace
}  // namespace phasomat::calc
