// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tape/solved_line_texts.h"

#include <QStringList>

#include "calc/spoken_text.h"

using phasomat::calc::SolvedValue;
using phasomat::calc::TapeLine;

namespace {

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

}  // namespace

QString ResultColumnText(const TapeLine& line, bool exponential) {
    if (line.Solved.empty()) {
        return Text(exponential ? line.ExponentialText : line.ComponentText);
    }
    QStringList rows;
    for (const SolvedValue& value : line.Solved) {
        rows << Text(value.Name) + " = " +
                    Text(exponential ? value.ExponentialText : value.ComponentText);
    }
    return rows.join('\n');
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

QString SolvedWords(const TapeLine& line, const phasomat::calc::NumberStyle& style) {
    QStringList words;
    for (const SolvedValue& value : line.Solved) {
        words << Text(value.Name) + " gleich " +
                     Text(phasomat::calc::SpokenResult(style, value.Value, false, ", "));
    }
    QString spoken = words.join(". ");
    if (!line.Warning.empty()) {
        spoken += ". " + Text(line.Warning);
    }
    return spoken;
}
