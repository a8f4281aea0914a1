// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/csv_rows.h"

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

void CsvRows::Row(std::initializer_list<std::string_view> fields) {
    std::string_view between;
    for (const std::string_view field : fields) {
        text_ += between;
        text_ += Field(field, separator_);
        between = std::string_view(&separator_, 1);
    }
    text_ += "\r\n";
}

}  // namespace phasomat::calc
