// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/tape_line_texts.h"

#include "app/tape/solved_line_texts.h"
#include "calc/spoken_text.h"

using phasomat::calc::LineState;
using phasomat::calc::ShownText;
using phasomat::calc::TapeLine;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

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

QString ResultWords(const TapeLine& line, const phasomat::calc::NumberStyle& style) {
    if (line.State == LineState::Refused) {
        return Text(ShownText(line));
    }
    if (!line.Solved.empty()) {
        return SolvedWords(line, style);
    }
    return Text(
        phasomat::calc::ResultAnnouncement(style, line.Value, line.State == LineState::Failed));
}

// Read where the focus is: sentences without semicolons, which a voice may read out.
QString LineWords(const TapeLine& line, int number, const phasomat::calc::NumberStyle& style) {
    QString words = QStringLiteral("Zeile %1: %2.").arg(number).arg(Text(line.Input));
    if (!line.Echo.empty()) {
        words += " Gelesen als " + Text(line.Echo) + ".";
    }
    switch (line.State) {
        case LineState::Valid:
            if (!line.Solved.empty()) {
                return words + " Gelöst: " + SolvedWords(line, style) + ".";
            }
            [[fallthrough]];
        case LineState::Failed:
            return words + " Ergebnis: " +
                   Text(phasomat::calc::SpokenResult(style, line.Value,
                                                     line.State == LineState::Failed, ", "));
        case LineState::Refused:
            return words + " " + Text(ShownText(line));
    }
    return words;
}
