#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace multimedia {

// Reading of the per-source settings documents of the edit pipelines. A
// document is parsed when it is used and never rejected: a text that does not
// parse, or a key that is missing or of the wrong type, only leaves the
// setting that needs it without effect. Nothing here throws.

// The parsed text; a discarded value when it does not parse.
nlohmann::json parseSettings(const std::string& text);

// A JSON number or boolean as a 32-bit integer, a fraction cut toward zero.
// Empty for anything else, for a value outside the 32-bit range, and when
// `object` is not an object or lacks the key.
std::optional<int32_t> settingInt(const nlohmann::json& object, const char* key);
std::optional<int32_t> settingInt(const nlohmann::json& value);

// A JSON number (not a boolean) as a 64-bit integer, a fraction cut toward
// zero.
std::optional<int64_t> settingInt64(const nlohmann::json& object, const char* key);

// A JSON number or boolean as a double.
std::optional<double> settingNumber(const nlohmann::json& object, const char* key);

std::optional<std::string> settingString(const nlohmann::json& object, const char* key);

// The member, or null when `object` is not an object or lacks it.
const nlohmann::json& settingMember(const nlohmann::json& object, const char* key);

}  // namespace multimedia
