// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tokens.h"

#include <array>
#include <string>

#include "calc/expression/input_refusal.h"
#include "calc/expression/invisible_characters.h"
#include "calc/grouped_number.h"
#include "calc/memory_list.h"
#include "calc/pasted_number.h"
#include "core/fault.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

// Splits one input line into tokens, from left to right in a single pass, and closes the list with
// an End token. The lexer looks at the character under its cursor to choose between number, word
// and symbol, and the reader chosen appends one token and moves the cursor past it. Numbers are
// converted on the spot, with SI prefix and suffix taken in. Whatever fits nowhere is refused with
// its column, and the loop relies on that refusal not returning, since the cursor would stand
// still. A separate check tells whether a name is spelled like a unit.
struct Symbol {
    std::string_view Text;
    TokenKind Kind;
};
// Longer spellings first, so that "||" is not read as two bars.
constexpr std::array<Symbol, 17> kSymbols = {{
    {"||", TokenKind::Parallel},
    {"∥", TokenKind::Parallel},
    {"+", TokenKind::Plus},
    {"-", TokenKind::Minus},
    {"−", TokenKind::Minus},
    {"*", TokenKind::Times},
    {"·", TokenKind::Times},
    {"×", TokenKind::Times},
    {"/", TokenKind::Divide},
    {"^", TokenKind::Power},
    {"∠", TokenKind::Angle},
    {"<", TokenKind::Angle},
    {"°", TokenKind::Degree},
    {"(", TokenKind::LeftParen},
    {")", TokenKind::RightParen},
    {";", TokenKind::Semicolon},
    {"=", TokenKind::Assign},
}};

struct Prefix {
    std::string_view Text;
    int Exponent;
};
// No spelling here begins another, so the first match is the only one. Micro has three: the micro
// sign, the Greek letter and a plain "u".
constexpr std::array<Prefix, 10> kPrefixes = {{{"p", -12},
                                               {"n", -9},
                                               {"µ", -6},
                                               {"μ", -6},
                                               {"u", -6},
                                               {"m", -3},
                                               {"k", 3},
                                               {"M", 6},
                                               {"G", 9},
                                               {"T", 12}}};

// Only IsUnitSymbol reads this list. After a number the lexer refuses leftover letters whether
// they are listed or not.
constexpr std::array<std::string_view, 11> kUnits = {"V",  "A", "W", "VA",  "var", "VAr",
                                                     "Hz", "F", "H", "Ohm", "S"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsWordCharacter(char c) {
    return IsWordStart(c) || IsDigit(c);
}
// The bytes of a Greek letter at the start of `text`, as engineers name ω, γ, φ; 0 for none.
// Ω stays a unit symbol, and µ and μ after a number are the prefix.
std::size_t GreekLetterBytes(std::string_view text) {
    if (text.size() < 2)
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const auto next = static_cast<unsigned char>(text[1]);
    // In UTF-8, CE 91 to CE A8 are Α to Ψ, which stops just before Ω at CE A9; CE A2 is an
    // unassigned gap.
    const bool capital = lead == 0xCE && next >= 0x91 && next <= 0xA8 && next != 0xA2;
    const bool small =
        (lead == 0xCE && next >= 0xB1) || (lead == 0xCF && next >= 0x80 && next <= 0x89);
    // The variant forms ϑ (CF 91) and ϕ (CF 95), which lie outside the plain alphabet's range.
    const bool variant = lead == 0xCF && (next == 0x91 || next == 0x95);
    return capital || small || variant ? 2 : 0;
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
// Both marks count as the decimal mark while scanning, whichever separator is set; the separator
// only matters for the grouping check and for memory lines.
bool IsPoint(char c) {
    return c == '.' || c == ',';
}

// The cursor at_ counts bytes, while column_ counts characters from 1 for the messages. Both must
// move together, so the cursor is moved only through Advance.
class Lexer {
public:
    Lexer(std::string_view line, std::string_view decimalSeparator)
        : line_(line), decimalSeparator_(decimalSeparator) {}

    // Each token is made in its place in the list, never copied there.
    std::vector<Token> Run() {
        // About one token for every two characters of a typical line; a denser one grows it.
        tokens_.reserve(line_.size() / 2 + 2);
        while (true) {
            const bool blank = SkipBlanks();
            if (at_ == line_.size()) {
                Start(TokenKind::End, blank);
                // The list is moved out, so a lexer is good for one run.
                return std::move(tokens_);
            }
            Next(blank);
        }
    }

private:
    char Peek(std::size_t ahead = 0) const {
        // The zero returned past the end is no digit, letter, point or blank, so callers can look
        // ahead without checking the length.
        return at_ + ahead < line_.size() ? line_[at_ + ahead] : '\0';
    }
    bool Ahead(std::string_view text) const { return line_.substr(at_).starts_with(text); }
    void Advance(std::size_t bytes) {
        // Only first bytes count: "∥" moves the cursor by three bytes but the column by one.
        for (std::size_t i = 0; i < bytes; ++i)
            column_ += StartsCharacter(line_[at_ + i]) ? 1 : 0;
        at_ += bytes;
    }
    bool SkipBlanks() {
        const std::size_t from = at_;
        while (Peek() == ' ' || Peek() == '\t')
            Advance(1);
        return at_ != from;
    }
    // Call this before taking any bytes, so that the column is that of the token's first
    // character. The reference holds only until the next token is appended.
    Token& Start(TokenKind kind, bool blank) {
        Token& token = tokens_.emplace_back();
        token.Kind = kind;
        token.Column = column_;
        token.BlankBefore = blank;
        token.Text = line_.substr(at_, 0);
        return token;
    }
    void Take(Token& token, std::size_t bytes) {
        const std::size_t from = at_;
        Advance(bytes);
        token.Text = line_.substr(from, bytes);
    }
    std::size_t SkipDigits(std::size_t from) const {
        while (from < line_.size() && IsDigit(line_[from]))
            ++from;
        return from;
    }
    // The bytes of the character at the cursor.
    std::size_t CharacterBytes() const {
        std::size_t bytes = 1;
        while (at_ + bytes < line_.size() && !StartsCharacter(line_[at_ + bytes]))
            ++bytes;
        return bytes;
    }

    // The order of the tests matters. Numbers come first so that ",5" is read as one; "löse" comes
    // before words because a word would end after the "l", "ö" being neither ASCII nor Greek.
    void Next(bool blank) {
        const char c = Peek();
        if (IsDigit(c) || (IsPoint(c) && IsDigit(Peek(1))))
            return ReadNumber(blank);
        // The one name with a letter beyond ASCII.
        if (Ahead("löse") && !IsWordCharacter(Peek(5)))
            return Take(Start(TokenKind::Name, blank), 5);
        if (IsWordStart(c) || GreekLetterBytes(line_.substr(at_)) != 0)
            return ReadWord(blank);
        for (const Symbol& symbol : kSymbols) {
            if (symbol.Text.front() == c && Ahead(symbol.Text))
                return Take(Start(symbol.Kind, blank), symbol.Text.size());
        }
        // A double bar has already matched in the table, so only a single one gets here.
        if (c == '|')
            Refuse("'|' allein ist kein Operator; parallel ist '∥' oder '||'", column_);
        if (Ahead("Ω") || Ahead("Ω"))
            Refuse(
                "Einheiten werden nicht gerechnet: " + Quoted(line_.substr(at_, CharacterBytes())),
                column_);
        const unsigned char byte = static_cast<unsigned char>(c);
        // A control character is named instead of quoted, as it would not show in the message.
        Refuse(
            "Unerwartetes Zeichen " + (byte < 0x20 ? std::string("(Steuerzeichen)")
                                                   : Quoted(line_.substr(at_, CharacterBytes()))),
            column_);
    }

    // The prefix at the cursor, if any.
    const Prefix* TakePrefix() {
        // Takes the prefix without looking at what follows: in "5mA" the "m" is taken and the "A"
        // is left for RefuseUnit.
        for (const Prefix& prefix : kPrefixes) {
            if (Ahead(prefix.Text)) {
                Advance(prefix.Text.size());
                return &prefix;
            }
        }
        return nullptr;
    }

    NumberSuffix TakeSuffix() {
        // Runs after the prefix, so "100mrad" is read as 100, "m" and radians. The look at the
        // next character keeps a longer word from being cut in two.
        if (Ahead("rad") && !IsWordCharacter(Peek(3))) {
            Advance(3);
            return NumberSuffix::Radians;
        }
        // "3j" is imaginary, but in "3ja" a letter follows, so nothing is taken and "ja" is
        // refused as a unit.
        if ((Peek() == 'j' || Peek() == 'i') && !IsWordStart(Peek(1))) {
            Advance(1);
            return NumberSuffix::Imaginary;
        }
        return NumberSuffix::None;
    }

    // Letters straight after a number are a unit: "4,7kΩ", "100nF", "50Hz".
    void RefuseUnit() {
        // In "2e^j30" the "e^" is a token of its own and belongs to ReadWord.
        if (Ahead("e^"))
            return;
        const std::size_t from = at_;
        const int column = column_;
        // Every byte from 0x80 up counts as part of a unit, so the operators beyond ASCII have to
        // be excluded by name; otherwise "5∠30" would be refused. The start column is saved
        // because the cursor moves on before the message is made.
        while (at_ < line_.size() &&
               (IsWordStart(Peek()) || static_cast<unsigned char>(Peek()) >= 0x80) && !Ahead("∠") &&
               !Ahead("°") && !Ahead("∥") && !Ahead("−") && !Ahead("·") && !Ahead("×"))
            Advance(CharacterBytes());
        if (at_ != from)
            Refuse("Einheiten werden nicht gerechnet: " + Quoted(line_.substr(from, at_ - from)),
                   column);
    }

    void ReadNumber(bool blank) {
        Token& token = Start(TokenKind::Number, blank);
        const std::size_t from = at_;
        std::size_t end = SkipDigits(at_);
        if (end < line_.size() && IsPoint(line_[end]))
            end = SkipDigits(end + 1);
        const std::string_view mantissa = line_.substr(from, end - from);
        bool hasExponent = false;
        // An "e" before "^" is Euler's number and not an exponent, so the number ends in front of
        // it.
        if (end < line_.size() && (line_[end] == 'e' || line_[end] == 'E') &&
            (end + 1 >= line_.size() || line_[end + 1] != '^')) {
            std::size_t digits = end + 1;
            if (digits < line_.size() && (line_[digits] == '+' || line_[digits] == '-'))
                ++digits;
            if (digits >= line_.size() || !IsDigit(line_[digits])) {
                // Moves up to the "e" first, so that the message points there and not at the start
                // of the number.
                Advance(end - at_);
                Refuse("Nach 'e' fehlt der Exponent", column_);
            }
            end = SkipDigits(digits);
            hasExponent = true;
        }
        const std::string_view written = line_.substr(from, end - from);
        Advance(end - at_);
        const int prefixColumn = column_;
        const Prefix* const prefix = TakePrefix();
        // "1E3k" would give the number two exponents, and the text built below has room for one.
        if (prefix && hasExponent)
            Refuse("Nach einem Exponenten steht kein Vorsatz: " + Quoted(prefix->Text),
                   prefixColumn);
        token.Suffix = TakeSuffix();
        RefuseUnit();
        token.Text = line_.substr(from, at_ - from);

        if (MayBeGrouped(mantissa, decimalSeparator_))
            Refuse(GroupingProblem(mantissa, decimalSeparator_), token.Column);
        // The prefix becomes the exponent: "4,7k" is converted as "4,7e3". The value is thus
        // rounded once, where multiplying by 1000 afterwards could round again.
        const std::string text =
            prefix ? std::string(mantissa) + "e" + std::to_string(prefix->Exponent)
                   : std::string(written);
        try {
            // A failed conversion becomes a refusal that quotes the whole number, prefix and
            // suffix included.
            StrToZahl(text, token.Number.First);
        } catch (const Fault&) {
            Refuse(Quoted(token.Text) + " liegt außerhalb des Zahlenbereichs", token.Column);
        }
    }

    void ReadWord(bool blank) {
        const char c = Peek();
        // In "jωL" the byte after "j" is no ASCII letter, so "j" becomes the imaginary unit and
        // "ωL" the next word. "ja" stays a name.
        if ((c == 'j' || c == 'i') && !IsWordStart(Peek(1)))
            return Take(Start(TokenKind::ImaginaryUnit, blank), 1);
        if (c == 'e' && Peek(1) == '^')
            return Take(Start(TokenKind::EulerPower, blank), 2);
        std::size_t end = at_;
        // Greek letters and ASCII word characters may mix, as in "Δφ1"; a Greek letter moves the
        // end by two bytes so that it is never split.
        while (end < line_.size()) {
            const std::size_t greek = GreekLetterBytes(line_.substr(end));
            if (greek == 0 && !IsWordCharacter(line_[end]))
                break;
            end += greek == 0 ? 1 : greek;
        }
        // Only "Z" with "=" straight after it can be a memory line. If the reading fails, as it
        // may for an ordinary assignment, "Z" is taken as a name like any other.
        if (line_.substr(at_, end - at_) == "Z" && end < line_.size() && line_[end] == '=') {
            if (ReadMemoryLine(blank))
                return;
        }
        Take(Start(TokenKind::Name, blank), end - at_);
    }

    // A memory-list line as the list shows it, read by the paste reader; its label is kept
    // out of the reading and taken with it.
    bool ReadMemoryLine(bool blank) {
        const std::string_view rest = line_.substr(at_);
        const PasteReading reading =
            ReadPastedNumber(rest.substr(0, rest.find(kLabelMarker)), decimalSeparator_);
        // Must come before the token is started: on false neither list nor cursor has changed, and
        // the caller reads the same text again as a name.
        if (!reading.Number || reading.Number->Group != PasteGroup::Component)
            return false;
        Token& token = Start(TokenKind::MemoryLine, blank);
        Extended im = 0;
        StrToZahl(reading.Number->First, token.Number.First);
        StrToZahl(reading.Number->Second, im);
        // The sign is read apart from the digits of the imaginary part, so it is applied here.
        token.Number.Second = reading.Number->Sign == "-" ? checked::Mul(im, -1) : im;
        // Takes the rest of the line, label included, so only the End token can follow.
        Take(token, rest.size());
        // The echo shows the value, not the label.
        token.Text = token.Text.substr(0, token.Text.find(kLabelMarker));
        token.Text = token.Text.substr(0, token.Text.find_last_not_of(' ') + 1);
        return true;
    }

    std::string_view line_;
    std::string_view decimalSeparator_;
    std::size_t at_ = 0;
    int column_ = 1;
    std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view line, std::string_view decimalSeparator) {
    // Runs on the whole line before any token is made, so an invisible character is reported ahead
    // of other problems in the line.
    RefuseInvisibleCharacters(line);
    return Lexer(line, decimalSeparator).Run();
}

bool IsUnitSymbol(std::string_view name) {
    for (const std::string_view unit : kUnits) {
        if (name == unit)
            return true;
        for (const Prefix& prefix : kPrefixes) {
            // With the lengths adding up, a matching start and end leave nothing between them:
            // "kV" is "k" plus "V". Case counts, so "kv" is no unit.
            if (name.size() == prefix.Text.size() + unit.size() && name.starts_with(prefix.Text) &&
                name.ends_with(unit))
                return true;
        }
    }
    return false;
}

}  // namespace phasomat::calc
