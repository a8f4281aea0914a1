// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/saved_json.h"

#include <cstdint>

#include "calc/newer_version.h"

namespace phasomat::calc {

using Json = nlohmann::json;

// Parses saved JSON under fixed limits and gives checked access to its members. Problems found
// here leave as a JsonRefusal thrown by RefuseJson, so a reader can run straight through and catch
// once at its top. The expected order is ParsedJson, then RequireVersion, then Member and
// TextMember for the content. The two accessors return references into the parsed document, which
// must outlive them.
void RefuseJson(std::string problem) {
    throw JsonRefusal{std::move(problem)};
}

Json ParsedJson(std::string_view text, const JsonBounds& bounds) {
    if (text.empty())
        RefuseJson("die Datei ist leer");
    if (text.size() > bounds.MaxBytes)
        RefuseJson("die Datei ist zu groß");
    std::size_t values = 0;
    // Told of every value as it begins, with the number of containers around it.
    const Json::parser_callback_t bounded = [&](int depth, Json::parse_event_t event, Json&) {
        // Keys and closing brackets are not counted: {"a":[1,2]} has four values, the object, the
        // array and the two numbers.
        if (event == Json::parse_event_t::key || event == Json::parse_event_t::object_end ||
            event == Json::parse_event_t::array_end)
            return true;
        // The outermost value has depth 0, so a value inside eight containers passes and one
        // inside nine is refused.
        if (depth > kMaxJsonDepth)
            RefuseJson("die Datei ist zu tief verschachtelt");
        if (++values > bounds.MaxValues)
            RefuseJson("die Datei enthält zu viele Werte");
        // Returning false would make the parser silently drop the value instead of stopping.
        return true;
    };
    // JsonRefusal is not a Json::exception, so a limit hit in the callback passes both handlers
    // with its own message.
    try {
        return Json::parse(text, bounded);
    } catch (const Json::parse_error& error) {
        // The parser stops one byte past the end when the text breaks off.
        RefuseJson(error.byte > text.size() ? "die Datei ist abgeschnitten"
                                            : "die Datei ist kein JSON");
    } catch (const Json::exception&) {
        RefuseJson("die Datei ist kein JSON");  // a number beyond the range of any JSON reader
    }
}

void RequireVersion(const Json& document, int version, const std::string& notThisKind) {
    if (!document.is_object())
        RefuseJson(notThisKind);
    const Json& found = Member(document, "version", "die Datei");
    if (!found.is_number_integer())
        RefuseJson("die Formatversion ist keine ganze Zahl");
    // Compared as 64-bit unsigned, so a huge version is not cut down to a valid one. With 2
    // expected, 3 is reported as newer, while 1 and -1 fall through to the unknown version below.
    if (found.is_number_unsigned() && found.get<std::uint64_t>() > static_cast<unsigned>(version))
        RefuseJson(NewerVersionProblem(found.dump()));
    if (found != version)
        RefuseJson("die Formatversion " + found.dump() + " ist unbekannt");
}

const Json& Member(const Json& object, const char* name, const std::string& where) {
    const auto found = object.find(name);
    if (found == object.end())
        RefuseJson(where + ": „" + name + "“ fehlt");
    return *found;
}

const std::string& TextMember(const Json& object, const char* name, std::size_t maxBytes,
                              const std::string& where) {
    const Json& member = Member(object, name, where);
    if (!member.is_string())
        RefuseJson(where + ": „" + name + "“ ist kein Text");
    const std::string& text = member.get_ref<const std::string&>();
    // The limit counts UTF-8 bytes, not characters: "ä" takes two.
    if (text.size() > maxBytes)
        RefuseJson(where + ": „" + name + "“ ist zu lang");
    return text;
}

}  // namespace phasomat::calc
