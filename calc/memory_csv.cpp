// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/memory_csv.h"

#include "calc/memory_list.h"
#include "core/round_trip_text.h"

namespace phasomat::calc {
namespace {

// A field holding the separator, a quote or a line break goes in quotes, its quotes doubled.
std::string Field(std::string_view text, char separator) {
    const char special[] = {separator, '"', '\r', '\n', '\0'};
    if (text.find_first_of(special) == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

}  // namespace

std::string MemoryCsv(const std::vector<MemoryRecord>& lines, std::string_view decimalSeparator) {
    const char separator = decimalSeparator == "," ? ';' : ',';
    std::string csv;
    const auto row = [&](std::initializer_list<std::string_view> fields) {
        std::string_view between;
        for (const std::string_view field : fields) {
            csv += between;
            csv += Field(field, separator);
            between = std::string_view(&separator, 1);
        }
        csv += "\r\n";
    };
    row({"Nr", "Merker", "Re", "Im", "Betrag", "Phi", "Zeile"});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const MemoryRecord& line = lines[i];
        const Phasor& value = line.Value;
        row({std::to_string(i + 1), line.Label, RoundTripText(value.Re(), decimalSeparator),
             RoundTripText(value.Im(), decimalSeparator),
             RoundTripText(value.Betrag(), decimalSeparator),
             RoundTripText(value.Phi(), decimalSeparator), ShownLine(line)});
    }
    return csv;
}

}  // namespace phasomat::calc
