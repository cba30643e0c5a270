#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brindle::utils {

struct JsonDocument {
  nlohmann::json value;
  std::string error;  // set when the file could not be read or parsed
};

JsonDocument OpenJSON(const std::string& path);

// The node at the key path inside the JSON file: the whole document for no
// keys or a single empty key, an empty object when the file cannot be read
// or parsed, and null when the path leads nowhere.
nlohmann::json ConfigValueFile(const std::string& path, const std::vector<std::string>& keys);

// ConfigValueFile of "frameConfig.json" in the program folder.
nlohmann::json FrameConfigValue(const std::vector<std::string>& keys);

}  // namespace brindle::utils
