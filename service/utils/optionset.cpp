/*
 * Parses command-line arguments against a list of declared options and answers lookups with the
 * parsed value or, failing that, the default. Names and aliases both resolve through find, and
 * parsed values are stored under the option's main name, so a value given by alias is found by
 * either. Options must be added before parse runs, or it rejects them as undefined.
 */
#include "service/utils/optionset.h"

#include <algorithm>

namespace utils {

namespace {

// Exact spellings only: "yes" or "tRUE" returns false and leaves `out` untouched.
bool parseFlag(const std::string& text, bool& out) {
  static const char* const truths[] = {"1", "t", "T", "TRUE", "true", "True"};
  static const char* const lies[] = {"0", "f", "F", "FALSE", "false", "False"};
  for (const char* word : truths) {
    if (text == word) return out = true, true;
  }
  for (const char* word : lies) {
    if (text == word) return out = false, true;
  }
  return false;
}

}  // namespace

void OptionSet::add(Option option) { options_.push_back(std::move(option)); }

// The first match in list order wins. The pointer goes into options_, so add or sortByName may
// leave it pointing at something else.
Option* OptionSet::find(const std::string& name) {
  for (Option& option : options_) {
    if (option.name == name || std::find(option.aliases.begin(), option.aliases.end(), name) != option.aliases.end()) {
      return &option;
    }
  }
  return nullptr;
}

const Option* OptionSet::find(const std::string& name) const { return const_cast<OptionSet*>(this)->find(name); }

OptionSet::Status OptionSet::parse(const std::vector<std::string>& args, size_t& next, std::string& error) {
  while (next < args.size()) {
    const std::string& argument = args[next];
    // A lone "-" or an empty text is an ordinary argument and stays unconsumed.
    if (argument.size() < 2 || argument[0] != '-') return Status::Ok;
    if (argument == "--") {
      ++next;
      return Status::Ok;
    }
    size_t dashes = argument[1] == '-' ? 2 : 1;
    std::string body = argument.substr(dashes);
    // Catches "---x" and "-=x" before `next` moves, so it still points at the bad argument; the
    // later errors leave it past the option.
    if (body.empty() || body[0] == '-' || body[0] == '=') {
      error = "bad flag syntax: " + argument;
      return Status::Error;
    }
    ++next;
    size_t equals = body.find('=');
    bool hasValue = equals != std::string::npos;
    // Only the first "=" splits: "--a=b=c" gives name "a" and value "b=c". Without one, substr
    // takes the whole body.
    std::string name = body.substr(0, equals);
    std::string value = hasValue ? body.substr(equals + 1) : std::string();
    Option* option = find(name);
    if (!option) {
      if (name == "h" || name == "help") return Status::Help;
      error = "flag provided but not defined: -" + name;
      return Status::Error;
    }
    if (option->isFlag) {
      bool on = true;
      if (hasValue && !parseFlag(value, on)) {
        error = "invalid boolean value \"" + value + "\" for -" + name + ": parse error";
        return Status::Error;
      }
      // Reduced to two spellings so that flag can compare with "true" alone; "-v=T" is stored as
      // "true".
      parsed_[option->name] = on ? "true" : "false";
      continue;
    }
    if (!hasValue) {
      if (next >= args.size()) {
        error = "flag needs an argument: -" + name;
        return Status::Error;
      }
      // Taken whatever it looks like, even "-x" or "--".
      value = args[next++];
    }
    parsed_[option->name] = value;
  }
  return Status::Ok;
}

std::string OptionSet::value(const std::string& name) const {
  const Option* option = find(name);
  if (!option) return std::string();
  auto parsed = parsed_.find(option->name);
  return parsed != parsed_.end() ? parsed->second : option->value;
}

bool OptionSet::flag(const std::string& name) const { return value(name) == "true"; }

void OptionSet::sortByName() {
  std::stable_sort(options_.begin(), options_.end(),
                   [](const Option& left, const Option& right) { return left.name < right.name; });
}

std::string OptionSet::usage() const {
  std::string text;
  for (const Option& option : options_) {
    if (option.hidden) continue;
    text += "  -" + option.name;
    if (!option.isFlag) text += " string";
    text += "\n    \t" + option.usage;
    if (!option.isFlag && !option.value.empty()) text += " (default \"" + option.value + "\")";
    text += "\n";
  }
  return text;
}

}  // namespace utils
