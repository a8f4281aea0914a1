// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/solved_line_texts.h"

#include <QStringList>
#include <algorithm>

#include "calc/spoken_text.h"

using phasomat::calc::SolvedValue;
using phasomat::calc::TapeLine;

namespace {

// Turns a tape line into texts for display and speech, and finds which unknown of a solve line is
// meant. A line with an empty Solved is an ordinary one and shows its own text; otherwise the
// index into Solved is shared by the marking, the picking by height and the lifting out of one
// unknown.
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

QString ResultColumnText(const TapeLine& line, bool exponential, int marked) {
    if (line.Solved.empty()) {
        return Text(exponential ? line.ExponentialText : line.ComponentText);
    }
    QStringList rows;
    for (const SolvedValue& value : line.Solved) {
        rows << Text(value.Name) + " = " +
                    Text(exponential ? value.ExponentialText : value.ComponentText);
    }
    // After the text, so that the rows stay aligned; one unknown needs no choosing.
    if (rows.size() > 1 && marked >= 0 && marked < rows.size()) {
        rows[marked] += QStringLiteral("  ◂");
    }
    return rows.join('\n');
}

TapeLine UnknownAsLine(const TapeLine& line, int unknown) {
    // An ordinary line has no unknowns, so each index ends here and the line comes back whole.
    if (unknown < 0 || unknown >= static_cast<int>(line.Solved.size())) {
        return line;
    }
    const SolvedValue& solved = line.Solved[static_cast<std::size_t>(unknown)];
    // Solved, Warning and ResidualText are not carried over, so ResultColumnText shows the new
    // line by its plain texts.
    TapeLine alone;
    alone.Input = line.Input;
    alone.Name = solved.Name;
    alone.State = line.State;
    alone.Value = solved.Value;
    alone.ComponentText = solved.ComponentText;
    alone.ExponentialText = solved.ExponentialText;
    alone.AngleText = solved.AngleText;
    return alone;
}

int UnknownAtHeight(const TapeLine& line, int y, int height, int rowHeight) {
    const int rows = static_cast<int>(line.Solved.size());
    if (rows == 0 || rowHeight <= 0) {
        return 0;
    }
    // Three rows of 20 in a height of 100 start at 20, so y = 45 gives 25 / 20 = 1, the second
    // unknown. The clamp gives heights above the rows to the first and those below to the last: y
    // = 95 gives 3, held to 2.
    const int top = (height - rows * rowHeight) / 2;
    return std::clamp((y - top) / rowHeight, 0, rows - 1);
}

QString SolvedHover(const TapeLine& line) {
    QStringList parts;
    for (const std::string* text : {&line.Warning, &line.ResidualText}) {
        if (!text->empty()) {
            parts << Text(*text);
        }
    }
    return parts.join('\n');
}

QString SolvedWords(const TapeLine& line) {
    QStringList words;
    for (const SolvedValue& value : line.Solved) {
        words << Text(value.Name) + " gleich " +
                     Text(phasomat::calc::SpokenTexts(value.ComponentText, value.ExponentialText,
                                                      ", "));
    }
    QString spoken = words.join(". ");
    if (!line.Warning.empty()) {
        spoken += ". " + Text(line.Warning);
    }
    return spoken;
}
