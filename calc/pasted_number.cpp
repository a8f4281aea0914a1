// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/pasted_number.h"

#include <vector>

#include "calc/grouped_number.h"
#include "calc/memory_list.h"
#include "core/fault.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

// Turns pasted text into the two number texts and the sign of one input group, or into a German
// message saying why it is refused. The trimmed text is tried as a memory line first, then as a
// single complex number in component or exponential form; a form counts only if it uses up the
// whole text. The parse yields a Reading of views into the caller's text, whose numbers are then
// checked for ambiguous grouping and for range. Strings are copied out at the very end, so the
// text must stay alive until then.
constexpr std::size_t kMaxCharacters = 200;
constexpr std::size_t kShownCharacters = 40;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kAroundText = " \t\r\n";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One number as typed, and the same without its sign.
struct Term {
    std::string_view Text;
    bool Negative = false;
    std::string_view Magnitude;
};

// Needs a non-empty number, since front() is read; TakeNumber calls it only after finding a digit.
// "-4" gives Negative and the magnitude "4".
Term TermOf(std::string_view number) {
    const bool signed_ = number.front() == '+' || number.front() == '-';
    return {number, number.front() == '-', number.substr(signed_ ? 1 : 0)};
}

// Reads the text token by token, skipping blanks between tokens. A copy is a saved position,
// so trying one form and then another needs no undo.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return at_ == text_.size();
    }

    // Blanks before the token are skipped even when it does not match, but the token itself is
    // consumed whole or not at all. Blanks inside a token do not match: "e ^" is not "e^".
    bool Take(std::string_view token) {
        SkipBlanks();
        if (!text_.substr(at_).starts_with(token))
            return false;
        at_ += token.size();
        return true;
    }

    // true for "-", false for "+" or no sign.
    bool TakeNegativeSign() {
        if (Take("-"))
            return true;
        Take("+");
        return false;
    }
    // Unlike TakeNegativeSign, tells a missing sign (false) from "+", which is how a real number
    // is told from one with an imaginary part.
    bool TakeSign(bool& negative) {
        if (Take("+")) {
            negative = false;
            return true;
        }
        negative = Take("-");
        return negative;
    }

    bool TakeUnit() { return Take("j") || Take("i"); }

    // StrToZahl's syntax with at least one mantissa digit; an exponent mark counts only when
    // digits follow it, so the "e" of "5e^j30" stays a token of its own.
    std::optional<Term> TakeNumber() {
        SkipBlanks();
        std::size_t end = at_;
        // The sign must touch its digits: "- 4" is no number here, because no blanks are skipped
        // after it.
        if (end < text_.size() && (text_[end] == '+' || text_[end] == '-'))
            ++end;
        const std::size_t mantissaFrom = end;
        end = Skip(end);
        // One point or comma at most. "1.234,5" ends after "1.234", and the unread rest then makes
        // the whole text fail.
        if (end < text_.size() && (text_[end] == '.' || text_[end] == ','))
            end = Skip(end + 1);
        const std::string_view mantissa = text_.substr(mantissaFrom, end - mantissaFrom);
        // A lone sign or separator is no number; the position stays in front of it.
        if (mantissa.find_first_of(kDigits) == std::string_view::npos)
            return std::nullopt;
        if (end < text_.size() && (text_[end] == 'e' || text_[end] == 'E')) {
            std::size_t digitsFrom = end + 1;
            if (digitsFrom < text_.size() && (text_[digitsFrom] == '+' || text_[digitsFrom] == '-'))
                ++digitsFrom;
            if (digitsFrom < text_.size() && IsDigit(text_[digitsFrom]))
                end = Skip(digitsFrom);
        }
        const std::string_view number = text_.substr(at_, end - at_);
        at_ = end;
        return TermOf(number);
    }

private:
    void SkipBlanks() {
        // Line breaks are not skipped, so a number spread over two lines is refused.
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t'))
            ++at_;
    }
    std::size_t Skip(std::size_t from) const {
        while (from < text_.size() && IsDigit(text_[from]))
            ++from;
        return from;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A form read: the fields' texts and every number in it, for the checks that follow.
struct Reading {
    PasteGroup Group = PasteGroup::Component;
    std::string_view First = "0";
    bool Negative = false;
    std::string_view Second = "0";
    // Kept as typed, signs included, and may hold more than First and Second: a memory line adds
    // its exponential pair.
    std::vector<std::string_view> Numbers;
};

Reading Complex(PasteGroup group, const Term& first, bool negative, const Term& second) {
    // Two signs cancel out: "3 -j -4" gives a positive 4. First keeps its sign in its own text,
    // while the second number's sign goes to Negative and its text is the bare magnitude.
    return {group,
            first.Text,
            negative != second.Negative,
            second.Magnitude,
            {first.Text, second.Text}};
}
Reading RealOnly(const Term& re) {
    return {PasteGroup::Component, re.Text, false, "0", {re.Text}};
}
Reading ImaginaryOnly(bool negative, const Term& im) {
    return {PasteGroup::Component, "0", negative != im.Negative, im.Magnitude, {im.Text}};
}

// "j b" or "b j" after the sign between the parts.
std::optional<Term> ReadImaginaryPart(Reader& reader) {
    // The unit alone does not stand for 1: "3+j" is refused for want of a number.
    if (reader.TakeUnit())
        return reader.TakeNumber();
    std::optional<Term> im = reader.TakeNumber();
    if (!im || !reader.TakeUnit())
        return std::nullopt;
    return im;
}

std::optional<Reading> ReadComponentForm(Reader& reader) {
    // Tried on a copy, because for "-5" the sign is taken before the missing unit shows; the
    // reader still stands at "-5" and reads it as a number.
    Reader unitFirst = reader;  // "jb", "-jb"
    const bool negative = unitFirst.TakeNegativeSign();
    if (unitFirst.TakeUnit()) {
        const std::optional<Term> im = unitFirst.TakeNumber();
        if (!im)
            return std::nullopt;
        reader = unitFirst;
        return ImaginaryOnly(negative, *im);
    }

    const std::optional<Term> re = reader.TakeNumber();
    if (!re)
        return std::nullopt;
    if (reader.TakeUnit())  // "bj"
        return ImaginaryOnly(false, *re);
    Reader withImaginary = reader;
    bool negativeImaginary = false;
    // No sign ends the form after the real part, and what follows is left to the caller. "5∠30°"
    // thus reads as 5 with a rest, which makes ReadComplexNumber go on to the exponential form.
    if (!withImaginary.TakeSign(negativeImaginary))
        return RealOnly(*re);
    const std::optional<Term> im = ReadImaginaryPart(withImaginary);
    if (!im)
        return std::nullopt;
    reader = withImaginary;
    return Complex(PasteGroup::Component, *re, negativeImaginary, *im);
}

// The angle after "e^": "j p" as the program writes it, or "(jp°)" where the degree sign
// is required, since a bracketed exponent without it reads as radians.
std::optional<Reading> ReadExponentAngle(Reader& reader, const Term& betrag) {
    const bool bracketed = reader.Take("(");
    const bool negative = reader.TakeNegativeSign();
    if (!reader.TakeUnit())
        return std::nullopt;
    const std::optional<Term> phi = reader.TakeNumber();
    if (!phi)
        return std::nullopt;
    const bool degrees = reader.Take("°");
    // "(j30°)" passes and "(j30)" does not; without brackets the degree sign is optional.
    if (bracketed && !(degrees && reader.Take(")")))
        return std::nullopt;
    return Complex(PasteGroup::Exponential, betrag, negative, *phi);
}

std::optional<Reading> ReadExponentialForm(Reader& reader) {
    const std::optional<Term> betrag = reader.TakeNumber();
    if (!betrag)
        return std::nullopt;
    if (reader.Take("∠")) {
        // The angle brings its own sign, so "5∠-30°" gives Negative and "30".
        const std::optional<Term> phi = reader.TakeNumber();
        if (!phi)
            return std::nullopt;
        reader.Take("°");
        return Complex(PasteGroup::Exponential, *betrag, false, *phi);
    }
    // The multiplication sign may be "*", "·" or left out, as in "5e^j30".
    if (!reader.Take("*"))
        reader.Take("·");
    if (!reader.Take("e^"))
        return std::nullopt;
    return ReadExponentAngle(reader, *betrag);
}

// Either form, filling the whole text.
std::optional<Reading> ReadComplexNumber(std::string_view text) {
    for (const auto form : {ReadComponentForm, ReadExponentialForm}) {
        // A fresh reader for each form, since the failed one has already moved on.
        Reader reader(text);
        std::optional<Reading> reading = form(reader);
        if (reading && reader.AtEnd())
            return reading;
    }
    return std::nullopt;
}

// "Z= a +j b = m *e^j p", perhaps with a label: the component form stands for the value.
std::optional<Reading> ReadMemoryLine(std::string_view line) {
    // Cut before reading, so a label may hold any text without spoiling the match.
    Reader reader(line.substr(0, line.find(kLabelMarker)));
    if (!reader.Take("Z="))
        return std::nullopt;
    std::optional<Reading> component = ReadComponentForm(reader);
    if (!component || !reader.Take("="))
        return std::nullopt;
    const std::optional<Reading> exponential = ReadExponentialForm(reader);
    if (!exponential || !reader.AtEnd())
        return std::nullopt;
    // The exponential pair does not supply the value, yet its numbers are checked too, so a
    // grouped or oversized one there refuses the line.
    component->Numbers.insert(component->Numbers.end(), exponential->Numbers.begin(),
                              exponential->Numbers.end());
    return component;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kAroundText);
    // Must come first: for blank text find_last_not_of would give npos as well and the length
    // would be meaningless.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kAroundText) - first + 1);
}

// "(3+4j)" as a script prints it.
std::string_view WithoutBrackets(std::string_view text) {
    // Takes off one outer pair only. "5e^(j30°)" keeps its brackets, as it does not start with
    // one.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        return Trimmed(text.substr(1, text.size() - 2));
    return text;
}

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx; "°" is two bytes and
    // counts once.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

// The text as a message quotes it: its first characters on one line.
std::string Quoted(std::string_view text) {
    std::string shown = "„";
    std::size_t characters = 0;
    for (const char byte : text) {
        // The counter moves only on a character's first byte, so the cut never splits one: 40
        // characters are shown in full, and the 41st becomes "…".
        if (StartsCharacter(byte) && characters++ == kShownCharacters) {
            shown += "…";
            break;
        }
        // The cast matters where char is signed: bytes of "°" would be negative there and turn
        // into blanks.
        shown += static_cast<unsigned char>(byte) < 0x20 ? ' ' : byte;
    }
    return shown + "“";
}

bool WithinRange(std::string_view number) {
    Extended value = 0;
    try {
        // A false return and a thrown fault both count as outside the range; the value itself is
        // dropped.
        return StrToZahl(number, value);
    } catch (const Fault&) {
        return false;
    }
}

PasteReading Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

}  // namespace

PasteReading ReadPastedNumber(std::string_view text, std::string_view decimalSeparator) {
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty())
        return Refused("Die Zwischenablage enthält keinen Text, der eingefügt werden könnte");
    // Measured on the untrimmed text, so surrounding blanks count. The message spells out 200
    // itself and has to change along with kMaxCharacters.
    if (CharacterCount(text) > kMaxCharacters)
        return Refused(Quoted(trimmed) + " ist mit mehr als 200 Zeichen zu lang für eine Zahl");

    std::optional<Reading> reading = ReadMemoryLine(trimmed);
    if (!reading)
        reading = ReadComplexNumber(WithoutBrackets(trimmed));
    if (!reading)
        return Refused(Quoted(trimmed) +
                       " ist keine Zahl, die eingefügt werden kann. Lesbar sind etwa 3+4j, "
                       "3 +j 4, 5∠30° und 5 *e^j 30");
    // The first number that fails decides the message, and grouping is tested before range.
    for (const std::string_view number : reading->Numbers) {
        if (MayBeGrouped(number, decimalSeparator))
            return Refused(Quoted(trimmed) +
                           " ist mehrdeutig: " + GroupingProblem(number, decimalSeparator));
        if (!WithinRange(number))
            return Refused(Quoted(trimmed) + " liegt außerhalb des Zahlenbereichs");
    }
    // "3-4j" ends as the component group with "3", "-" and "4"; an empty message goes with a
    // number that was read.
    return {PastedNumber{reading->Group, std::string(reading->First), reading->Negative ? "-" : "+",
                         std::string(reading->Second)},
            {}};
}

}  // namespace phasomat::calc
