// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/saved_list_format.h"

#include <array>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "calc/memory_list.h"
#include "calc/saved_json.h"
#include "core/extended_bits.h"
#include "core/fault.h"
#include "core/round_trip_text.h"
#include "core/str_to_zahl.h"

namespace phasomat::calc {
namespace {

using Json = nlohmann::json;

// Writes the memory list as versioned JSON and reads it back to the same bits. A line is stored as
// its shown text, its label and four numbers, which this table pairs with their Phasor getters for
// both directions. The label repeats part of the text and the decimal repeats the bits; reading
// compares these copies and refuses a line where they disagree. Helpers signal a bad file by
// JsonRefusal, which ReadSavedList turns into its message.
constexpr std::array<std::pair<const char*, Extended (Phasor::*)() const>, 4> kValues = {{
    {"re", &Phasor::Re},
    {"im", &Phasor::Im},
    {"betrag", &Phasor::Betrag},
    {"phi", &Phasor::Phi},
}};
// Longer than any text RoundTripText writes, far shorter than an absurd one.
constexpr std::size_t kMaxDecimalBytes = 64;

// Fixed widths with leading zeros give 4 + 1 + 16 = 21 characters, the length ReadBits insists on.
// A sign and exponent of 0x3fff with a significand of 0x8000000000000000 gives
// "3fff:8000000000000000".
std::string BitsText(ExtendedBits bits) {
    char text[32];
    std::snprintf(text, sizeof text, "%04" PRIx16 ":%016" PRIx64, bits.signAndExponent,
                  bits.significand);
    return text;
}

template <typename Unsigned>
bool ReadHex(std::string_view digits, Unsigned& value) {
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos)
        return false;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars also succeeds when it stops early, so the end must be reached too; empty input
    // fails with an error code.
    return error == std::errc{} && end == digits.data() + digits.size();
}

// Four and sixteen hexadecimal digits around a colon, as written.
std::optional<ExtendedBits> ReadBits(std::string_view text) {
    ExtendedBits bits;
    // The length is tested first, which keeps text[4] and both substr calls in range. It also
    // fixes the digit counts at 4 and 16, so neither number can overflow its field.
    if (text.size() != 21 || text[4] != ':' || !ReadHex(text.substr(0, 4), bits.signAndExponent) ||
        !ReadHex(text.substr(5), bits.significand))
        return std::nullopt;
    return bits;
}

// The member `name` if it is a text, else nothing.
const std::string* TextIn(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? &found->get_ref<const std::string&>()
                                                       : nullptr;
}

Extended ValueMember(const Json& line, const char* name, const std::string& where) {
    const Json& value = Member(line, name, where);
    const std::string* const bitsText = value.is_object() ? TextIn(value, "bits") : nullptr;
    const std::string* const decimal = value.is_object() ? TextIn(value, "dezimal") : nullptr;
    const std::optional<ExtendedBits> bits = bitsText ? ReadBits(*bitsText) : std::nullopt;
    const std::optional<Extended> exact = bits ? FromBits(*bits) : std::nullopt;
    Extended read = 0;
    // Becomes true only if both texts exist and the bits were accepted, so the dereferences of
    // decimal and bits further down depend on it. The length limit keeps an overlong text away
    // from StrToZahl.
    bool isNumber = exact && decimal && decimal->size() <= kMaxDecimalBytes;
    try {
        isNumber = isNumber && StrToZahl(*decimal, read);
    } catch (const Fault&) {
        isNumber = false;  // beyond the range
    }
    if (!isNumber)
        RefuseJson(where + ": „" + name + "“ ist keine Zahl");
    // Patterns are compared, not rounded values, so editing "dezimal" to another number without
    // changing "bits" is refused.
    if (BitsOf(read) != *bits)
        RefuseJson(where + ": „" + name + "“ widerspricht seinem Dezimalwert");
    return *exact;
}

MemoryRecord LineOf(const Json& line, const std::string& where) {
    if (!line.is_object())
        RefuseJson(where + " ist kein Eintrag");
    const std::string text = TextMember(line, "zeile", kMaxLineBytes, where);
    // The label is derived again from the line, so changing one of the two texts alone makes the
    // entry invalid.
    if (TextMember(line, "merker", kMaxLabelBytes, where) != LabelOf(text))
        RefuseJson(where + ": Merker und Zeile passen nicht zusammen");
    std::array<Extended, kValues.size()> parts;
    for (std::size_t i = 0; i < kValues.size(); ++i)
        parts[i] = ValueMember(line, kValues[i].first, where);
    // The parts stand in the order of kValues, which must stay that of Phasor's four-argument
    // constructor: re, im, betrag, phi. That constructor marks the value complete, so no part is
    // recomputed and the stored bits survive.
    return RecordOfLine(text, {parts[0], parts[1], parts[2], parts[3]});
}

}  // namespace

std::string WriteSavedList(const std::vector<MemoryRecord>& lines) {
    // In the order written, so that the version comes first.
    nlohmann::ordered_json list = {{"version", kSavedListVersion},
                                   {"zeilen", nlohmann::ordered_json::array()}};
    for (const MemoryRecord& line : lines) {
        const std::string shown = ShownLine(line);
        // The label is taken from the shown text itself, which is what LineOf checks on reading.
        nlohmann::ordered_json saved = {{"zeile", shown}, {"merker", std::string(LabelOf(shown))}};
        for (const auto& [name, component] : kValues) {
            // For a value known in one form only, the getters compute the other pair here, so the
            // file holds all four numbers.
            const Extended value = (line.Value.*component)();
            saved[name] = {{"bits", BitsText(BitsOf(value))},
                           {"dezimal", RoundTripText(value, ".")}};
        }
        list["zeilen"].push_back(std::move(saved));
    }
    // Invalid UTF-8 in a line is written as the replacement character; the default handler would
    // throw and lose the whole list. Umlauts stay unescaped.
    return list.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

SavedListReading ReadSavedList(std::string_view text) {
    try {
        const Json list = ParsedJson(text, {kMaxSavedListBytes, kMaxSavedListValues});
        // Checked before the lines, so a file of a newer format is reported as such and not as a
        // damaged entry.
        RequireVersion(list, kSavedListVersion, "die Datei ist keine Speicherliste");
        const Json& lines = Member(list, "zeilen", "die Datei");
        if (!lines.is_array())
            RefuseJson("„zeilen“ ist keine Liste");
        if (lines.size() > MemoryList::kMaxLines)
            RefuseJson("mehr als 101 Zeilen");
        SavedListReading reading;
        for (const Json& line : lines) {
            // The size before the push, plus one, numbers the lines from 1: with two lines read, a
            // problem in the next names "Zeile 3".
            reading.Lines.push_back(
                LineOf(line, "Zeile " + std::to_string(reading.Lines.size() + 1)));
        }
        return reading;
    } catch (const JsonRefusal& refusal) {
        // Lines read before the problem are dropped, so a refused file never yields part of a
        // list.
        return {{}, refusal.Problem};
    }
}

}  // namespace phasomat::calc
