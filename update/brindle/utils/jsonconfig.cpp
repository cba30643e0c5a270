/*
 * Turns a JSON file into a value or an error text, and follows a list of keys down to one node of
 * it. Parser exceptions end in OpenJSON, so the lookups test its error field instead of catching.
 */
#include "update/brindle/utils/jsonconfig.h"

#include "update/brindle/utils/files.h"
#include "update/brindle/utils/paths.h"

namespace brindle::utils {

JsonDocument OpenJSON(const std::string& path) {
  JsonDocument document;
  FileContent content = ReadFileAll(path);
  if (!content.error.empty()) {
    document.error = content.error;
    return document;
  }
  try {
    document.value = nlohmann::json::parse(content.bytes);
  } catch (const nlohmann::json::exception& failure) {
    document.error = failure.what();
  }
  return document;
}

nlohmann::json ConfigValueFile(const std::string& path, const std::vector<std::string>& keys) {
  JsonDocument document = OpenJSON(path);
  if (!document.error.empty()) return nlohmann::json::object();
  if (keys.empty() || (keys.size() == 1 && keys[0].empty())) return document.value;
  const nlohmann::json* node = &document.value;
  for (const std::string& key : keys) {
    // Arrays are not indexed: in {"a": [1]} the keys "a", "0" give null, as a missing member does.
    if (!node->is_object()) return nullptr;
    auto member = node->find(key);
    if (member == node->end()) return nullptr;
    node = &*member;
  }
  // A copy, because the node lies inside the local document.
  return *node;
}

nlohmann::json FrameConfigValue(const std::vector<std::string>& keys) {
  return ConfigValueFile(LocalPath("frameConfig.json"), keys);
}

}  // namespace brindle::utils
