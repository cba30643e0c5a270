#pragma once

#include <map>
#include <string>
#include <string_view>

namespace brindle::utils {

// INI text: "[section]" lines, "name = value" or "name: value" key lines,
// "#" and ";" comment lines. Keys before the first section belong to the
// section "". A value wrapped in three double quotes or in backquotes is taken
// as written (and may span lines); otherwise the first "#" or ";" ends it, a
// value then wrapped in one pair of single or double quotes loses them, and a
// value ending in a backslash continues on the next line.
class IniFile {
 public:
  // The text's sections; `error` says why a text was refused.
  static IniFile Load(std::string_view text, bool caseInsensitive, std::string& error);

  // "" when the section or the key is missing.
  std::string value(const std::string& section, const std::string& key) const;

 private:
  std::string name(const std::string& text) const;

  bool caseInsensitive_ = false;
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

// The key's value in the section of the INI file, names compared without
// regard to case ("" when either is missing); `fallback` only when the file
// cannot be read or parsed.
std::string ParseIniString(const std::string& key, const std::string& fallback, const std::string& section,
                           const std::string& path);

}  // namespace brindle::utils
