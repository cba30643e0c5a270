/*
 * Checks the command-line parsing and usage text of utils::OptionSet against one shared set of
 * four options. The tests get a fresh set from sample(), run parse() on a list of words, then look
 * at the status, the error text, the stored values and the index where parsing stopped. The last
 * two tests compare the usage text, once after a parse that failed midway.
 */
#include <gtest/gtest.h>

#include "service/utils/optionset.h"

namespace {

// The brace lists give name, aliases, help text, default and two switches. The first switch marks
// verbose as a boolean that needs no separate value, the second keeps sign out of the usage text.
utils::OptionSet sample() {
  utils::OptionSet options;
  options.add({"params", {"p"}, "fields", "", false, false});
  options.add({"open", {"o"}, "really", "false", false, false});
  options.add({"verbose", {}, "talk", "false", true, false});
  options.add({"sign", {}, "sign for app sign check", "", false, true});
  return options;
}

TEST(OptionSet, AcceptsEverySpelling) {
  struct Case {
    std::vector<std::string> args;
    std::string params;
    bool verbose;
    // Index of the first word left unread. {"-verbose=false", "-p", "v"} uses three words and
    // gives 3; "--" is itself consumed and gives 1, while "word" and a lone "-" stop the parse at
    // 0.
    size_t next;
  };
  const Case cases[] = {
      {{"-params", "{}"}, "{}", false, 2},
      {{"--params", "{}"}, "{}", false, 2},
      {{"-params={\"a\":\"=\"}"}, "{\"a\":\"=\"}", false, 1},
      {{"--p=x"}, "x", false, 1},
      {{"-p", "-x"}, "-x", false, 2},  // a value may start with a dash
      {{"-verbose", "rest"}, "", true, 1},
      {{"-verbose=false", "-p", "v"}, "v", false, 3},
      {{"--", "-p", "v"}, "", false, 1},
      {{"word", "-p", "v"}, "", false, 0},
      {{"-", "-p", "v"}, "", false, 0},
  };
  for (const Case& c : cases) {
    // Parsed values stay in the object, so a set reused here would carry them into the next case.
    utils::OptionSet options = sample();
    size_t next = 0;
    std::string error;
    ASSERT_EQ(options.parse(c.args, next, error), utils::OptionSet::Status::Ok) << c.args.front() << error;
    EXPECT_EQ(options.value("params"), c.params) << c.args.front();
    EXPECT_EQ(options.flag("verbose"), c.verbose) << c.args.front();
    EXPECT_EQ(next, c.next) << c.args.front();
  }
}

TEST(OptionSet, RefusesWhatItDoesNotKnow) {
  struct Case {
    std::vector<std::string> args;
    utils::OptionSet::Status status;
    std::string error;
  };
  const Case cases[] = {
      {{"-x"}, utils::OptionSet::Status::Error, "flag provided but not defined: -x"},
      {{"--params"}, utils::OptionSet::Status::Error, "flag needs an argument: -params"},
      {{"---params", "v"}, utils::OptionSet::Status::Error, "bad flag syntax: ---params"},
      {{"-verbose=maybe"}, utils::OptionSet::Status::Error, "invalid boolean value \"maybe\" for -verbose: parse error"},
      {{"-h"}, utils::OptionSet::Status::Help, ""},
      {{"--help"}, utils::OptionSet::Status::Help, ""},
  };
  for (const Case& c : cases) {
    utils::OptionSet options = sample();
    size_t next = 0;
    std::string error;
    EXPECT_EQ(options.parse(c.args, next, error), c.status) << c.args.front();
    // The message about a missing argument names the option with one dash however it was typed, so
    // --params is reported as -params. Help leaves the text empty.
    EXPECT_EQ(error, c.error) << c.args.front();
  }
}

TEST(OptionSet, UsageLeavesHiddenOptionsOut) {
  std::string usage = sample().usage();
  EXPECT_NE(usage.find("  -params string\n    \tfields\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("  -verbose\n    \ttalk\n"), std::string::npos) << usage;
  EXPECT_NE(usage.find("(default \"false\")"), std::string::npos) << usage;
  // The help text of this option also contains "sign", so a leak of either its name or its
  // description is found.
  EXPECT_EQ(usage.find("sign"), std::string::npos) << usage;
}

// The usage printed after a refused line shows what the options default to,
// never the values that line gave.
TEST(OptionSet, UsageAfterParsingShowsTheDefaultsNotTheGivenValues) {
  utils::OptionSet options = sample();
  size_t next = 0;
  std::string error;
  // A failed parse is not rolled back: the three options before -x keep their values, as the
  // checks below show, so the usage text has given values it could wrongly print.
  ASSERT_EQ(options.parse({"-params", "secret-ish", "-open", "yes", "-verbose", "-x"}, next, error),
            utils::OptionSet::Status::Error);
  EXPECT_EQ(options.value("params"), "secret-ish");
  EXPECT_EQ(options.value("open"), "yes");
  EXPECT_TRUE(options.flag("verbose"));
  EXPECT_EQ(options.usage(), sample().usage());
}

}  // namespace
