/*
 * Drives the command line parser with a small sample tool whose actions note their calls in a Seen
 * record. Options before the command name are global; what follows belongs to the command, or goes
 * to the default action if no command matches. If command is still empty after a run, no action
 * was called, which is how the refusal and help tests recognise one that should not have happened.
 */
#include <gtest/gtest.h>

#include "service/utils/cliapp.h"

namespace {

struct Seen {
  std::string command;
  std::string params;
  std::string sign;
  std::vector<std::string> arguments;
};

// The actions keep a reference to seen while the app is returned by value, so seen must be
// declared before the app and outlive it.
utils::CliApp sampleApp(Seen& seen) {
  utils::CliApp app;
  app.name = "tool";
  app.usage = "NUVEX Setting";
  app.version = "v1";
  app.copyright = "(c) someone";
  // The closing true keeps the option out of the help text, yet it is still parsed and reaches the
  // action through the globals.
  app.addOption({"timestamp", {}, "timestamp for app sign check", "", false, true});
  app.addOption({"sign", {}, "sign for app sign check", "", false, true});
  // params, with the short name p, belongs to this command alone. The parser knows it after "list"
  // but not before.
  app.addCommand({"list", {}, "Config list", {{"params", {"p"}, "fields", "", false, false}},
                  [&seen](const utils::CliContext& context) {
                    seen.command = "list";
                    seen.params = context.options.value("params");
                    seen.sign = context.globals.value("sign");
                    seen.arguments = context.arguments;
                  }});
  app.addCommand({"delete", {}, "delete config", {}, [&seen](const utils::CliContext&) { seen.command = "delete"; }});
  app.setDefaultAction([&seen](const utils::CliContext& context) {
    seen.command = "default";
    seen.arguments = context.arguments;
  });
  return app;
}

TEST(CliApp, RunsTheNamedCommandWithGlobalAndOwnOptions) {
  Seen seen;
  utils::CliApp app = sampleApp(seen);
  // One or two dashes both introduce an option. "1" and "abc" are used up as option values, "list"
  // ends the global part, and "more" is left over as the only plain argument.
  EXPECT_EQ(app.run({"-timestamp", "1", "-sign", "abc", "list", "--params", "{}", "more"}), 0);
  EXPECT_EQ(seen.command, "list");
  EXPECT_EQ(seen.params, "{}");
  EXPECT_EQ(seen.sign, "abc");
  EXPECT_EQ(seen.arguments, std::vector<std::string>{"more"});
}

TEST(CliApp, UnknownOrMissingCommandRunsTheDefaultAction) {
  Seen seen;
  utils::CliApp app = sampleApp(seen);
  EXPECT_EQ(app.run({"xyz", "--params", "{}"}), 0);
  EXPECT_EQ(seen.command, "default");
  // From the unknown word on, the arguments are passed along unparsed, so --params is not refused
  // here.
  EXPECT_EQ(seen.arguments, (std::vector<std::string>{"xyz", "--params", "{}"}));
  // Clears the first result, otherwise the old "default" would hide a second run that calls
  // nothing.
  seen = Seen();
  EXPECT_EQ(app.run({"-sign", "s"}), 0);
  EXPECT_EQ(seen.command, "default");
  EXPECT_TRUE(seen.arguments.empty());
}

TEST(CliApp, CommandOptionBeforeTheCommandIsRefused) {
  Seen seen;
  utils::CliApp app = sampleApp(seen);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // In front of the command, -p is looked up among the global options and not found. The run ends
  // with status 1 before "list" is reached.
  int status = app.run({"-p", "{}", "list"});
  std::string out = testing::internal::GetCapturedStdout();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(seen.command, "");
  // rfind with position 0 tests for a prefix: the message and the usage text must open the output.
  EXPECT_EQ(out.rfind("Incorrect Usage: flag provided but not defined: -p\n\nNAME:\n   tool - NUVEX Setting\n", 0), 0u)
      << out;
  EXPECT_NE(err.find(" flag provided but not defined: -p\n"), std::string::npos) << err;
}

TEST(CliApp, HelpAndVersionArePlainText) {
  Seen seen;
  utils::CliApp app = sampleApp(seen);
  struct Case {
    std::vector<std::string> args;
    std::string startsWith;
  };
  // Asking for help or the version counts as success. "help list" and "list -h" lead to the same
  // command text.
  const Case cases[] = {
      {{"--version"}, "tool version v1\n"},
      {{"-v"}, "tool version v1\n"},
      {{"-h"}, "NAME:\n   tool - NUVEX Setting\n"},
      {{"help"}, "NAME:\n   tool - NUVEX Setting\n"},
      {{"help", "list"}, "NAME:\n   tool list - Config list\n"},
      {{"list", "-h"}, "NAME:\n   tool list - Config list\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(app.run(c.args), 0);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.rfind(c.startsWith, 0), 0u) << c.args.front() << "\n" << out;
  }
  EXPECT_EQ(seen.command, "");
}

TEST(CliApp, HelpListsCommandsSortedAndHidesHiddenOptions) {
  Seen seen;
  utils::CliApp app = sampleApp(seen);
  app.sortOptionsAndCommands();
  std::string help = app.helpText();
  // The search covers the whole help text, so the sample's name, usage and command descriptions
  // must not contain "sign" or "timestamp" themselves.
  EXPECT_EQ(help.find("sign"), std::string::npos) << help;
  EXPECT_EQ(help.find("timestamp"), std::string::npos) << help;
  size_t deleteLine = help.find("   delete");
  size_t listLine = help.find("   list");
  ASSERT_NE(deleteLine, std::string::npos) << help;
  ASSERT_NE(listLine, std::string::npos) << help;
  // The sample adds list before delete, so this order can only come from the sorting.
  EXPECT_LT(deleteLine, listLine);
  EXPECT_NE(help.find("COPYRIGHT:\n   (c) someone\n"), std::string::npos) << help;
  // Sorting changes the listing only.
  EXPECT_EQ(app.run({"delete"}), 0);
  EXPECT_EQ(seen.command, "delete");
}

}  // namespace
