// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace phasomat::calc {

// Reading a saved JSON file stops at the first problem, which names the place in German.
struct JsonRefusal {
    std::string Problem;
};
[[noreturn]] void RefuseJson(std::string problem);

// How much a saved file of one kind can hold. Checked before and while parsing, so that a
// hostile file costs a few times its size in memory: a file above MaxBytes is not parsed,
// and parsing stops at a value nested deeper than kMaxJsonDepth or beyond MaxValues values.
struct JsonBounds {
    std::size_t MaxBytes;
    std::size_t MaxValues;
};
// Twice what the deepest format needs (a value's parts in a line of the memory list: 4).
inline constexpr int kMaxJsonDepth = 8;

// The parsed text; an empty, too large, cut-short, too deeply nested or non-JSON text is
// refused.
nlohmann::json ParsedJson(std::string_view text, const JsonBounds& bounds);
// An object whose "version" is `version`; `notThisKind` is the refusal of anything else.
void RequireVersion(const nlohmann::json& document, int version, const std::string& notThisKind);

const nlohmann::json& Member(const nlohmann::json& object, const char* name,
                             const std::string& where);
const std::string& TextMember(const nlohmann::json& object, const char* name, std::size_t maxBytes,
                              const std::string& where);

}  // namespace phasomat::calc
