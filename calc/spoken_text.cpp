// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/spoken_text.h"

#include <algorithm>
#include <cctype>

#include "calc/calculation.h"
#include "calc/memory_list.h"

namespace phasomat::calc {

namespace {

// Puts number texts and phasor values into German words for speech. Texts are taken apart from the
// outside in: SpokenValue picks out the empty text, signs, the failure and memory lines,
// SpokenForm splits at a joint, and SpokenNumber words a single number. Phasor values need no
// splitting, as their parts go through NumberText straight into SpokenComponents and
// SpokenExponential. The announcement functions wrap these words in a sentence. No state is kept
// between calls.
constexpr std::string_view kMemoryLineStart = "Z= ";
constexpr std::string_view kMemoryFormsJoint = " = ";
constexpr std::string_view kFailedResult = "Fehler!";
// The tape's joint before a negative imaginary part.
constexpr std::string_view kNegativeImaginaryJoint = " \u2212j ";

struct PrefixWord {
    std::string_view Prefix;
    std::string_view Word;
};
// The SI prefixes the tape writes after a number, as a voice should say them.
constexpr PrefixWord kPrefixWords[] = {{"p", "Piko"}, {"n", "Nano"}, {"µ", "Mikro"},
                                       {"M", "Mega"}, {"G", "Giga"}, {"T", "Tera"}};

bool AllDigits(std::string_view text) {
    // The cast matters because std::isdigit is undefined for negative values, which bytes of UTF-8
    // characters can be where char is signed.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// Digits with at most one decimal comma and a digit on each side of it.
bool IsDecimal(std::string_view text) {
    // Only the first comma splits, so "1,2,3" fails on its rest "2,3", and "1," fails on its empty
    // rest.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        return AllDigits(text);
    }
    return AllDigits(text.substr(0, comma)) && AllDigits(text.substr(comma + 1));
}

// Needs a non-empty text, since front() is read at once. An empty return tells SpokenNumber that
// this is no exponent.
std::string SpokenExponent(std::string_view exponent) {
    std::string spoken;
    if (exponent.front() == '-') {
        spoken = "minus ";
    }
    if (exponent.front() == '-' || exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    if (!AllDigits(exponent)) {
        return {};
    }
    // Drops leading zeros but keeps the last digit: "02" becomes "2", and "00", where the search
    // finds nothing, becomes "0".
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    return spoken + std::string(exponent);
}

std::string SpokenComponents(std::string_view re, std::string_view im) {
    // The sign of the imaginary part moves into the joint, so the parts "3" and "-4" give "3 minus
    // j 4".
    const bool negative = im.starts_with('-');
    if (negative) {
        im.remove_prefix(1);
    }
    return SpokenNumber(re) + (negative ? " minus j " : " plus j ") + SpokenNumber(im);
}

std::string SpokenExponential(std::string_view betrag, std::string_view phi) {
    return "Betrag " + SpokenNumber(betrag) + ", Winkel " + SpokenNumber(phi) + " Grad";
}

// A value text without a label: one number or one of the two forms.
std::string SpokenForm(std::string_view text) {
    if (const std::size_t joint = text.find(kNegativeImaginaryJoint);
        joint != std::string_view::npos) {
        return SpokenNumber(text.substr(0, joint)) + " minus j " +
               SpokenNumber(text.substr(joint + kNegativeImaginaryJoint.size()));
    }
    if (const std::size_t joint = text.find(kComponentJoint); joint != std::string_view::npos) {
        return SpokenComponents(text.substr(0, joint), text.substr(joint + kComponentJoint.size()));
    }
    if (const std::size_t joint = text.find(kExponentialJoint); joint != std::string_view::npos) {
        return SpokenExponential(text.substr(0, joint),
                                 text.substr(joint + kExponentialJoint.size()));
    }
    return SpokenNumber(text);
}

std::string SpokenMemoryValue(std::string_view line) {
    // The label is cut off before the joint is searched, so a " = " within the label cannot split
    // the value. Without a marker, substr takes the whole line.
    const std::size_t marker = line.find(kLabelMarker);
    std::string_view value = line.substr(0, marker);
    // Relies on SpokenValue having checked that the line begins with kMemoryLineStart.
    value.remove_prefix(kMemoryLineStart.size());
    std::string spoken;
    if (const std::size_t joint = value.find(kMemoryFormsJoint); joint != std::string_view::npos) {
        spoken = SpokenForm(value.substr(0, joint)) + ". " +
                 SpokenForm(value.substr(joint + kMemoryFormsJoint.size()));
    } else {
        spoken = SpokenForm(value);
    }
    if (marker != std::string_view::npos) {
        spoken += ". Merker " + std::string(LabelOf(line));
    }
    return spoken;
}

}  // namespace

std::string SpokenNumber(std::string_view number) {
    std::string_view rest = number;
    std::string spoken;
    if (rest.starts_with('-')) {
        spoken = "minus ";
        rest.remove_prefix(1);
    }
    for (const PrefixWord& prefix : kPrefixWords) {
        if (rest.ends_with(prefix.Prefix)) {
            const std::string_view digits = rest.substr(0, rest.size() - prefix.Prefix.size());
            // Digits must be unsigned here, so the recursive call cannot add a second "minus"; it
            // still drops a ",0". "-1,5µ" becomes "minus 1,5 Mikro".
            if (!IsDecimal(digits))
                return std::string(number);
            return spoken + SpokenNumber(digits) + " " + std::string(prefix.Word);
        }
    }
    std::string exponent;
    if (const std::size_t e = rest.find('E'); e != std::string_view::npos) {
        // The length test must come first, because SpokenExponent may not get an empty text.
        if (e + 1 == rest.size() || (exponent = SpokenExponent(rest.substr(e + 1))).empty()) {
            return std::string(number);
        }
        rest = rest.substr(0, e);
    }
    if (!IsDecimal(rest)) {
        // Returns the untouched input, sign included, rather than the words begun in `spoken`.
        return std::string(number);
    }
    // Only a number without exponent loses its ",0": "10,0" becomes "10", while "1,0E+02" keeps it
    // as "1,0 mal zehn hoch 2".
    if (exponent.empty() && rest.ends_with(",0")) {
        rest.remove_suffix(2);
    }
    spoken += rest;
    // A zero exponent is left unsaid, so "1,5E+00" is just "1,5".
    if (!exponent.empty() && exponent != "0") {
        spoken += " mal zehn hoch " + exponent;
    }
    return spoken;
}

std::string SpokenValue(std::string_view text) {
    if (text.empty()) {
        return "leer";
    }
    // Caught here because SpokenForm would hand a bare sign back unchanged.
    if (text == "+" || text == "-") {
        return text == "+" ? "plus" : "minus";
    }
    if (text == kFailedResult) {
        return "Fehler: Division durch null";
    }
    if (text.starts_with(kMemoryLineStart)) {
        return SpokenMemoryValue(text);
    }
    return SpokenForm(text);
}

std::string SpokenTexts(std::string_view componentText, std::string_view exponentialText,
                        std::string_view joint) {
    // The component text alone decides on failure; the exponential text is then ignored.
    if (componentText == kFailedResult) {
        return SpokenValue(kFailedResult);
    }
    return SpokenForm(componentText) + std::string(joint) + SpokenForm(exponentialText);
}

std::string SpokenForms(const NumberStyle& style, const Phasor& value, std::string_view joint) {
    const Phasor complete = value.Completed();
    return SpokenComponents(NumberText(style, complete.Re()), NumberText(style, complete.Im())) +
           std::string(joint) +
           SpokenExponential(NumberText(style, complete.Betrag()),
                             NumberText(style, complete.Phi()));
}

std::string SpokenResult(const NumberStyle& style, const Phasor& result, bool failed,
                         std::string_view joint) {
    if (failed) {
        return SpokenValue(kFailedResult);
    }
    const Phasor complete = result.Completed();
    // Only the angle is replaced by its shown value; the other three parts are carried over from
    // the completed result.
    const Phasor shown{complete.Re(), complete.Im(), complete.Betrag(), ShownAngle(complete.Phi())};
    return SpokenForms(style, shown, joint);
}

std::string ResultAnnouncement(const NumberStyle& style, const Phasor& result, bool failed) {
    const std::string words = SpokenResult(style, result, failed, "; ");
    // The failure words already begin with "Fehler:", so they get no "Ergebnis: " in front.
    return failed ? words : "Ergebnis: " + words;
}

std::string OperandAnnouncement(int operand, const NumberStyle& style, const Phasor& value) {
    return "Operand " + std::to_string(operand) + ": " + SpokenForms(style, value, "; ");
}

std::string LinePosition(int line, int lineCount) {
    return "Zeile " + std::to_string(line + 1) + " von " + std::to_string(lineCount);
}

std::string SpokenMemoryLine(std::string_view lineText, int line, int lineCount) {
    return SpokenValue(lineText) + ". " + LinePosition(line, lineCount);
}

std::string StoredAnnouncement(int lineCount) {
    // LinePosition counts lines from 0, so the last of 3 is passed as 2 and read as "Zeile 3 von
    // 3".
    return "Im Speicher abgelegt, " + LinePosition(lineCount - 1, lineCount);
}

std::string LabelledAnnouncement(std::string_view lineText, int line, int lineCount) {
    // Expects the line as it stands after the change: an empty label is announced as a removal.
    const std::string_view label = LabelOf(lineText);
    return (label.empty() ? "Merker entfernt, " : "Merker gesetzt, ") +
           LinePosition(line, lineCount) + ": " + SpokenValue(lineText);
}

std::string PastedAnnouncement(bool componentGroup, std::string_view first, std::string_view sign,
                               std::string_view second) {
    // Rebuilds a text that SpokenValue can split again. For a component group, "3", "-" and "4"
    // end up as "3 minus j 4"; any sign other than "-" is dropped.
    std::string value(first);
    value += componentGroup ? kComponentJoint : kExponentialJoint;
    if (sign == "-") {
        value += sign;
    }
    value += second;
    return "Eingefügt: " + SpokenValue(value);
}

}  // namespace phasomat::calc
