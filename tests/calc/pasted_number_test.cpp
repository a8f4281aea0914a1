// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/pasted_number.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/calculator_state.h"
#include "calc/memory_list.h"
#include "calc/phasor/number_style.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

constexpr PasteGroup C = PasteGroup::Component;
constexpr PasteGroup E = PasteGroup::Exponential;
// The decimal separators of a German and an English system.
constexpr std::string_view kSeparators[] = {",", "."};

// First keeps its own sign, while the sign of the second number is moved into Sign: "3.5 +j -4.25"
// gives 3.5, - and 4.25. A part that was not typed reads as 0, so "4j" gives 0, + and 4, and "5"
// gives 5, + and 0.
struct Accepted {
    std::string_view Text;
    PasteGroup Group;
    std::string_view First, Sign, Second;
};

// Read alike on both systems: the numbers keep their characters, the sign moves.
constexpr Accepted kAccepted[] = {
    {"3,5 +j 4,25", C, "3,5", "+", "4,25"},
    {"3.5 +j -4.25", C, "3.5", "-", "4.25"},
    {"3 + j4", C, "3", "+", "4"},
    {"3+j4", C, "3", "+", "4"},
    {"3 - j 4", C, "3", "-", "4"},
    {"3+4j", C, "3", "+", "4"},
    {"3+4i", C, "3", "+", "4"},
    {"-3-4,5e-3j", C, "-3", "-", "4,5e-3"},
    {"+3 + -4j", C, "+3", "-", "4"},
    {"(3+4j)", C, "3", "+", "4"},
    {"(-0-4j)", C, "-0", "-", "4"},
    {"(3.+4.j)", C, "3.", "+", "4."},
    {"4j", C, "0", "+", "4"},
    {"-4,5j", C, "0", "-", "4,5"},
    {"j4", C, "0", "+", "4"},
    {"-j 4", C, "0", "-", "4"},
    {"5", C, "5", "+", "0"},
    {"-1E+2", C, "-1E+2", "+", "0"},
    {"1,5E20 +j -2,5E30", C, "1,5E20", "-", "2,5E30"},
    {"  3+4j\n", C, "3", "+", "4"},
    {"\t5∠30°\r\n", E, "5", "+", "30"},
    {"5 *e^j 30", E, "5", "+", "30"},
    {"5,0 *e^j -30,0", E, "5,0", "-", "30,0"},
    {"12,346E+03 *e^j -1,0000E-03", E, "12,346E+03", "-", "1,0000E-03"},
    {"5∠30", E, "5", "+", "30"},
    {"5∠30°", E, "5", "+", "30"},
    {"5 ∠ -30°", E, "5", "-", "30"},
    {"5 e^(j30°)", E, "5", "+", "30"},
    {"5e^(-j 30,5°)", E, "5", "-", "30,5"},
    {"5·e^(j30°)", E, "5", "+", "30"},
    {"Z= 3,0 +j -4,0 = 5,0 *e^j -53,130102", C, "3,0", "-", "4,0"},
    {"Z= 3,0 +j 4,0 = 5,0 *e^j 53,130102   //...Netz (L1) = 5∠53°", C, "3,0", "+", "4,0"},
};

// Runs each row with either system separator, and the outcome must not depend on it: 12,346E+03
// has three digits after the comma, but its exponent rules out a thousands separator.
TEST(PastedNumber, ReadsEveryFormOnBothSystems) {
    for (const std::string_view separator : kSeparators) {
        for (const Accepted& row : kAccepted) {
            SCOPED_TRACE(std::string(row.Text) + " with separator " + std::string(separator));
            const PasteReading reading = ReadPastedNumber(row.Text, separator);
            // Stops the test here because the lines below dereference Number, which is empty for a
            // refusal.
            ASSERT_TRUE(reading.Number) << reading.Message;
            EXPECT_EQ(reading.Number->Group, row.Group);
            EXPECT_EQ(reading.Number->First, row.First);
            EXPECT_EQ(reading.Number->Sign, row.Sign);
            EXPECT_EQ(reading.Number->Second, row.Second);
        }
    }
}

struct Refused {
    std::string_view Text;
    std::string_view Message;  // a part of it
};

// The quotation in a message is checked along with the reason; only the abc row also covers the
// examples that follow. 1E4933 has the form of a number but exceeds Extended's maximum of about
// 1.19E4932, so it gets the message on the range and not the one on the form.
constexpr Refused kRefused[] = {
    {"", "Die Zwischenablage enthält keinen Text"},
    {" \t\r\n", "Die Zwischenablage enthält keinen Text"},
    {"abc", "„abc“ ist keine Zahl, die eingefügt werden kann. Lesbar sind etwa 3+4j"},
    {"Fehler!", "„Fehler!“ ist keine Zahl"},
    {"3+4", "„3+4“ ist keine Zahl"},
    {"3 4", "„3 4“ ist keine Zahl"},
    {"3+4k", "„3+4k“ ist keine Zahl"},
    {"3j+4", "„3j+4“ ist keine Zahl"},
    {"3+j", "„3+j“ ist keine Zahl"},
    {"j", "„j“ ist keine Zahl"},
    {"E5", "„E5“ ist keine Zahl"},  // StrToZahl's 0, but no digit was pasted
    {".", "„.“ ist keine Zahl"},
    {"- 3", "„- 3“ ist keine Zahl"},
    {"1.000.000", "„1.000.000“ ist keine Zahl"},
    {"1,000.5", "„1,000.5“ ist keine Zahl"},
    {"1.000,5", "„1.000,5“ ist keine Zahl"},
    {"1 000", "„1 000“ ist keine Zahl"},
    {"5∠", "„5∠“ ist keine Zahl"},
    {"5∠30°°", "„5∠30°°“ ist keine Zahl"},
    {"5 e^(j30)", "„5 e^(j30)“ ist keine Zahl"},  // radians, perhaps
    {"5 e^(j30°", "„5 e^(j30°“ ist keine Zahl"},
    {"Z= 3,0 +j 4,0", "„Z= 3,0 +j 4,0“ ist keine Zahl"},
    {"3\n4", "„3 4“ ist keine Zahl"},  // a message on one line
    {"1e5000", "„1e5000“ liegt außerhalb des Zahlenbereichs"},
    {"3 +j 1E4933", "„3 +j 1E4933“ liegt außerhalb des Zahlenbereichs"},
};

TEST(PastedNumber, RefusesAnythingElseNamingTheText) {
    for (const std::string_view separator : kSeparators) {
        for (const Refused& row : kRefused) {
            SCOPED_TRACE(std::string(row.Text) + " with separator " + std::string(separator));
            const PasteReading reading = ReadPastedNumber(row.Text, separator);
            EXPECT_FALSE(reading.Number);
            // Searches for the part at any place in the message, so the rest of the wording may
            // change without breaking a row.
            EXPECT_NE(reading.Message.find(row.Message), std::string::npos) << reading.Message;
        }
    }
}

// One group of three digits after the separator the system does not use: a thousands
// separator to one reader, a decimal point to another.
TEST(PastedNumber, RefusesWhatMayBeAThousandsSeparator) {
    struct Row {
        std::string_view Text, Separator;
        bool Refused;
    };
    // The separator decides: "1.000" is refused with a comma as decimal separator and read with a
    // point. Of the other texts that pass with a comma, 1234.567 has too many digits before the
    // point for a thousands group, 0.125 begins with 0, 1.0000 has four digits after the point,
    // and 1.000e3 carries an exponent. The second number is examined like the first, as in
    // 3+1.000j.
    constexpr Row kRows[] = {
        {"1.000", ",", true},     {"1.000", ".", false},   {"1,000", ".", true},
        {"1,000", ",", false},    {"-999.999", ",", true}, {"3+1.000j", ",", true},
        {"5∠12,500°", ".", true}, {"0.125", ",", false},   {"1234.567", ",", false},
        {"1.5", ",", false},      {"12,5", ".", false},    {"1.0000", ",", false},
        {"1.000e3", ",", false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.Text) + " with separator " + std::string(row.Separator));
        const PasteReading reading = ReadPastedNumber(row.Text, row.Separator);
        EXPECT_EQ(!reading.Number, row.Refused);
        if (row.Refused) {
            EXPECT_NE(reading.Message.find("ist mehrdeutig"), std::string::npos);
            EXPECT_NE(reading.Message.find("Das Dezimaltrennzeichen ist hier „" +
                                           std::string(row.Separator) + "“"),
                      std::string::npos);
        }
    }
}

TEST(PastedNumber, TakesTwoHundredCharactersAndQuotesForty) {
    // A 1 and 199 zeros are exactly 200 characters, and 1E199 is well within the range of
    // Extended, so nothing but the length is tested.
    const std::string longest = "1" + std::string(199, '0');
    EXPECT_TRUE(ReadPastedNumber(longest, ",").Number);

    // The blanks count towards the length, 204 characters in all, yet the quotation starts with
    // the first digit: the limit is applied to the untrimmed text, the quotation made from the
    // trimmed one.
    const std::string tooLong = "  " + longest + "  ";
    const PasteReading refused = ReadPastedNumber(tooLong, ",");
    EXPECT_FALSE(refused.Number);
    EXPECT_EQ(refused.Message, "„" + longest.substr(0, 40) +
                                   "…“ ist mit mehr als 200 Zeichen zu lang für eine Zahl");

    // Characters, not bytes: forty angles are quoted whole.
    std::string angles;
    // One angle more than is quoted, so the text is cut. Each takes three bytes in UTF-8, so forty
    // need 120, and a cut at 40 bytes would split the fourteenth.
    for (int i = 0; i < 41; ++i)
        angles += "∠";
    const PasteReading quoted = ReadPastedNumber(angles, ",");
    EXPECT_EQ(quoted.Message.substr(0, quoted.Message.find("…“")),
              "„" + angles.substr(0, 40 * std::string_view("∠").size()));
}

// Copying any number the window shows and pasting it gives back the value it showed.
TEST(PastedNumber, ReadsBackEveryTextTheProgramWrites) {
    // Covers zero, both signs, large and small exponents, and 999.996, which becomes 1000.0 when
    // rounded to five significant digits.
    const Extended values[] = {0,          1,        -250,       12345.678_x,
                               -0.00123_x, 1.5e20_x, -2.5e-30_x, 999.996_x};
    const auto valueOf = [](std::string_view text) {
        Extended value = 0;
        EXPECT_TRUE(StrToZahl(text, value)) << text;
        return value;
    };
    // Puts the moved sign back on the second number, so that it can be compared with the signed
    // value the program wrote.
    const auto signedValueOf = [&](const PastedNumber& number) {
        const Extended magnitude = valueOf(number.Second);
        return number.Sign == "-" ? -magnitude : magnitude;
    };
    for (const std::string_view separator : kSeparators) {
        for (std::int32_t mode = 0; mode < 3; ++mode) {
            CalculatorState state;
            InitialiseOnWindowCreation(state);
            state.DecimalSeparator = separator;
            state.DisplayMode = mode;
            for (const Extended a : values) {
                for (const Extended b : values) {
                    const std::string component = ComponentText(StyleOf(state), a, b);
                    const std::string exponential = ExponentialText(StyleOf(state), a, b);
                    // The line shows a and b as components but -a and -b as magnitude and angle,
                    // so for nonzero values a reader that took the exponential part would be
                    // caught.
                    const std::string memoryLine = MemoryLineText(state, {a, b, -a, -b});
                    for (const auto& [text, group] :
                         {std::pair{component, C}, std::pair{exponential, E},
                          std::pair{memoryLine, C}}) {
                        SCOPED_TRACE(text);
                        const PasteReading reading = ReadPastedNumber(text, separator);
                        ASSERT_TRUE(reading.Number) << reading.Message;
                        EXPECT_EQ(reading.Number->Group, group);
                        // Compares with the value of the text shown, not with a itself, since the
                        // display rounds: 12345.678 may be written as 12,346E+03 and then comes
                        // back as 12346.
                        EXPECT_EQ(valueOf(reading.Number->First),
                                  valueOf(NumberText(StyleOf(state), a)));
                        EXPECT_EQ(signedValueOf(*reading.Number),
                                  valueOf(NumberText(StyleOf(state), b)));
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace phasomat::calc
