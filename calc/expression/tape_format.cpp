// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/expression/tape_format.h"

#include "calc/saved_json.h"

namespace phasomat::calc {
namespace {

using Json = nlohmann::json;

// The name written beside an input must be the one the input assigns: "U" for "U = 230".
bool Assigns(std::string_view input, std::string_view name) {
    // With the name "U", " U = 230" passes: the search skips the leading blank and the next
    // character after the name is "=". "U1 = 5" fails, because a "1" follows the name instead.
    const std::size_t start = input.find_first_not_of(" \t");
    if (start == std::string_view::npos || !input.substr(start).starts_with(name))
        return false;
    const std::size_t next = input.find_first_not_of(" \t", start + name.size());
    return next != std::string_view::npos && input[next] == '=';
}

std::string InputOf(const Json& line, const std::string& where) {
    if (!line.is_object())
        RefuseJson(where + " ist kein Eintrag");
    std::string input = TextMember(line, "eingabe", kMaxSavedInputBytes, where);
    const std::string& name = TextMember(line, "name", kMaxSavedInputBytes, where);
    // An empty name goes with any input. A name that does not fit refuses the whole file, not just
    // this line.
    if (!name.empty() && !Assigns(input, name))
        RefuseJson(where + ": Name und Eingabe passen nicht zusammen");
    return input;
}

}  // namespace

std::string WriteSavedTape(const Tape& tape) {
    // An ordered object keeps the members as inserted, so the version stays first in the file.
    nlohmann::ordered_json saved = {{"version", kSavedTapeVersion},
                                    {"zeilen", nlohmann::ordered_json::array()}};
    for (const TapeLine& line : tape.Lines())
        saved["zeilen"].push_back({{"eingabe", line.Input}, {"name", line.Name}});
    // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
    // would throw and the tape could not be saved.
    return saved.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

SavedTapeReading ReadSavedTape(std::string_view text) {
    // A refusal from any step below lands in the one handler, which returns no inputs at all, so a
    // caller never gets half a tape.
    try {
        const Json saved = ParsedJson(text, {kMaxSavedTapeBytes, kMaxSavedTapeValues});
        RequireVersion(saved, kSavedTapeVersion, "die Datei ist kein Rechenstreifen");
        const Json& lines = Member(saved, "zeilen", "die Datei");
        if (!lines.is_array())
            RefuseJson("„zeilen“ ist keine Liste");
        if (lines.size() > kMaxTapeLines)
            RefuseJson("mehr als " + std::to_string(kMaxTapeLines) + " Zeilen");
        SavedTapeReading reading;
        // The number is built before the input is appended, so the first entry is named "Zeile 1".
        for (const Json& line : lines)
            reading.Inputs.push_back(
                InputOf(line, "Zeile " + std::to_string(reading.Inputs.size() + 1)));
        return reading;
    } catch (const JsonRefusal& refusal) {
        return {{}, refusal.Problem};
    }
}

std::string TapeAsText(const Tape& tape) {
    std::string text;
    for (std::size_t i = 0; i < tape.Lines().size(); ++i) {
        const TapeLine& line = tape.Lines()[i];
        text += std::to_string(i + 1) + ": " + line.Input + "\n";
        if (!line.Echo.empty())
            text += "   " + line.Echo + "\n";
        // A refused line shows its message in place of the two result forms. A solve line with
        // values skips both and gets one row for each unknown from the loop below.
        if (line.State == LineState::Refused)
            text += "   " + ShownText(line) + "\n";
        else if (line.Solved.empty())
            text += "   = " + line.ComponentText + "\n   = " + line.ExponentialText + "\n";
        for (const SolvedValue& solved : line.Solved)
            text += "   " + solved.Name + " = " + solved.ComponentText + " = " +
                    solved.ExponentialText + "\n";
        if (!line.Warning.empty())
            text += "   " + line.Warning + "\n";
    }
    return text;
}

}  // namespace phasomat::calc
