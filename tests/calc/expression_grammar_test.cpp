// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calc/expression/tape.h"

namespace phasomat::calc {
namespace {

// The tables are written for the decimal comma; for the decimal point every "," and "." that
// touches a digit trades places, so "1.000" (refused with the comma) becomes "1,000".
std::string InLocale(std::string_view text, std::string_view separator) {
    // The copy is what changes; digits are looked up in the untouched `text`, so a swap made
    // earlier in the loop cannot influence a later decision.
    std::string out(text);
    // The tables are already in comma form, so they pass through unchanged.
    if (separator == ",")
        return out;
    // The bound check lets the caller ask about `i + 1` at the last character, where the answer is
    // simply no. Bytes of multi-byte characters such as "∠" or "µ" lie outside '0'..'9' and so do
    // not count as digits.
    const auto isDigit = [&](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A digit on one side is enough. The dots in "//...Last" have none beside them and stay as
        // they are, and the ";" between function arguments is not concerned at all.
        const bool touchesDigit = (i > 0 && isDigit(i - 1)) || isDigit(i + 1);
        // Both directions are decided in a single expression; two replacements in a row would turn
        // a comma into a point and straight back. "1,5 +j 0,0" becomes "1.5 +j 0.0", while the
        // input "1.5" becomes "1,5" and so still tests the other separator.
        if (touchesDigit && (out[i] == ',' || out[i] == '.'))
            out[i] = out[i] == ',' ? '.' : ',';
    }
    return out;
}

// One line that the tape must accept, with the three texts expected from it, all in comma form
// until the test passes them through Local.
struct Form {
    const char* Input;
    // Brackets appear where operators of different rank meet, as in "2 + (2 ∥ 2)". A run of equal
    // rank read from left to right stays bare: "8 / 2 * 4" is 16 and gets none.
    const char* Echo;
    // "Fehler!" in this field also tells the test that the line must end up Failed and red, so a
    // new failing row needs exactly this text.
    const char* Component;    // in "Normal" with "0.0#####"
    // The magnitude is not negative, so a negative real result moves its sign into the angle:
    // "-2^2" gives "4,0 *e^j 180,0". "(1∠90)^7" comes to 630 degrees, which is shown as -90.
    const char* Exponential;  // the angle in -180..180
};

// Rows run on separate tapes prepared alike, so they may use U, op1, op2, erg, M1 and M2 but
// cannot see a name assigned by another row. Two results by hand: in "2 + 2 ∥ 2" the parallel part
// comes first, 2·2/(2+2) = 1, which makes 3; in "S = U * konj(2∠-30)" the conjugate turns the
// angle to +30, so 230 times 2∠30 is 460∠30, or 398,371686 +j 230,0.
constexpr Form kForms[] = {
    // numbers, SI prefixes, the other decimal separator
    {"1e3", "1e3", "1000,0 +j 0,0", "1000,0 *e^j 0,0"},
    {"1,5E-3", "1,5E-3", "0,0015 +j 0,0", "0,0015 *e^j 0,0"},
    {"1.5", "1.5", "1,5 +j 0,0", "1,5 *e^j 0,0"},
    {"4,7k", "4,7k", "4700,0 +j 0,0", "4700,0 *e^j 0,0"},
    {"10µ", "10µ", "10,0µ +j 0,0", "10,0µ *e^j 0,0"},
    {"10u", "10u", "10,0µ +j 0,0", "10,0µ *e^j 0,0"},
    {"1m", "1m", "0,001 +j 0,0", "0,001 *e^j 0,0"},
    {"2M", "2M", "2,0M +j 0,0", "2,0M *e^j 0,0"},
    {"3G / 1T", "3G / 1T", "0,003 +j 0,0", "0,003 *e^j 0,0"},
    {"100n * 1e7", "100n * 1e7", "1,0 +j 0,0", "1,0 *e^j 0,0"},
    {"2p * 1e12", "2p * 1e12", "2,0 +j 0,0", "2,0 *e^j 0,0"},
    // the imaginary unit
    {"3+j4", "3 + j4", "3,0 +j 4,0", "5,0 *e^j 53,130102"},
    {"3+4j", "3 + 4j", "3,0 +j 4,0", "5,0 *e^j 53,130102"},
    {"3+4i", "3 + 4i", "3,0 +j 4,0", "5,0 *e^j 53,130102"},
    {"j4", "j4", "0,0 +j 4,0", "4,0 *e^j 90,0"},
    {"-j10", "-j10", "0,0 −j 10,0", "10,0 *e^j -90,0"},
    {"j(2+3)", "j * (2 + 3)", "0,0 +j 5,0", "5,0 *e^j 90,0"},
    {"i", "i", "0,0 +j 1,0", "1,0 *e^j 90,0"},
    {"j - 5", "j - 5", "-5,0 +j 1,0", "5,09902 *e^j 168,690068"},
    // polar numbers and the program's own texts
    {"230∠0", "230∠0°", "230,0 +j 0,0", "230,0 *e^j 0,0"},
    {"5∠30°", "5∠30°", "4,330127 +j 2,5", "5,0 *e^j 30,0"},
    {"5∠-30", "5∠-30°", "4,330127 −j 2,5", "5,0 *e^j -30,0"},
    {"5<30", "5∠30°", "4,330127 +j 2,5", "5,0 *e^j 30,0"},
    {"5∠0,5rad", "5∠0,5rad", "4,387913 +j 2,397128", "5,0 *e^j 28,64789"},
    {"-5∠30", "-(5∠30°)", "-4,330127 −j 2,5", "5,0 *e^j -150,0"},
    {"5,0 *e^j 30,0", "5,0∠30,0°", "4,330127 +j 2,5", "5,0 *e^j 30,0"},
    {"2 e^(j90°)", "2∠90°", "0,0 +j 2,0", "2,0 *e^j 90,0"},
    {"e^j -90", "1∠-90°", "0,0 −j 1,0", "1,0 *e^j -90,0"},
    {"3,0 +j 4,0", "3,0 + j4,0", "3,0 +j 4,0", "5,0 *e^j 53,130102"},
    {"3,0 +j -4,0", "3,0 + j-4,0", "3,0 −j 4,0", "5,0 *e^j -53,130102"},
    {"Z= 3,0 +j 4,0 = 5,0 *e^j 53,130102   //...Last", "Z= 3,0 +j 4,0 = 5,0 *e^j 53,130102",
     "3,0 +j 4,0", "5,0 *e^j 53,130102"},
    // operators, precedence, grouping
    {"2 + 2 ∥ 2", "2 + (2 ∥ 2)", "3,0 +j 0,0", "3,0 *e^j 0,0"},
    {"2 || 2", "2 ∥ 2", "1,0 +j 0,0", "1,0 *e^j 0,0"},
    {"2 ∥ 3 * 4", "(2 ∥ 3) * 4", "4,8 +j 0,0", "4,8 *e^j 0,0"},
    {"2*3+4", "(2 * 3) + 4", "10,0 +j 0,0", "10,0 *e^j 0,0"},
    {"2+3*4", "2 + (3 * 4)", "14,0 +j 0,0", "14,0 *e^j 0,0"},
    {"10 - 2 - 3", "10 - 2 - 3", "5,0 +j 0,0", "5,0 *e^j 0,0"},
    {"10 - (2 - 3)", "10 - (2 - 3)", "11,0 +j 0,0", "11,0 *e^j 0,0"},
    {"8 / 2 * 4", "8 / 2 * 4", "16,0 +j 0,0", "16,0 *e^j 0,0"},
    {"3 − 1 · 2", "3 - (1 * 2)", "1,0 +j 0,0", "1,0 *e^j 0,0"},
    {"2 * -3", "2 * (-3)", "-6,0 +j 0,0", "6,0 *e^j 180,0"},
    {"-2^2", "-(2^2)", "-4,0 +j 0,0", "4,0 *e^j 180,0"},
    {"(1+j)^2", "(1 + j)^2", "0,0 +j 2,0", "2,0 *e^j 90,0"},
    {"2^-1", "2^(-1)", "0,5 +j 0,0", "0,5 *e^j 0,0"},
    {"2^+-1", "2^(-1)", "0,5 +j 0,0", "0,5 *e^j 0,0"},
    {"7^0", "7^0", "1,0 +j 0,0", "1,0 *e^j 0,0"},
    // functions
    {"abs(3+j4)", "abs(3 + j4)", "5,0 +j 0,0", "5,0 *e^j 0,0"},
    {"betrag(-5)", "betrag(-5)", "5,0 +j 0,0", "5,0 *e^j 0,0"},
    {"arg(j)", "arg(j)", "90,0 +j 0,0", "90,0 *e^j 0,0"},
    {"winkel(-1)", "winkel(-1)", "180,0 +j 0,0", "180,0 *e^j 0,0"},
    {"re(3+j4)", "re(3 + j4)", "3,0 +j 0,0", "3,0 *e^j 0,0"},
    {"im(3+j4)", "im(3 + j4)", "4,0 +j 0,0", "4,0 *e^j 0,0"},
    {"konj(3+j4)", "konj(3 + j4)", "3,0 −j 4,0", "5,0 *e^j -53,130102"},
    {"wurzel(-4)", "wurzel(-4)", "0,0 +j 2,0", "2,0 *e^j 90,0"},
    {"sqrt(j)", "sqrt(j)", "0,7071068 +j 0,7071068", "1,0 *e^j 45,0"},
    {"par(2;2;2)", "par(2; 2; 2)", "0,6666667 +j 0,0", "0,6666667 *e^j 0,0"},
    {"XL(50; 0,1)", "XL(50; 0,1)", "0,0 +j 31,415927", "31,415927 *e^j 90,0"},
    {"XC(50; 100µ)", "XC(50; 100µ)", "0,0 −j 31,830989", "31,830989 *e^j -90,0"},
    {"S(230; 2∠-30)", "S(230; 2∠-30°)", "398,371686 +j 230,0", "460,0 *e^j 30,0"},
    // π, the functions in degrees, dB, any power
    {"2*pi*50", "2 * pi * 50", "314,159265 +j 0,0", "314,159265 *e^j 0,0"},
    {"π", "π", "3,141593 +j 0,0", "3,141593 *e^j 0,0"},
    {"exp(1)", "exp(1)", "2,718282 +j 0,0", "2,718282 *e^j 0,0"},
    {"ln(-1)", "ln(-1)", "0,0 +j 3,141593", "3,141593 *e^j 90,0"},
    {"lg(1000)", "lg(1000)", "3,0 +j 0,0", "3,0 *e^j 0,0"},
    {"sin(30)", "sin(30)", "0,5 +j 0,0", "0,5 *e^j 0,0"},
    {"cos(-60°)", "cos(-60°)", "0,5 +j 0,0", "0,5 *e^j 0,0"},
    {"tan(45)", "tan(45)", "1,0 +j 0,0", "1,0 *e^j 0,0"},
    {"sin(j)", "sin(j)", "0,0 +j 0,01745418", "0,01745418 *e^j 90,0"},
    {"sin(1rad)", "sin(1rad)", "0,841471 +j 0,0", "0,841471 *e^j 0,0"},
    {"arcsin(0,5)", "arcsin(0,5)", "30,0 +j 0,0", "30,0 *e^j 0,0"},
    {"acos(2)", "acos(2)", "0,0 −j 75,456129", "75,456129 *e^j -90,0"},
    {"atan(1)", "atan(1)", "45,0 +j 0,0", "45,0 *e^j 0,0"},
    {"sinh(0,05 + j1,2)", "sinh(0,05 + j1,2)", "0,01812544 +j 0,9332044",
     "0,9333804 *e^j 88,887296"},
    {"cosh(j)", "cosh(j)", "0,5403023 +j 0,0", "0,5403023 *e^j 0,0"},
    {"tanh(1)", "tanh(1)", "0,7615942 +j 0,0", "0,7615942 *e^j 0,0"},
    {"arsinh(1)", "arsinh(1)", "0,8813736 +j 0,0", "0,8813736 *e^j 0,0"},
    {"arcosh(0,5)", "arcosh(0,5)", "0,0 +j 1,047198", "1,047198 *e^j 90,0"},
    {"atanh(0,5)", "atanh(0,5)", "0,5493061 +j 0,0", "0,5493061 *e^j 0,0"},
    {"wurzel(-8; 3)", "wurzel(-8; 3)", "1,0 +j 1,732051", "2,0 *e^j 60,0"},
    {"dB(1/(1 + j*10))", "dB(1 / (1 + (j * 10)))", "-20,043214 +j 0,0", "20,043214 *e^j 180,0"},
    {"2^0,5", "2^0,5", "1,414214 +j 0,0", "1,414214 *e^j 0,0"},
    {"2^-0,5", "2^(-0,5)", "0,7071068 +j 0,0", "0,7071068 *e^j 0,0"},
    {"2^(1+j)", "2^(1 + j)", "1,538478 +j 1,277923", "2,0 *e^j 39,714408"},
    {"(1∠120)^0,5", "(1∠120°)^0,5", "0,5 +j 0,8660254", "1,0 *e^j 60,0"},
    {"2^0001000", "2^1000", "1,071509E+301 +j 0,0", "1,071509E+301 *e^j 0,0"},
    {"(1∠90)^1000", "(1∠90°)^1000", "1,0 +j 0,0", "1,0 *e^j 0,0"},
    {"(1∠90)^7", "(1∠90°)^7", "0,0 −j 1,0", "1,0 *e^j -90,0"},
    {"arg((1∠90)^7)", "arg((1∠90°)^7)", "-90,0 +j 0,0", "90,0 *e^j 180,0"},
    // names
    {"ω = 2*π*50", "ω = 2 * π * 50", "314,159265 +j 0,0", "314,159265 *e^j 0,0"},
    {"Z_L = j*10", "Z_L = j * 10", "0,0 +j 10,0", "10,0 *e^j 90,0"},
    {"S = U * konj(2∠-30)", "S = U * konj(2∠-30°)", "398,371686 +j 230,0", "460,0 *e^j 30,0"},
    {"Z1 = 10 + j30", "Z1 = 10 + j30", "10,0 +j 30,0", "31,622777 *e^j 71,565051"},
    {"U * 2", "U * 2", "460,0 +j 0,0", "460,0 *e^j 0,0"},
    {"op1 + op2 + erg", "op1 + op2 + erg", "6,0 +j 0,0", "6,0 *e^j 0,0"},
    {"M1 + M2", "M1 + M2", "0,0 +j 2,0", "2,0 *e^j 90,0"},
    // "Fehler!" as the window shows a division by zero or a parallel resonance
    {"1/0", "1 / 0", "Fehler!", "Fehler!"},
    {"j10 ∥ -j10", "j10 ∥ (-j10)", "Fehler!", "Fehler!"},
    {"XC(0; 1)", "XC(0; 1)", "Fehler!", "Fehler!"},
    {"0^-1", "0^(-1)", "Fehler!", "Fehler!"},
};

// Shared by two tables with different outcomes: in kRefusals the input does not become a line, in
// kLineMessages it does and the message takes the place of the value.
struct Refusal {
    const char* Input;
    const char* Message;
    // Counted from 1 in characters, not bytes: for "5∠" the missing angle is at 3, although "∠"
    // takes three bytes in UTF-8. Something missing at the end is placed one past the last
    // character, as in "2 +" at 4. A blank line has 0, and its message names no column.
    int Column;
};

constexpr Refusal kRefusals[] = {
    {"4,7kΩ", "Einheiten werden nicht gerechnet: 'Ω' (Spalte 5)", 5},
    {"10 Ω", "Einheiten werden nicht gerechnet: 'Ω' (Spalte 4)", 4},
    {"100nF", "Einheiten werden nicht gerechnet: 'F' (Spalte 5)", 5},
    {"5kHz", "Einheiten werden nicht gerechnet: 'Hz' (Spalte 3)", 3},
    {"230 V", "Einheiten werden nicht gerechnet: 'V' (Spalte 5)", 5},
    {"(2+3", "Klammer nicht geschlossen (Spalte 1)", 1},
    {"abs(2", "Klammer nicht geschlossen (Spalte 4)", 4},
    {"2+3)", "Klammer ')' ohne öffnende Klammer (Spalte 4)", 4},
    {"2 +", "Am Zeilenende fehlt ein Wert (Spalte 4)", 4},
    {"2 * * 3", "Wert erwartet statt '*' (Spalte 5)", 5},
    {"2 3", "Operator erwartet vor '3' (Spalte 3)", 3},
    {"2j4", "Operator erwartet vor '4' (Spalte 3)", 3},
    {"1e5000", "'1e5000' liegt außerhalb des Zahlenbereichs (Spalte 1)", 1},
    {"2^1001", "Der Exponent ist größer als 1000 (Spalte 3)", 3},
    {"abs 3", "'abs' ist eine Funktion: abs(…) (Spalte 1)", 1},
    {"foo(2)", "Unbekannte Funktion 'foo' (Spalte 1)", 1},
    {"par(2)", "'par' braucht mindestens zwei Werte, getrennt durch ';' (Spalte 1)", 1},
    {"XL(1)", "'XL' nimmt genau zwei Werte, getrennt durch ';' (Spalte 1)", 1},
    {"abs(1;2)", "'abs' nimmt genau einen Wert (Spalte 1)", 1},
    {"erg = 5", "Der Name 'erg' ist vorbehalten (Spalte 1)", 1},
    {"M3 = 1", "Der Name 'M3' ist vorbehalten (Spalte 1)", 1},
    {"pi = 1", "Der Name 'pi' ist vorbehalten (Spalte 1)", 1},
    {"i1 = 2", "'i1' ist kein Name: j und i stehen für die imaginäre Einheit (Spalte 1)", 1},
    {"2 = 3", "'=' steht nur nach einem Namen am Anfang der Zeile (Spalte 3)", 3},
    {"X =", "Nach '=' fehlt der Wert (Spalte 4)", 4},
    {"5∠", "Hier fehlt der Winkel (Spalte 3)", 3},
    {"30°", "'°' steht nur nach dem Winkel einer Polarzahl (Spalte 3)", 3},
    {"0,5rad", "'rad' steht nur nach dem Winkel einer Polarzahl (Spalte 1)", 1},
    {"e^(j30)", "In e^(j…) steht der Winkel mit '°' oder 'rad' (Spalte 5)", 5},
    {"e^30", "Nach 'e^' steht j und der Winkel (Spalte 1)", 1},
    {"2 | 3", "'|' allein ist kein Operator; parallel ist '∥' oder '||' (Spalte 3)", 3},
    {"2 $ 3", "Unerwartetes Zeichen '$' (Spalte 3)", 3},
    {"2e", "Nach 'e' fehlt der Exponent (Spalte 2)", 2},
    {"1e3k", "Nach einem Exponenten steht kein Vorsatz: 'k' (Spalte 4)", 4},
    {"   ", "Die Zeile ist leer", 0},
    {"1 + 2*Z3", "Unbekannter Name 'Z3' (Spalte 7)", 7},
    {"U = 1", "Der Name 'U' ist schon in Zeile 1 vergeben (Spalte 1)", 1},
    {"M3", "Die Speicherliste hat keine Zeile 3 (Spalte 1)", 1},
    {"M102", "Unbekannter Name 'M102' (Spalte 1)", 1},
    {"M0", "Unbekannter Name 'M0' (Spalte 1)", 1},
    {"U∠-120", "Polarform mit Namen: U*(1∠-120) schreiben (Spalte 2)", 2},
    {"(U+1)∠30°", "Polarform mit Namen: (…)*(1∠30°) schreiben (Spalte 6)", 6},
    {"2\u202E3", "Unsichtbares Zeichen U+202E (Spalte 2)", 2},
    {"5\u200B", "Unsichtbares Zeichen U+200B (Spalte 2)", 2},
    {"a\u0301 = 1", "Unsichtbares Zeichen U+0301 (Spalte 2)", 2},
    {"sin 30", "'sin' ist eine Funktion: sin(…) (Spalte 1)", 1},
    {"ln * 2", "'ln' ist eine Funktion: ln(…) (Spalte 1)", 1},
    {"wurzel(1;2;3)", "'wurzel' nimmt einen Wert oder zwei Werte, getrennt durch ';' (Spalte 1)",
     1},
    {"π = 3", "Der Name 'π' ist vorbehalten (Spalte 1)", 1},
    {"cos(0,5rad + 1)", "'rad' steht nur nach dem Winkel einer Polarzahl (Spalte 5)", 5},
};

// Lines that are taken but show a message instead of a value.
constexpr Refusal kLineMessages[] = {
    {"1e2400 * 1e2400 * 1e2400", "Überlauf bei Fließkommaoperation (Spalte 17)", 17},
    {"1e4000", "Überlauf bei Fließkommaoperation (Spalte 1)", 1},
    {"Y + 1", "'Y' hat keinen Wert: Zeile 2 zeigt „Fehler!“ (Spalte 1)", 1},
    {"ans", "'ans' hat keinen Wert: Zeile 2 zeigt „Fehler!“ (Spalte 1)", 1},
    {"ln(0)", "'ln' ist für diesen Wert nicht definiert (Spalte 1)", 1},
    {"2 + tan(90)", "'tan' ist für diesen Wert nicht definiert (Spalte 5)", 5},
    {"atanh(1)", "'atanh' ist für diesen Wert nicht definiert (Spalte 1)", 1},
    {"dB(0)", "'dB' ist für diesen Wert nicht definiert (Spalte 1)", 1},
    {"exp(12000)", "Überlauf bei 'exp' (Spalte 1)", 1},
    {"0^(-0,5)", "'^' ist für diesen Wert nicht definiert (Spalte 2)", 2},
    {"wurzel(2; 0,5)",
     "Der zweite Wert von 'wurzel' ist eine ganze Zahl von 1 bis 1000000 (Spalte 1)", 1},
};

// Each kind of name, assigned and then used: a name of the tape's own is refused when assigned
// and means its own thing when used ("e" and "rad", parts of how numbers are written, stand for
// no value); "M0", "M01" and "M102" are no memory lines and so are ordinary names both ways.
struct NameKind {
    const char* Name;
    // A value here, such as "5,0 +j 0,0", means the assignment is accepted and the name is an
    // ordinary one.
    const char* Assigned;  // "Name = 5": the refusal, or the line's value
    // After a refused assignment the name keeps the tape's own meaning: op2 is 2, so "op2 * 2"
    // gives 4, where an accepted 5 would give 10.
    const char* Used;      // "Name * 2" after it: the refusal, the line's message or value
};

constexpr NameKind kNameKinds[] = {
    {"ans", "Der Name 'ans' ist vorbehalten (Spalte 1)",
     "'ans' hat keinen Wert: Zeile 2 zeigt „Fehler!“ (Spalte 1)"},
    {"op2", "Der Name 'op2' ist vorbehalten (Spalte 1)", "4,0 +j 0,0"},
    {"erg", "Der Name 'erg' ist vorbehalten (Spalte 1)", "6,0 +j 0,0"},
    {"M2", "Der Name 'M2' ist vorbehalten (Spalte 1)", "0,0 +j 2,0"},
    {"M101", "Der Name 'M101' ist vorbehalten (Spalte 1)",
     "Die Speicherliste hat keine Zeile 101 (Spalte 1)"},
    {"M0", "5,0 +j 0,0", "10,0 +j 0,0"},
    {"M01", "5,0 +j 0,0", "10,0 +j 0,0"},
    {"M102", "5,0 +j 0,0", "10,0 +j 0,0"},
    {"par", "5,0 +j 0,0", "10,0 +j 0,0"},
    {"S", "5,0 +j 0,0", "10,0 +j 0,0"},
    {"e", "Der Name 'e' ist vorbehalten (Spalte 1)", "Unbekannter Name 'e' (Spalte 1)"},
    {"rad", "Der Name 'rad' ist vorbehalten (Spalte 1)", "Unbekannter Name 'rad' (Spalte 1)"},
    {"j", "'j' ist kein Name: j und i stehen für die imaginäre Einheit (Spalte 1)", "0,0 +j 2,0"},
};

// The parameter is the decimal separator. It must reach both the tape's style, through Prepared,
// and the table texts, through Local; if one of them missed it, inputs and expected texts would be
// in different notations.
class Grammar : public ::testing::TestWithParam<const char*> {
protected:
    // Used for inputs and for expected texts alike, so one table serves both separators.
    std::string Local(std::string_view text) const { return InLocale(text, GetParam()); }

    // A tape that already holds U and a failed Y, with op1 = 1, op2 = 2, erg = 3 and two
    // memory lines j and j.
    Tape Prepared() const {
        // The context is filled completely before the tape is built from it.
        TapeContext context;
        context.Style.DecimalSeparator = GetParam();
        context.Operand1 = {1, 0, 1, 0};
        context.Operand2 = {2, 0, 2, 0};
        context.Result = {3, 0, 3, 0};
        // The order is real part, imaginary part, magnitude and angle in degrees, so this is j
        // twice. The four values must agree with one another, as they are given here and not
        // computed. The number of entries matters too: a third one would make "M3" valid and break
        // its row in kRefusals.
        context.Memory = {{0, 1, 1, 90}, {0, 1, 1, 90}};
        Tape tape(context);
        // Append returns a refusal or nothing, so false means the line was taken. U has to come
        // first and Y second, because expected messages quote them as "Zeile 1" and "Zeile 2".
        EXPECT_FALSE(tape.Append("U = 230∠0"));
        // A division by zero is taken as a line that shows "Fehler!". Y therefore exists as a name
        // without a value, and "ans", which refers to this last line, has none either.
        EXPECT_FALSE(tape.Append("Y = 1/0"));
        return tape;
    }

    // What Return does with `input`: the refusal's text, or the new line's message or value.
    static std::string Outcome(Tape& tape, const std::string& input) {
        // This has to be checked before looking at the last line: a refused input adds none, so
        // `back()` would return an older line and its value.
        if (const std::optional<InputRefusal> refused = tape.Append(input))
            return ShownText(*refused);
        const TapeLine& line = tape.Lines().back();
        // LineState::Refused belongs to a line that is on the tape but carries a message, unlike
        // the refusal returned by Append above. Its ComponentText is empty, so the message is
        // returned instead.
        return line.State == LineState::Refused ? ShownText(line) : line.ComponentText;
    }
};

TEST_P(Grammar, EveryFormReadsEchoesAndComputes) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.Input);
        // A new tape per row keeps the line numbers fixed and stops names such as "Z1" from
        // colliding with later rows.
        Tape tape = Prepared();
        // ASSERT and not EXPECT: after a refusal the last line would be the prepared Y, and the
        // checks below would compare the wrong line. It also ends the test, so the rows after a
        // failing one are not run.
        ASSERT_FALSE(tape.Append(Local(form.Input)));
        const TapeLine& line = tape.Lines().back();
        EXPECT_EQ(line.Echo, Local(form.Echo));
        EXPECT_EQ(line.ComponentText, Local(form.Component));
        EXPECT_EQ(line.ExponentialText, Local(form.Exponential));
        // Taken from the table and not from the line, so a calculation that fails unexpectedly is
        // noticed.
        const bool failed = std::string_view(form.Component) == "Fehler!";
        EXPECT_EQ(line.State, failed ? LineState::Failed : LineState::Valid);
        EXPECT_EQ(ColourOf(line), failed ? ResultColour::Red : ResultColour::Lime);
    }
}

TEST_P(Grammar, EveryRefusalNamesItsPlaceAndLeavesTheTape) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.Input);
        Tape tape = Prepared();
        const std::optional<InputRefusal> refused = tape.Append(Local(refusal.Input));
        // The checks below dereference `refused`, so the test must stop here if the input was
        // accepted.
        ASSERT_TRUE(refused);
        EXPECT_EQ(ShownText(*refused), Local(refusal.Message));
        EXPECT_EQ(refused->Column, refusal.Column);
        // The two lines are U and Y from Prepared.
        EXPECT_EQ(tape.Lines().size(), 2u);
        // Redo has nothing to bring back, so the refused input has not been left in the history
        // either. It is called last because a successful Redo would change the line count checked
        // above.
        EXPECT_FALSE(tape.Redo());
    }
}

// The column shows which step overflows. In "1e2400 * 1e2400 * 1e2400" it is 17, the second "*":
// the first product, 1e4800, passes as an intermediate value, and the next multiplication goes too
// far.
TEST_P(Grammar, AnOverflowOrAMissingValueIsShownOnItsLine) {
    for (const Refusal& message : kLineMessages) {
        SCOPED_TRACE(message.Input);
        Tape tape = Prepared();
        ASSERT_FALSE(tape.Append(Local(message.Input)));
        const TapeLine& line = tape.Lines().back();
        EXPECT_EQ(line.State, LineState::Refused);
        // The message is compared without Local, which works because none of these messages has a
        // comma or point next to a digit. A row quoting a decimal number would need the
        // conversion.
        EXPECT_EQ(ShownText(line), message.Message);
        EXPECT_EQ(line.Column, message.Column);
        // Here a refused line differs from a failed one, which has "Fehler!" as its text; both are
        // red.
        EXPECT_EQ(line.ComponentText, "");
        EXPECT_EQ(ColourOf(line), ResultColour::Red);
    }
}

TEST_P(Grammar, EachKindOfNameIsAssignedAndUsedConsistently) {
    for (const NameKind& kind : kNameKinds) {
        SCOPED_TRACE(kind.Name);
        Tape tape = Prepared();
        // Both steps share one tape and their order matters, since the second shows what the first
        // left behind. "M0" is accepted as 5 and then gives 10, while "erg" is refused and still
        // gives 3 times 2.
        EXPECT_EQ(Outcome(tape, std::string(kind.Name) + " = 5"), Local(kind.Assigned));
        EXPECT_EQ(Outcome(tape, std::string(kind.Name) + " * 2"), Local(kind.Used));
    }
}

TEST_P(Grammar, ANumberThatMayHoldAThousandsSeparatorIsRefused) {
    // The separator that is not the decimal one, followed by exactly three digits, can be read as
    // one thousand or as one. "1.5" has no such second reading and is accepted in kForms.
    // Comparing through string_view compares the text; two plain `const char*` would be compared
    // as pointers.
    const std::string grouped = GetParam() == std::string_view(",") ? "1.000" : "1,000";
    Tape tape = Prepared();
    const std::optional<InputRefusal> refused = tape.Append("2 * " + grouped);
    ASSERT_TRUE(refused);
    // Column 5 is where the number starts, after the four characters of "2 * ". The message quotes
    // the number as typed and names the separator in force, so it is put together here from the
    // parameter.
    EXPECT_EQ(ShownText(*refused), "„" + grouped +
                                       "“ kann ein Tausendertrennzeichen enthalten. Das "
                                       "Dezimaltrennzeichen ist hier „" +
                                       GetParam() + "“ (Spalte 5)");
}

TEST_P(Grammar, TheLengthAndNestingLimitsAreRefusedWithAMessage) {
    Tape tape = Prepared();
    // Exactly at the limit, which must still be accepted; one more digit must not be. The column
    // reported for that, 1001, is the first character too many.
    const std::string longest(1000, '1');
    EXPECT_FALSE(tape.Append(longest));
    const std::optional<InputRefusal> tooLong = tape.Append(longest + "1");
    ASSERT_TRUE(tooLong);
    EXPECT_EQ(ShownText(*tooLong), "Die Zeile ist länger als 1000 Zeichen (Spalte 1001)");

    // With 401 characters this stays well below the length limit, so nesting alone decides. The
    // refusal further down points at 201, the first bracket beyond the permitted depth.
    const std::string deepest = std::string(200, '(') + "1" + std::string(200, ')');
    EXPECT_FALSE(tape.Append(deepest));
    const std::optional<InputRefusal> tooDeep =
        tape.Append(std::string(201, '(') + "1" + std::string(201, ')'));
    ASSERT_TRUE(tooDeep);
    EXPECT_EQ(ShownText(*tooDeep), "Zu tief geschachtelt: mehr als 200 Ebenen (Spalte 201)");
}

// With the comma InLocale returns the tables as written; the suite below runs the same tests with
// the separators traded.
INSTANTIATE_TEST_SUITE_P(DecimalComma, Grammar, ::testing::Values(","));
INSTANTIATE_TEST_SUITE_P(DecimalPoint, Grammar, ::testing::Values("."));

}  // namespace
}  // namespace phasomat::calc
