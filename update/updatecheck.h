#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace update {

// The data of every result line; a failure keeps the empty values.
struct UpdateCheckData {
  bool newVersion = false;
  std::string versionNum;
  std::string desc;
  std::string url;

  nlohmann::ordered_json toJson() const;
};

// The installed version from "installConfig.ini" beside the program; ""
// when that file or "frameConfig.json" cannot be read.
std::string installedVersion();

// Every argument with one leading dash gets a second one, values included.
std::vector<std::string> withDoubleDashes(const std::vector<std::string>& args);

// Every character as "\u" and its code point in at least four lower-case
// hexadecimal digits; a byte that is not valid UTF-8 counts as U+FFFD.
std::string escapeDescription(const std::string& text);

// Fetches the update description at `url` and compares it with `installed`,
// reading the section that frameConfig.json names for `language`. "" and the
// filled data on success, else the failure text.
std::string checkUpdate(const std::string& url, const std::string& language, const std::string& installed,
                        UpdateCheckData& data);

}  // namespace update
