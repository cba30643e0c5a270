/*
 * Starts the built lumetcfg program as a child process and compares its exit status and printed
 * lines. outputLines() strips leading lines that begin with "create ", so exact comparisons hold
 * on a first run as well as on later ones.
 */
#include <gtest/gtest.h>

#include "service/global/global.h"
#include "service/initialize/getversion.h"
#include "support/testsupport.h"

namespace {

std::string tool() { return lumettest::binDir() + "/lumetcfg"; }

// The last line of the output (the folder announcement of a first run may
// come before everything else).
std::vector<std::string> outputLines(const std::string& out) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  while (!lines.empty() && lines.front().rfind("create ", 0) == 0) lines.erase(lines.begin());
  return lines;
}

TEST(Lumetcfg, UnknownCommandPrintsTwoPlainLinesAndTheResultLine) {
  struct Case {
    std::vector<std::string> args;
    std::string first;
  };
  // Options before the command are consumed together with their values, so xyz is still found as
  // the command. Without arguments the reported name is empty.
  const Case cases[] = {
      {{"xyz"}, "xyz"},
      {{"-timestamp", "1700000000", "-sign", "0123", "xyz", "--params", "{}"}, "xyz"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {tool()};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    lumettest::CommandResult result = lumettest::run(argv);
    // An unknown command still exits with 0; the failure shows in code -1 of the JSON line.
    EXPECT_EQ(result.status, 0);
    // The bytes ef bc 9a are one UTF-8 character, the full-width colon U+FF1A.
    EXPECT_EQ(outputLines(result.out),
              (std::vector<std::string>{
                  "Not Found Command\xef\xbc\x9a" + c.first,
                  "Run Command lumetcfg help ",
                  "{\"code\":-1,\"message\":\"Not Found Command\xef\xbc\x9a" + c.first +
                      " Run Command lumetcfg help\",\"data\":{}}",
              }))
        << result.out;
  }
}

TEST(Lumetcfg, VersionTextIsExact) {
  for (const char* option : {"--version", "-v"}) {
    lumettest::CommandResult result = lumettest::run({tool(), option});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(outputLines(result.out),
              std::vector<std::string>{"lumetcfg version v2.1.0" + std::string(GetVersion())});
  }
  // The leading space separates this text from the version number printed before it.
  EXPECT_EQ(std::string(GetVersion()).rfind(" BUILD TIME: ", 0), 0u);
}

TEST(Lumetcfg, HelpHidesTheSignOptionsAndUnknownOptionsFail) {
  lumettest::CommandResult help = lumettest::run({tool(), "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("lumetcfg - NUVEX Setting"), std::string::npos) << help.out;
  // The first test passes -sign and -timestamp, so they are accepted but unlisted. The search
  // covers the whole output, so no other help text may contain these letters.
  EXPECT_EQ(help.out.find("sign"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("timestamp"), std::string::npos) << help.out;
  EXPECT_EQ(help.out.find("{\"code\""), std::string::npos) << help.out;

  lumettest::CommandResult refused = lumettest::run({tool(), "-p", "{}", "list"});
  // Unlike an unknown command, an undefined option gives status 1 and no JSON line.
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.out.find("Incorrect Usage: flag provided but not defined: -p"), std::string::npos) << refused.out;
  EXPECT_EQ(refused.out.find("{\"code\""), std::string::npos) << refused.out;
}

}  // namespace
