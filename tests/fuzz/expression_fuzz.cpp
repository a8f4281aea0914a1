// SPDX-License-Identifier: GPL-3.0-or-later
// Any typed lines on a tape: nothing throws; a line shows a value with two finite texts,
// "Fehler!" twice, or a message on one line; a refusal names a column within the line; the
// echo of a line reads back to the same outcome; an edit taken back restores every line.
// Input: one byte choosing the decimal separator, one the display kind, then lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/expression/input_refusal.h"
#include "calc/expression/parser.h"
#include "calc/expression/tape.h"
#include "core/extended_bits.h"
#include "fuzz_report.h"
#include "value_input.h"

namespace phasomat::fuzz {
namespace {

using calc::LineState;
using calc::Tape;
using calc::TapeLine;

// Splits fuzzer bytes into at most 16 typed lines and drives a calculator tape with them, aborting
// through Require at the first broken property. The entry point decodes the two option bytes, and
// CheckTape appends the lines, checks each result, loads a second tape from the echoes, then
// replaces the first line and undoes that. Both comparisons measure against one snapshot of the
// results, which therefore has to be taken after the appends and before the replacement.
constexpr std::size_t kMaxLines = 16;

// Gives at least one line, since empty text yields one empty string; CheckTape relies on that when
// it calls inputs.back(). "a\n" gives "a" and "", and text after the sixteenth line is dropped.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (lines.size() < kMaxLines) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        // Must come before the remove_prefix: npos + 1 wraps to 0, so the last line would be added
        // again until the limit.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Describe(const std::vector<std::string>& inputs, std::size_t line,
                     std::string_view detail) {
    std::string shown = "line " + std::to_string(line + 1) + " (" + std::string(detail) + ") of:";
    for (const std::string& input : inputs)
        shown += "\n  \"" + input + "\"";
    return shown;
}

// Searches for substrings, so a bad part anywhere in a complex value's text counts. Empty text
// fails too.
bool Finite(std::string_view text) {
    for (const std::string_view bad : {"nan", "NaN", "NAN", "inf", "Inf", "INF"}) {
        if (text.find(bad) != std::string_view::npos)
            return false;
    }
    return !text.empty();
}

bool OnOneLine(std::string_view text) {
    for (const char c : text) {
        // Without the cast, a signed char would make UTF-8 bytes such as those of "ä" negative and
        // so count them as control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    }
    return true;
}

void CheckLine(const TapeLine& line, const std::vector<std::string>& inputs, std::size_t i) {
    const auto describe = [&] { return Describe(inputs, i, line.Message); };
    switch (line.State) {
        case LineState::Valid:
            Require(Finite(line.ComponentText) && Finite(line.ExponentialText),
                    "a value is written with finite numbers", describe);
            break;
        case LineState::Failed:
            Require(line.ComponentText == "Fehler!" && line.ExponentialText == "Fehler!",
                    "a failed line shows Fehler!", describe);
            break;
        case LineState::Refused:
            Require(!line.Message.empty() && OnOneLine(line.Message) && line.ComponentText.empty(),
                    "a line without value says why on one line", describe);
            break;
    }
}

// Compares bits, so 0 and -0 differ and equal NaN patterns match. Message, Input and Echo are left
// out.
bool SameOutcome(const TapeLine& a, const TapeLine& b) {
    return a.State == b.State && a.ComponentText == b.ComponentText &&
           a.ExponentialText == b.ExponentialText && BitsOf(a.Value.Re()) == BitsOf(b.Value.Re()) &&
           BitsOf(a.Value.Im()) == BitsOf(b.Value.Im()) &&
           BitsOf(a.Value.Betrag()) == BitsOf(b.Value.Betrag()) &&
           BitsOf(a.Value.Phi()) == BitsOf(b.Value.Phi());
}

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The echo may pass the limits that the typed line kept within; anything else must read.
bool EchoReads(const std::string& echo, std::string_view separator,
               const std::vector<std::string>& inputs, std::size_t i) {
    try {
        calc::ParseLine(echo, separator);
        return true;
    } catch (const calc::InputRefusal& refusal) {
        // Tied to the wording of the parser's messages: if either beginning changes there, a mere
        // limit is reported as a broken echo.
        const bool limit = refusal.Message.starts_with("Zu tief geschachtelt") ||
                           refusal.Message.starts_with("Die Zeile ist länger");
        Require(limit, "the echo reads back",
                [&] { return Describe(inputs, i, "echo \"" + echo + "\": " + refusal.Message); });
        return false;
    }
}

void CheckTape(const std::vector<std::string>& inputs, std::string_view separator,
               int displayMode) {
    calc::TapeContext context;
    context.Style.DecimalSeparator = std::string(separator);
    context.Style.Kind = static_cast<calc::DisplayKind>(displayMode);
    Tape tape(context);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::optional<calc::InputRefusal> refusal = tape.Append(inputs[i]);
        if (!refusal)
            continue;
        // Columns count characters, not bytes: for "ab", 0 to 3 pass.
        Require(!refusal->Message.empty() && OnOneLine(refusal->Message) && refusal->Column >= 0 &&
                    static_cast<std::size_t>(refusal->Column) <= Characters(inputs[i]) + 1,
                "a refusal says why and points into the line",
                [&] { return Describe(inputs, i, refusal->Message); });
    }
    // A separate copy, so the later Replace and Undo cannot alter it.
    const std::vector<TapeLine> lines = tape.Lines();
    std::vector<std::string> echoes;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        CheckLine(lines[i], tape.Inputs(), i);
        // An echo that is empty or over a limit is replaced by the typed input, which keeps both
        // tapes aligned line by line.
        const bool reads =
            !lines[i].Echo.empty() && EchoReads(lines[i].Echo, separator, tape.Inputs(), i);
        echoes.push_back(reads ? lines[i].Echo : lines[i].Input);
    }

    Tape echoed(context);
    echoed.Load(echoes);
    for (std::size_t i = 0; i < lines.size(); ++i)
        Require(SameOutcome(echoed.Lines()[i], lines[i]), "the echo means what was typed",
                [&] { return Describe(tape.Inputs(), i, "echo \"" + echoes[i] + "\""); });

    // The empty test guards index 0, and Undo runs only when Replace reports no refusal.
    if (lines.empty() || tape.Replace(0, inputs.back()))
        return;
    tape.Undo();
    for (std::size_t i = 0; i < lines.size(); ++i)
        Require(SameOutcome(tape.Lines()[i], lines[i]), "undo restores every line",
                [&] { return Describe(tape.Inputs(), i, "after undo"); });
}

}  // namespace
}  // namespace phasomat::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace phasomat::fuzz;
    // Also keeps size - 2 from wrapping around.
    if (size < 2)
        return 0;
    const std::string_view separator = SeparatorFor(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    CheckTape(LinesOf(text), separator, data[1] % 3);
    return 0;
}
