/*
 * Parses INI text into sections of keys and values and looks single values up. Load walks the
 * lines by index, and readValue moves that index on when a value spans several lines. Section and
 * key names pass through name() both when stored and when looked up, so the two always agree on
 * case. The first malformed line ends the parse with an error and an empty result.
 */
#include "update/brindle/utils/inifile.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "update/brindle/utils/files.h"

namespace brindle::utils {

namespace {

// Counting '\r' as blank lets trimming remove the rest of a CRLF line end.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A final line feed adds no empty line: "a\n" is one line, while "a\n\nb" is three. The views
// point into `text`, which must outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool wrappedIn(std::string_view text, char quote) {
  // Exactly two quotes, one at each end: 'a' counts, 'a' 'b' does not. The size test keeps a lone
  // quote from being both the opening and the closing one.
  return text.size() > 1 && text.front() == quote && text.back() == quote &&
         std::count(text.begin(), text.end(), quote) == 2;
}

// Reads the value that starts on lines[at] after the delimiter; `at` ends on
// the value's last line.
bool readValue(const std::vector<std::string_view>& lines, size_t& at, std::string_view start, std::string& value,
               std::string& error) {
  std::string_view text = trimmed(start);
  std::string_view quote;
  // Needs something after the three quotes on the same line; a bare """ is read as a plain value.
  if (text.size() > 3 && text.substr(0, 3) == "\"\"\"") {
    quote = "\"\"\"";
  } else if (!text.empty() && text.front() == '`') {
    quote = "`";
  }
  if (!quote.empty()) {
    std::string_view body = text.substr(quote.size());
    // On the opening line the last closing quote counts, so `a`b`c gives a`b and the rest is
    // dropped. On the lines below, the first one ends the value.
    size_t close = body.rfind(quote);
    if (close != std::string_view::npos) {
      value = std::string(body.substr(0, close));
      return true;
    }
    value = std::string(body);
    while (++at < lines.size()) {
      std::string_view next = lines[at];
      size_t end = next.find(quote);
      if (end != std::string_view::npos) {
        value += "\n" + std::string(next.substr(0, end));
        return true;
      }
      // Lines inside a quoted value keep their blanks and comment signs, unlike the opening line,
      // whose ends were trimmed.
      value += "\n" + std::string(next);
    }
    error = "missing closing quote of the value: " + std::string(start);
    return false;
  }
  // A plain value ends at the first # or ;, so a value containing either has to stand in
  // backquotes or triple quotes. Cutting before the quote test lets 'x' # note give x.
  size_t comment = text.find_first_of("#;");
  if (comment != std::string_view::npos) text = trimmed(text.substr(0, comment));
  if (wrappedIn(text, '\'') || wrappedIn(text, '"')) text = text.substr(1, text.size() - 2);
  value = std::string(text);
  while (!value.empty() && value.back() == '\\') {
    value.pop_back();
    if (at + 1 >= lines.size()) break;
    std::string_view next = trimmed(lines[at + 1]);
    if (next.empty()) break;
    ++at;
    value += std::string(next);
  }
  return true;
}

}  // namespace

std::string IniFile::name(const std::string& text) const {
  if (!caseInsensitive_) return text;
  std::string lower = text;
  // Goes through unsigned char because std::tolower is undefined for negative values other than
  // EOF, which bytes above 127 can be where char is signed.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

IniFile IniFile::Load(std::string_view text, bool caseInsensitive, std::string& error) {
  IniFile file;
  file.caseInsensitive_ = caseInsensitive;
  error.clear();
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first key or hide the
  // bracket of the first section.
  if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);
  std::vector<std::string_view> lines = splitLines(text);
  // Keys above the first header are stored under the empty section name.
  std::string section;
  for (size_t at = 0; at < lines.size(); ++at) {
    std::string_view line = trimmed(lines[at]);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    if (line.front() == '[') {
      // Searches from the right, so a name may itself contain a bracket: [a]b] names the section
      // a]b.
      size_t close = line.rfind(']');
      if (close == std::string_view::npos) {
        error = "unclosed section: " + std::string(line);
        return IniFile();
      }
      std::string_view sectionName = trimmed(line.substr(1, close - 1));
      if (sectionName.empty()) {
        error = "empty section name: " + std::string(line);
        return IniFile();
      }
      section = file.name(std::string(sectionName));
      // Creates the section even if no key follows; a repeated header continues the existing one.
      file.sections_[section];
      continue;
    }
    // Whichever sign comes first splits the line: url=a:b has the key url, and a:b=c has the key a
    // with the value b=c.
    size_t delimiter = line.find_first_of("=:");
    if (delimiter == std::string_view::npos) {
      error = "key-value delimiter not found: " + std::string(line);
      return IniFile();
    }
    std::string_view key = trimmed(line.substr(0, delimiter));
    if (key.empty()) {
      error = "empty key name: " + std::string(line);
      return IniFile();
    }
    std::string value;
    if (!readValue(lines, at, line.substr(delimiter + 1), value, error)) return IniFile();
    file.sections_[section][file.name(std::string(key))] = value;
  }
  return file;
}

// A missing section, a missing key and an empty value all give "", so callers can't tell them
// apart.
std::string IniFile::value(const std::string& section, const std::string& key) const {
  auto found = sections_.find(name(section));
  if (found == sections_.end()) return std::string();
  auto entry = found->second.find(name(key));
  return entry == found->second.end() ? std::string() : entry->second;
}

// `fallback` covers only a file that can't be read or parsed. If the file parses but lacks the
// key, the result is "". Names are matched without regard to case.
std::string ParseIniString(const std::string& key, const std::string& fallback, const std::string& section,
                           const std::string& path) {
  FileContent content = ReadFileAll(path);
  if (!content.error.empty()) return fallback;
  std::string error;
  IniFile file = IniFile::Load(content.bytes, true, error);
  if (!error.empty()) return fallback;
  return file.value(section, key);
}

}  // namespace brindle::utils
