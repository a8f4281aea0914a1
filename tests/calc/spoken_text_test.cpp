// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/spoken_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/extended.h"

namespace phasomat::calc {
namespace {

// Turns displayed number texts into German words for a voice and compares them with fixed
// sentences. SpokenValue is tested on single texts through a table of these pairs; SpokenTexts
// then joins the component and exponential forms of one value. The announcement tests put such
// wording into whole messages about results, operands, memory lines and pasted values.
struct Case {
    std::string text;
    std::string spoken;
};

// Every kind of text the window shows, in each display kind, and texts that are no value.
TEST(SpokenValue, SaysEveryValueTextInWords) {
    // A fraction of just ",0" is dropped, so "10,0" is said as 10, while "10,05" and "154,90" keep
    // their digits. An exponent of zero is left out as well. A text that is not quite a number,
    // such as "1,", "3E" or "4,7x", comes back unchanged, and an empty one is said as "leer".
    const Case cases[] = {
        {"14,330127 +j 32,5", "14,330127 plus j 32,5"},
        {"35,519045 *e^j 66,206023", "Betrag 35,519045, Winkel 66,206023 Grad"},
        {"10,0 +j 30,0", "10 plus j 30"},
        {"-118,30127 +j -104,903811", "minus 118,30127 minus j 104,903811"},
        {"158,113883 *e^j -138,434949", "Betrag 158,113883, Winkel minus 138,434949 Grad"},
        {"-31,6987E+00 +j 154,90E+00", "minus 31,6987 plus j 154,90"},
        {"-3,1699E+01 +j 1,5490E+02", "minus 3,1699 mal zehn hoch 1 plus j 1,5490 mal zehn hoch 2"},
        {"0,5000E-99", "0,5000 mal zehn hoch minus 99"},
        {"250,0000E+03", "250,0000 mal zehn hoch 3"},
        {"10,05", "10,05"},
        {"0,0", "0"},
        {"7", "7"},
        {"+", "plus"},
        {"-", "minus"},
        {"+-", "+-"},
        {"1,", "1,"},
        {"abc", "abc"},
        {"3E", "3E"},
        {"3E+x", "3E+x"},
        {"3,298948 \u2212j 2,071739", "3,298948 minus j 2,071739"},
        {"1,5µ", "1,5 Mikro"},
        {"-22,1n +j 1,0M", "minus 22,1 Nano plus j 1 Mega"},
        {"4,7x", "4,7x"},
        {"µ", "µ"},
        {"", "leer"},
        {"Fehler!", "Fehler: Division durch null"},
        {"Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051",
         "10 plus j 30. Betrag 31,622777, Winkel 71,565051 Grad"},
        {"Z= 10,0 +j 30,0 = 31,622777 *e^j 71,565051   //...Last",
         "10 plus j 30. Betrag 31,622777, Winkel 71,565051 Grad. Merker Last"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpokenValue(c.text), c.spoken) << c.text;
    }
}

// A tape line is said as the tape writes it, so that a voice gives the digits the eye reads.
TEST(SpokenTexts, SayTheTapesTextsOnceEach) {
    EXPECT_EQ(SpokenTexts("1,5µ \u2212j 22,1n", "1,5µ *e^j -0,000844", "; "),
              "1,5 Mikro minus j 22,1 Nano; Betrag 1,5 Mikro, Winkel minus 0,000844 Grad");
    // Both forms of a failed line are the same text, so it is said once and the separator does not
    // appear.
    EXPECT_EQ(SpokenTexts("Fehler!", "Fehler!", ", "), "Fehler: Division durch null");
}

TEST(SpokenAnnouncements, NameWhatHappenedInWords) {
    const NumberStyle normal;
    EXPECT_EQ(ResultAnnouncement(normal, {14.330127_x, 32.5_x, 35.519045_x, 66.206023_x}, false),
              "Ergebnis: 14,330127 plus j 32,5; Betrag 35,519045, Winkel 66,206023 Grad");
    // With the failure flag set, the value passed is not spoken.
    EXPECT_EQ(ResultAnnouncement(normal, {}, true), "Fehler: Division durch null");
    EXPECT_EQ(OperandAnnouncement(1, normal, {10, 30, 31.622777_x, 71.565051_x}),
              "Operand 1: 10 plus j 30; Betrag 31,622777, Winkel 71,565051 Grad");
    // A stored value goes to the end of the memory, so the single count serves as both line number
    // and total.
    EXPECT_EQ(StoredAnnouncement(3), "Im Speicher abgelegt, Zeile 3 von 3");
    // The index counts from 0 and the spoken line from 1, so index 1 of 2 is "Zeile 2 von 2".
    EXPECT_EQ(SpokenMemoryLine("Z= 7,0 +j 0,0 = 7,0 *e^j 0,0", 1, 2),
              "7 plus j 0. Betrag 7, Winkel 0 Grad. Zeile 2 von 2");
    // Whether the label was set or removed is told from the text itself: with "//...Last" at its
    // end it was set, without a label it was removed.
    EXPECT_EQ(LabelledAnnouncement("Z= 7,0 +j 0,0 = 7,0 *e^j 0,0   //...Last", 0, 2),
              "Merker gesetzt, Zeile 1 von 2: 7 plus j 0. Betrag 7, Winkel 0 Grad. Merker Last");
    EXPECT_EQ(LabelledAnnouncement("Z= 7,0 +j 0,0 = 7,0 *e^j 0,0", 0, 2),
              "Merker entfernt, Zeile 1 von 2: 7 plus j 0. Betrag 7, Winkel 0 Grad");
    EXPECT_EQ(PastedAnnouncement(true, "3,5", "-", "2"), "Eingefügt: 3,5 minus j 2");
    EXPECT_EQ(PastedAnnouncement(false, "5", "+", "30"), "Eingefügt: Betrag 5, Winkel 30 Grad");
    // In the polar form the sign belongs to the angle, so "-" and "30" become "Winkel minus 30
    // Grad".
    EXPECT_EQ(PastedAnnouncement(false, "5", "-", "30"),
              "Eingefügt: Betrag 5, Winkel minus 30 Grad");
}

}  // namespace
}  // namespace phasomat::calc
