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

// The parsed text; an empty, cut-short or non-JSON text is refused.
nlohmann::json ParsedJson(std::string_view text);
// An object whose "version" is `version`; `notThisKind` is the refusal of anything else.
void RequireVersion(const nlohmann::json& document, int version, const std::string& notThisKind);

const nlohmann::json& Member(const nlohmann::json& object, const char* name,
                             const std::string& where);
const std::string& TextMember(const nlohmann::json& object, const char* name, std::size_t maxBytes,
                              const std::string& where);

}  // namespace phasomat::calc
