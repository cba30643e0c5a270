#pragma once

#include <map>
#include <string>
#include <vector>

namespace utils {

// One command-line option. Written "-name", "--name", with its value as the
// next argument or after "="; a flag option takes no value ("-v", "-v=false").
struct Option {
  std::string name;
  std::vector<std::string> aliases;
  std::string usage;
  std::string value;  // the default; a parsed value is kept by the OptionSet
  bool isFlag = false;
  bool hidden = false;  // left out of the help text
};

// The options of one program or command. Parsing stops at the first argument
// that is not an option, or after "--".
class OptionSet {
 public:
  enum class Status { Ok, Help, Error };

  void add(Option option);

  // Parses args from `next`; on return `next` is the first argument left.
  // Help: "-h"/"-help" was given and no option of that name exists.
  Status parse(const std::vector<std::string>& args, size_t& next, std::string& error);

  std::string value(const std::string& name) const;
  bool flag(const std::string& name) const;

  // Options sorted by name, for help listings.
  void sortByName();
  const std::vector<Option>& options() const { return options_; }

  // "  -name string\n    \tusage\n" per visible option, with its default
  // (never a parsed value).
  std::string usage() const;

 private:
  Option* find(const std::string& name);
  const Option* find(const std::string& name) const;

  std::vector<Option> options_;
  std::map<std::string, std::string> parsed_;  // by option name
};

}  // namespace utils
