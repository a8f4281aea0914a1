// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace phasomat::calc {

// CSV text in UTF-8 (RFC 4180, rows ending in CR LF). Fields are separated by ";" where the
// regional decimal separator is "," and by "," elsewhere.
class CsvRows {
public:
    explicit CsvRows(std::string_view decimalSeparator)
        : separator_(decimalSeparator == "," ? ';' : ',') {}

    void Row(std::initializer_list<std::string_view> fields);
    const std::string& Text() const { return text_; }

private:
    char separator_;
    std::string text_;
};

}  // namespace phasomat::calc
