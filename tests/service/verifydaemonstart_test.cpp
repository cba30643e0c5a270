/*
 * Checks the token that lets the daemon start: how it is computed, how old it may be, and how the
 * command line carrying it is read. Most tests build arguments, run them through the real option
 * set with parsed, and hand the result to VerifyDaemonStart together with a fixed time. The launch
 * time and the usage exit are tested against the running process and a child process.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "service/app/services/verifydaemonstart.h"

namespace {

// A fixed clock keeps the age limits exact; with the real time, a test at the five-second edge
// could tip over while running.
constexpr int64_t kNow = 1700000000;
const std::string kSecret = "s3cr3t-s3cr3t-s3cr3t-";

// A parse failure is reported here with its error text, so a broken argument list is not mistaken
// for a refused token.
utils::OptionSet parsed(const std::vector<std::string>& args) {
  utils::OptionSet options = services::daemonOptions();
  size_t next = 0;
  std::string error;
  EXPECT_EQ(options.parse(args, next, error), utils::OptionSet::Status::Ok) << error;
  return options;
}

TEST(StartToken, IsMd5OfTimestampSecretAndReversedTimestamp) {
  // The digest is over the timestamp, the secret and the timestamp backwards, so 1700000000
  // contributes 0000000071 at the end.
  EXPECT_EQ(services::StartToken("1700000000", kSecret), "7032be3523812954d2bbace2cf7c0d32");
}

// A token is good for five seconds either way, ends included: ages 5 and -5 pass, 6 and -60 fail.
// The token and the plain timestamp must also belong together, letter case included.
TEST(StartToken, CheckAcceptsOnlyAFreshMatchingToken) {
  auto token = [](int64_t timestamp) { return services::StartToken(std::to_string(timestamp), kSecret); };
  struct Case {
    const char* what;
    std::vector<std::string> args;
    bool accepted;
  };
  const Case cases[] = {
      {"now", {"-daemonsecret", token(kNow), "-daemontimestamp", std::to_string(kNow)}, true},
      {"5 s old", {"-daemonsecret", token(kNow - 5), "-daemontimestamp", std::to_string(kNow - 5)}, true},
      {"6 s old", {"-daemonsecret", token(kNow - 6), "-daemontimestamp", std::to_string(kNow - 6)}, false},
      {"5 s ahead", {"-daemonsecret", token(kNow + 5), "-daemontimestamp", std::to_string(kNow + 5)}, true},
      {"a minute ahead", {"-daemonsecret", token(kNow + 60), "-daemontimestamp", std::to_string(kNow + 60)}, false},
      {"other forms", {"--daemonsecret=" + token(kNow), "--daemontimestamp", std::to_string(kNow)}, true},
      {"with sign options",
       {"-timestamp", "1", "-sign", "x", "-daemonsecret", token(kNow), "-daemontimestamp", std::to_string(kNow)},
       true},
      {"token of another time", {"-daemonsecret", token(kNow - 1), "-daemontimestamp", std::to_string(kNow)}, false},
      {"upper-case token", {"-daemonsecret", "7058D88C84F96DAB91A4D674B9274E16", "-daemontimestamp", "1700000000"},
       false},
      {"timestamp not a number", {"-daemonsecret", token(kNow), "-daemontimestamp", "17000x0000"}, false},
      {"no options", {}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(services::VerifyDaemonStart(parsed(c.args), kSecret, kNow), c.accepted) << c.what;
  EXPECT_FALSE(services::VerifyDaemonStart(parsed({"-daemonsecret", services::StartToken("1700000000", ""),
                                                   "-daemontimestamp", "1700000000"}),
                                           "", kNow));
}

// A daemon that took long to load still takes the token it was started
// with; the age counts to its launch, not to the check.
TEST(StartToken, TheTokensAgeCountsToTheLaunch) {
  auto args = [](int64_t timestamp) {
    return std::vector<std::string>{"-daemonsecret", services::StartToken(std::to_string(timestamp), kSecret),
                                    "-daemontimestamp", std::to_string(timestamp)};
  };
  // Launch is nine seconds before the check. A token made one second before launch is ten seconds
  // old at the check, yet passes; one made six seconds before launch is too old.
  const int64_t launched = kNow - 9;
  EXPECT_TRUE(services::VerifyDaemonStart(parsed(args(launched - 1)), kSecret, launched, kNow));
  EXPECT_FALSE(services::VerifyDaemonStart(parsed(args(launched - 6)), kSecret, launched, kNow));
  // The later time gives no extra room: this timestamp is six seconds ahead even of the check.
  EXPECT_FALSE(services::VerifyDaemonStart(parsed(args(kNow + 6)), kSecret, launched, kNow));
}

TEST(StartToken, TheLaunchTimeIsThisProcesssStart) {
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // Compared with whole seconds of the wall clock, so a process started within the current second
  // may give an equal value.
  const int64_t launched = services::ProcessLaunchTime();
  EXPECT_LE(launched, now);
  // The test program has run for minutes at most, not since the boot.
  EXPECT_GT(launched, now - 600);
}

TEST(StartToken, ParsingStopsAtTheFirstNonOption) {
  utils::OptionSet options = services::daemonOptions();
  size_t next = 0;
  std::string error;
  std::vector<std::string> args = {"-daemonsecret", "a", "serve", "-daemontimestamp", "1"};
  EXPECT_EQ(options.parse(args, next, error), utils::OptionSet::Status::Ok);
  // Parsing leaves next at the index of "serve", here 2. The timestamp option behind it stays
  // unread, so its value is empty.
  EXPECT_EQ(next, 2u);
  EXPECT_EQ(options.value("daemontimestamp"), "");
}

// This overload takes raw arguments and ends the process itself on a bad option. EXPECT_EXIT runs
// it in a child process and matches the text as a pattern against its stderr.
TEST(StartTokenDeathTest, UnknownOptionEndsWithUsageAndStatus2) {
  EXPECT_EXIT(services::VerifyDaemonStart(std::vector<std::string>{"-bogus", "1"}), testing::ExitedWithCode(2),
              "flag provided but not defined: -bogus\nUsage of lumetd:\n  -daemonsecret string");
}

}  // namespace
