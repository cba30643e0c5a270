/*
 * Parses a command line in two stages and runs the action it selects. run() first parses the
 * global options, answers help and version, then looks up the command and parses that command's
 * own options from what is left. Both option sets and the remaining arguments reach the action in
 * a CliContext. The before-check runs just ahead of a command's own action, so help, version,
 * usage errors and the default action do not pass through it. Options, commands and callbacks must
 * be registered before run().
 */
#include "service/utils/cliapp.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "multimedia/base/linewriter.h"

namespace utils {

namespace {

// At least two spaces follow the text, even when it is wider than the column.
std::string padded(const std::string& text, size_t width) {
  return text.size() >= width ? text + "  " : text + std::string(width - text.size() + 2, ' ');
}

// One-letter names get one dash and longer ones two. An option "config" with alias "c" that takes
// a value gives "--config, -c value".
std::string optionTitle(const Option& option) {
  std::string title = (option.name.size() == 1 ? "-" : "--") + option.name;
  for (const std::string& alias : option.aliases) title += (alias.size() == 1 ? ", -" : ", --") + alias;
  if (!option.isFlag) title += " value";
  return title;
}

std::string optionLines(const std::vector<Option>& options) {
  // The column width has to be known before the first line is written, hence two passes. Hidden
  // options are left out of both, so a long hidden name does not widen the column.
  size_t width = 0;
  for (const Option& option : options) {
    if (!option.hidden) width = std::max(width, optionTitle(option).size());
  }
  std::string text;
  for (const Option& option : options) {
    if (option.hidden) continue;
    text += "   " + padded(optionTitle(option), width) + option.usage;
    if (!option.isFlag && !option.value.empty()) text += " (default: \"" + option.value + "\")";
    text += "\n";
  }
  return text;
}

std::string commandTitle(const CliCommand& command) {
  std::string title = command.name;
  for (const std::string& alias : command.aliases) title += ", " + alias;
  return title;
}

void print(const std::string& text) {
  std::string body = text;
  // One trailing newline is dropped, so help texts that end in one and version texts that do not
  // are passed on alike.
  if (!body.empty() && body.back() == '\n') body.pop_back();
  multimedia::LineWriter::instance().writeLine(body);
}

const Option kHelpOption{"help", {"h"}, "show help", "false", true, false};
const Option kVersionOption{"version", {"v"}, "print the version", "false", true, false};

}  // namespace

void CliApp::addOption(Option option) { options_.push_back(std::move(option)); }

void CliApp::addCommand(CliCommand command) { commands_.push_back(std::move(command)); }

void CliApp::setDefaultAction(std::function<void(const CliContext&)> action) { defaultAction_ = std::move(action); }

void CliApp::setBeforeCommand(std::function<bool(const CliContext&)> check) { beforeCommand_ = std::move(check); }

void CliApp::sortOptionsAndCommands() {
  // The sort is stable, so entries with equal names keep the order in which they were added.
  auto byName = [](const auto& left, const auto& right) { return left.name < right.name; };
  std::stable_sort(options_.begin(), options_.end(), byName);
  std::stable_sort(commands_.begin(), commands_.end(), byName);
}

// The first match in list order wins, whether by name or by alias. If two commands share an alias,
// sorting can therefore change which one is found.
const CliCommand* CliApp::findCommand(const std::string& commandName) const {
  for (const CliCommand& command : commands_) {
    if (command.name == commandName ||
        std::find(command.aliases.begin(), command.aliases.end(), commandName) != command.aliases.end()) {
      return &command;
    }
  }
  return nullptr;
}

OptionSet CliApp::globalOptions() const {
  OptionSet set;
  for (const Option& option : options_) set.add(option);
  // The built-in options are not in options_, so helpText() appends them separately. A new
  // built-in option has to be added in both places.
  set.add(kHelpOption);
  set.add(kVersionOption);
  return set;
}

std::string CliApp::versionText() const { return name + " version " + version; }

std::string CliApp::helpText() const {
  std::string text = "NAME:\n   " + name + " - " + usage + "\n\n";
  text += "USAGE:\n   " + name + " [global options] command [command options] [arguments...]\n\n";
  text += "VERSION:\n   " + version + "\n\n";
  if (!authors.empty()) {
    text += authors.size() == 1 ? "AUTHOR:\n" : "AUTHORS:\n";
    for (const CliAuthor& author : authors) text += "   " + author.name + " <" + author.email + ">\n";
    text += "\n";
  }
  // The built-in help row is not in commands_, so its title sets the minimum width.
  size_t width = std::string("help, h").size();
  for (const CliCommand& command : commands_) width = std::max(width, commandTitle(command).size());
  text += "COMMANDS:\n";
  for (const CliCommand& command : commands_) text += "   " + padded(commandTitle(command), width) + command.usage + "\n";
  text += "   " + padded("help, h", width) + "Shows a list of commands or help for one command\n\n";
  std::vector<Option> listed = options_;
  listed.push_back(kHelpOption);
  listed.push_back(kVersionOption);
  text += "GLOBAL OPTIONS:\n" + optionLines(listed);
  if (!copyright.empty()) text += "\nCOPYRIGHT:\n   " + copyright + "\n";
  return text;
}

std::string CliApp::commandHelpText(const CliCommand& command) const {
  std::string text = "NAME:\n   " + name + " " + command.name + " - " + command.usage + "\n\n";
  text += "USAGE:\n   " + name + " " + command.name + " [command options] [arguments...]\n";
  if (!command.options.empty()) text += "\nOPTIONS:\n" + optionLines(command.options);
  return text;
}

// Prints the usage error with the help that fits the failing stage, repeats the bare error with a
// time stamp on standard error, and gives run() its exit status.
int CliApp::refuse(const std::string& error, const std::string& help) const {
  print("Incorrect Usage: " + error + "\n\n" + help);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y/%m/%d %H:%M:%S", &local);
  std::fprintf(stderr, "%s %s\n", stamp, error.c_str());
  return 1;
}

int CliApp::run(const std::vector<std::string>& args) {
  OptionSet globals = globalOptions();
  size_t next = 0;
  std::string error;
  OptionSet::Status status = globals.parse(args, next, error);
  if (status == OptionSet::Status::Error) return refuse(error, helpText());
  // Help is tested before version, so a line asking for both gets the help text.
  if (status == OptionSet::Status::Help || globals.flag("help")) {
    print(helpText());
    return 0;
  }
  if (globals.flag("version")) {
    print(versionText());
    return 0;
  }
  // From here on, index 0 is the command name, if there is one. That is why the command's own
  // parse starts at index 1.
  std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(next), args.end());
  // This comes before the command look-up, so a registered command called "help" or "h" cannot be
  // reached. An unknown name after "help" falls back to the general help.
  if (!rest.empty() && (rest[0] == "help" || rest[0] == "h")) {
    const CliCommand* command = rest.size() > 1 ? findCommand(rest[1]) : nullptr;
    print(command ? commandHelpText(*command) : helpText());
    return 0;
  }
  const CliCommand* command = rest.empty() ? nullptr : findCommand(rest[0]);
  if (!command) {
    // CliContext holds its option sets by reference, so even the default action needs a real,
    // empty set that lives through the call.
    OptionSet none;
    if (defaultAction_) defaultAction_(CliContext{globals, none, rest, args});
    return 0;
  }
  OptionSet own;
  for (const Option& option : command->options) own.add(option);
  size_t commandNext = 1;
  status = own.parse(rest, commandNext, error);
  if (status == OptionSet::Status::Error) return refuse(error, commandHelpText(*command));
  if (status == OptionSet::Status::Help) {
    print(commandHelpText(*command));
    return 0;
  }
  // The context refers to globals and own, which are locals of this function. An action may use it
  // during the call but must not keep it for later.
  CliContext context{globals, own, std::vector<std::string>(rest.begin() + static_cast<std::ptrdiff_t>(commandNext),
                                                            rest.end()),
                     args};
  // A refused check returns 0, the same status as a command that ran.
  if (beforeCommand_ && !beforeCommand_(context)) return 0;
  if (command->action) command->action(context);
  return 0;
}

}  // namespace utils
