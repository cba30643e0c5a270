#pragma once

#include <string>

// Files compiled into the program, kept gzip-compressed.
namespace utils {

struct AssetData {
  std::string bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};

// The uncompressed bytes of an embedded file; back-slashes in the name count
// as slashes. The only entry is "config.yaml".
AssetData Asset(const std::string& name);

// Gunzips bytes that belong to the embedded file `name` (named in errors).
AssetData bindataRead(const unsigned char* bytes, std::size_t size, const std::string& name);

}  // namespace utils
