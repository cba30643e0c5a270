/*
 * Runs the logger against temporary folders and reads back the log file of the current day to
 * check line layout, level filtering, stack traces, JSON output and process exits. zapConfig()
 * prepares the settings, quietLogger() builds a logger while hiding what its creation prints, and
 * todaysFile() works out the path to read. Entries are read from disk right after they are logged,
 * so the tests rely on them reaching the file without a flush call.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "service/core/logger.h"
#include "support/testsupport.h"

namespace {

conf::Zap zapConfig(const std::string& level) {
  conf::Zap zap;
  zap.Level = level;
  zap.Format = "console";
  zap.Prefix = "[Nuvex]";
  // The nested folder does not exist yet, which is why creating the logger prints the announcement
  // that the first test expects.
  zap.Director = lumettest::makeTempDir("log") + "/logs/lumetcfg";
  zap.ShowLine = true;
  zap.EncodeLevel = "LowercaseLevelEncoder";
  zap.StacktraceKey = "stacktrace";
  return zap;
}

std::string todaysFile(const conf::Zap& zap) {
  // The file is named by local date, so the path matches only while the entry and this call fall
  // on the same day.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char name[32];
  std::strftime(name, sizeof(name), "/%Y-%m-%d.log", &local);
  return zap.Director + name;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // A last line without a newline is still kept, while a final newline adds no empty entry, so
    // the size equals the number of lines written.
    if (end == std::string::npos) end = text.size();
    result.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

std::shared_ptr<core::Logger> quietLogger(const conf::Zap& zap) {
  // Capturing has to start before core::Zap, because the folder announcement is printed there.
  // Later output of the logger is not held back.
  testing::internal::CaptureStdout();
  auto logger = core::Zap(zap);
  testing::internal::GetCapturedStdout();
  return logger;
}

TEST(Logger, WritesConsoleLinesIntoTheFileOfToday) {
  conf::Zap zap = zapConfig("info");
  testing::internal::CaptureStdout();
  auto logger = core::Zap(zap);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "create " + zap.Director + " directory\n");
  logger->info("converted {} files", 3);
  logger->warn("name {}");  // no arguments: the text is kept as it is

  std::vector<std::string> written = lines(lumettest::readFile(todaysFile(zap)));
  ASSERT_EQ(written.size(), 2u);
  // The prefix stands directly before the time, and tabs separate the other parts. The optional
  // group accepts a caller path with or without leading folders.
  const std::regex format(
      R"(\[Nuvex\]\d{4}/\d{2}/\d{2} - \d{2}:\d{2}:\d{2}\.\d{3}\tinfo\t(.*/)?tests/service/logger_test\.cpp:\d+\tconverted 3 files)");
  EXPECT_TRUE(std::regex_match(written[0], format)) << written[0];
  EXPECT_NE(written[1].find("\twarn\t"), std::string::npos) << written[1];
  // Eight characters are the tab and the seven of "name {}".
  EXPECT_EQ(written[1].substr(written[1].size() - 8), "\tname {}") << written[1];
}

TEST(Logger, LevelNamesCompareExactlyAndFallBackToInfo) {
  struct Case {
    const char* level;
    const char* kept;  // d, i, w, e for debug, info, warn, error entries
  };
  // A name that does not match exactly, such as DEBUG or empty text, counts as info. dpanic ranks
  // above error, so none of the four entries is kept.
  const Case cases[] = {
      {"debug", "diwe"}, {"info", "iwe"}, {"warn", "we"},  {"error", "e"},
      {"dpanic", ""},    {"Info", "iwe"}, {"DEBUG", "iwe"}, {"", "iwe"},
  };
  for (const Case& c : cases) {
    conf::Zap zap = zapConfig(c.level);
    auto logger = quietLogger(zap);
    logger->debug("entry d");
    logger->info("entry i");
    logger->warn("entry w");
    logger->error("entry e");
    std::string kept;
    for (const std::string& line : lines(lumettest::readFile(todaysFile(zap)))) {
      auto at = line.find("\tentry ");
      // The marker is seven characters long, so the rest of the line is the entry's single letter.
      // Lines without the marker, such as those of a stack trace, are skipped.
      if (at != std::string::npos) kept += line.substr(at + 7);
    }
    EXPECT_EQ(kept, c.kept) << c.level;
  }
  EXPECT_EQ(core::levelFromText("fatal"), core::Level::Fatal);
  EXPECT_EQ(core::levelFromText("Fatal"), core::Level::Info);
}

TEST(Logger, StackTracesFollowOnlyAtDebugAndErrorLevels) {
  struct Case {
    const char* level;
    bool traced;
  };
  // The configured level decides, not the level of the entry: the same error entry gets a trace at
  // error and debug but none at info or warn.
  const Case cases[] = {{"error", true}, {"debug", true}, {"info", false}, {"warn", false}};
  for (const Case& c : cases) {
    conf::Zap zap = zapConfig(c.level);
    auto logger = quietLogger(zap);
    logger->error("failed");
    std::vector<std::string> written = lines(lumettest::readFile(todaysFile(zap)));
    ASSERT_FALSE(written.empty()) << c.level;
    EXPECT_EQ(written.size() > 1, c.traced) << c.level;
    for (size_t i = 1; i < written.size(); ++i) EXPECT_NE(written[i].rfind("[Nuvex]", 0), 0u) << written[i];
  }
}

TEST(Logger, JsonLinesCarryTheStackTraceUnderItsKey) {
  conf::Zap zap = zapConfig("error");
  zap.Format = "json";
  zap.StacktraceKey = "trace";
  auto logger = quietLogger(zap);
  logger->error("failed {}", "<x>");
  // The explicit file and line become the caller, and the fields become top-level keys of the JSON
  // object.
  logger->log(core::Level::Error, "with fields",
              nlohmann::json{{"path", "/a"}}, "file.cpp", 7);
  std::vector<std::string> written = lines(lumettest::readFile(todaysFile(zap)));
  // Line breaks of a trace are escaped inside its JSON string, so two entries give exactly two
  // lines.
  ASSERT_EQ(written.size(), 2u);
  // ordered_json keeps the order found in the file; plain json would sort the keys and hide a
  // change.
  nlohmann::ordered_json first = nlohmann::ordered_json::parse(written[0]);
  std::vector<std::string> keys;
  for (const auto& item : first.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"level", "time", "caller", "message", "trace"}));
  EXPECT_EQ(first["level"], "error");
  EXPECT_EQ(first["message"], "failed <x>");
  EXPECT_FALSE(first["trace"].get<std::string>().empty());
  nlohmann::json second = nlohmann::json::parse(written[1]);
  EXPECT_EQ(second["caller"], "file.cpp:7");
  EXPECT_EQ(second["path"], "/a");
}

TEST(Logger, LevelEncodersCallerSwitchAndFields) {
  struct Case {
    const char* encoder;
    const char* levelText;
  };
  // The colour codes enclose just the level text, inside the tabs, and an unknown encoder name
  // gives the plain lower-case form.
  const Case cases[] = {
      {"LowercaseLevelEncoder", "\twarn\t"},
      {"CapitalLevelEncoder", "\tWARN\t"},
      {"LowercaseColorLevelEncoder", "\t\x1b[33mwarn\x1b[0m\t"},
      {"CapitalColorLevelEncoder", "\t\x1b[33mWARN\x1b[0m\t"},
      {"SomethingElse", "\twarn\t"},
  };
  for (const Case& c : cases) {
    conf::Zap zap = zapConfig("info");
    zap.EncodeLevel = c.encoder;
    // With this off the caller is left out even though a file name is passed, so the message
    // directly follows the level.
    zap.ShowLine = false;
    auto logger = quietLogger(zap);
    logger->log(core::Level::Warn, "moved", nlohmann::json{{"to", "b"}, {"from", "a"}}, "ignored.cpp", 1);
    std::string written = lumettest::readFile(todaysFile(zap));
    auto at = written.find(c.levelText);
    ASSERT_NE(at, std::string::npos) << c.encoder << written;
    EXPECT_EQ(written.substr(at + std::string(c.levelText).size()), "moved\t{\"from\": \"a\", \"to\": \"b\"}\n")
        << c.encoder;
  }
}

TEST(Logger, ConsoleCopyGoesToStandardOutput) {
  conf::Zap zap = zapConfig("info");
  zap.LogInConsole = true;
  auto logger = quietLogger(zap);
  // Capturing starts after creation so that the folder announcement stays out, and the copy can be
  // compared with the file byte for byte.
  testing::internal::CaptureStdout();
  logger->info("both places");
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, lumettest::readFile(todaysFile(zap)));
  EXPECT_NE(out.find("\tboth places\n"), std::string::npos) << out;
}

TEST(Logger, WriterThatCannotBeMadeDropsEntries) {
  conf::Zap zap = zapConfig("info");
  // A regular file stands where a parent folder is needed, so the log folder cannot be created,
  // whatever rights the user has.
  std::string blocker = lumettest::makeTempDir("blocked") + "/file";
  lumettest::writeFile(blocker, "not a folder");
  zap.Director = blocker + "/logs";
  testing::internal::CaptureStdout();
  auto logger = core::Zap(zap);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Get Write Syncer Failed err:"), std::string::npos) << out;
  // A logger without a writer must still accept calls and leave the blocking file unchanged.
  logger->error("dropped");
  logger->flush();
  EXPECT_EQ(lumettest::readFile(blocker), "not a folder");
}

TEST(LoggerDeathTest, FatalWritesItsLineThenExitsWithStatus1) {
  conf::Zap zap = zapConfig("info");
  auto logger = quietLogger(zap);
  // The statement runs in a child process, so its line must be on disk before the exit for the
  // parent to find it.
  EXPECT_EXIT(logger->fatal("cannot go on"), testing::ExitedWithCode(1), "");
  EXPECT_NE(lumettest::readFile(todaysFile(zap)).find("\tfatal\t"), std::string::npos);
  // Here the process only has to end with a failure; the exact status is not pinned.
  EXPECT_DEATH(logger->panic("broken"), "");
  EXPECT_NE(lumettest::readFile(todaysFile(zap)).find("\tpanic\t"), std::string::npos);
}

}  // namespace
