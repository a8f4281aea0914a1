// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_line_texts.h"

#include <algorithm>

#include "app/tape/solved_line_texts.h"
#include "calc/calculation.h"
#include "calc/expression/tape_number_text.h"
#include "calc/spoken_text.h"

using phasomat::calc::LineState;
using phasomat::calc::ShownText;
using phasomat::calc::TapeLine;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

// The caret is set in by as many spaces as there are characters before the column: column 3 of
// "1+x" counts two, which puts it under the x. A column past the end leaves it just behind the
// last character.
QString InputWithCaret(const QString& input, int column) {
    if (column < 1) {
        return input;
    }
    // Columns count characters; a character outside the basic plane takes two QChars.
    int width = 0;
    for (int i = 0, character = 1; i < input.size() && character < column; ++character) {
        i += input.at(i).isHighSurrogate() ? 2 : 1;
        ++width;
    }
    return input + "\n" + QString(width, ' ') + "^";
}

// A refused line is answered with its message before any result is looked at, and a solved one
// before the two forms are put into words. A failed line's words go without "Ergebnis: ".
QString ResultWords(const TapeLine& line) {
    if (line.State == LineState::Refused) {
        return Text(ShownText(line));
    }
    if (!line.Solved.empty()) {
        return SolvedWords(line);
    }
    const std::string words =
        phasomat::calc::SpokenTexts(line.ComponentText, line.ExponentialText, "; ");
    return Text(line.State == LineState::Failed ? words : "Ergebnis: " + words);
}

// Read where the focus is: sentences without semicolons, which a voice may read out.
QString LineWords(const TapeLine& line, int number) {
    QString words = QStringLiteral("Zeile %1: %2.").arg(number).arg(Text(line.Input));
    if (!line.Echo.empty()) {
        words += " Gelesen als " + Text(line.Echo) + ".";
    }
    switch (line.State) {
        case LineState::Valid:
            if (!line.Solved.empty()) {
                return words + " Gelöst: " + SolvedWords(line) + ".";
            }
            // A valid line without a solution is read as a failed one is, from its component and
            // exponential texts.
            [[fallthrough]];
        case LineState::Failed:
            return words + " Ergebnis: " +
                   Text(
                       phasomat::calc::SpokenTexts(line.ComponentText, line.ExponentialText, ", "));
        case LineState::Refused:
            return words + " " + Text(ShownText(line));
    }
    // Reached only by a state without a case above: the input and its reading are then said alone.
    return words;
}

QString AllDigitsText(const TapeLine& line, std::string_view decimalSeparator) {
    return Text(phasomat::calc::AllDigitsComponentText(line.Value, decimalSeparator));
}

QString AllDigitsTip(const TapeLine& line, std::string_view decimalSeparator) {
    const phasomat::calc::Phasor& value = line.Value;
    return "Mit allen Stellen:\n" + AllDigitsText(line, decimalSeparator) + "\n" +
           Text(phasomat::calc::AllDigitsExponentialText(
               value.Betrag(), phasomat::calc::ShownAngle(value.Phi()), decimalSeparator));
}

// With a width of 20, a refusal at column 31 of a 50-character input gives at 30, from 20 and to
// 40: twenty characters stay, "…" stands on both sides, and the caret gets 1 + 10 spaces.
QString ReasonAboveCaret(const QString& input, const phasomat::calc::InputRefusal& refusal,
                         int width) {
    const QString reason = Text(ShownText(refusal));
    if (refusal.Column < 1) {
        return reason;
    }
    // Columns count characters; the cuts fall between characters, never inside a pair.
    const auto characterStart = [&](int i) {
        // The tests for both ends come first, so that at() is never asked beyond the input.
        return i <= 0 || i >= input.size() || !input.at(i).isLowSurrogate() ? i : i - 1;
    };
    int at = 0;
    for (int character = 1; at < input.size() && character < refusal.Column; ++character) {
        at += input.at(at).isHighSurrogate() ? 2 : 1;
    }
    const int keep = std::max(width, 8);
    // Half of what is kept lies before the column. Near the start the cut is held at 0; near the
    // end the window is not moved back, so fewer than `keep` are shown.
    const int from = characterStart(std::max(0, at - keep / 2));
    const int to = characterStart(std::min(static_cast<int>(input.size()), from + keep));
    const QString before = from > 0 ? QStringLiteral("…") : QString();
    const QString after = to < input.size() ? QStringLiteral("…") : QString();
    // A leading "…" takes a place of its own, and a surrogate pair counts once, by its first half.
    int caret = static_cast<int>(before.size());
    for (int i = from; i < at; ++i) {
        caret += input.at(i).isLowSurrogate() ? 0 : 1;
    }
    return reason + "\n" + before + input.mid(from, to - from) + after + "\n" +
           QString(caret, ' ') + "^";
}
