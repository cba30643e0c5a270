#pragma once

#include <functional>
#include <string>
#include <vector>

#include "service/utils/optionset.h"

namespace utils {

struct CliAuthor {
  std::string name;
  std::string email;
};

// What a command's action is given.
struct CliContext {
  const OptionSet& globals;
  const OptionSet& options;            // the command's own options
  std::vector<std::string> arguments;  // what is left after the options
  std::vector<std::string> rawArgs;    // the whole command line but the program name
};

struct CliCommand {
  std::string name;
  std::vector<std::string> aliases;
  std::string usage;
  std::vector<Option> options;
  std::function<void(const CliContext&)> action;
};

// A command-line application: global options, then a command name, then the
// command's own options. Help ("help", "h", "-h", "--help") and version
// ("-v", "--version") are answered as plain text; a name that is no command
// runs the default action.
class CliApp {
 public:
  std::string name;
  std::string usage;
  std::string version;
  std::string copyright;
  std::vector<CliAuthor> authors;

  void addOption(Option option);
  void addCommand(CliCommand command);
  void setDefaultAction(std::function<void(const CliContext&)> action);
  // Runs before a command's action; false stops the command (it has reported).
  void setBeforeCommand(std::function<bool(const CliContext&)> check);

  // The help listing follows the sorted order; look-up is by name anyway.
  void sortOptionsAndCommands();

  // Runs on the arguments after the program name and returns the exit
  // status: 0 once a command, help or version ran; 1 when the arguments are
  // refused (usage error and help on standard output, the error after the
  // date and time on standard error).
  int run(const std::vector<std::string>& args);

  std::string helpText() const;
  std::string commandHelpText(const CliCommand& command) const;
  // "<name> version <version>"
  std::string versionText() const;

 private:
  const CliCommand* findCommand(const std::string& commandName) const;
  int refuse(const std::string& error, const std::string& help) const;
  OptionSet globalOptions() const;

  std::vector<Option> options_;
  std::vector<CliCommand> commands_;
  std::function<void(const CliContext&)> defaultAction_;
  std::function<bool(const CliContext&)> beforeCommand_;
};

}  // namespace utils
