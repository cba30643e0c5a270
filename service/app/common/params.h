#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The --params object of a settings-tool command.
namespace common {

// The text member `key` of a params object whose members are all texts (or
// null); "" when absent or null. A text that is not such an object is
// logged and reads as "" for every key.
std::string GetParam(const std::string& params, const std::string& key);

// The member `key` of a params object with members of any type, unchanged;
// none when absent. A text that is not an object is logged and gives "".
std::optional<nlohmann::json> GetParamInterface(const std::string& params, const std::string& key);

}  // namespace common
