/*
 * Checks conf::loadSecrets(), which creates a file of random values when there is none, returns
 * the same values on later calls and reports a broken file through the error text. The tests work
 * in temporary folders and compare the returned values with the file. They also cover several
 * threads that start on one path and a file that lacks the newer keys.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <thread>

#include "service/conf/secrets.h"
#include "support/testsupport.h"

namespace {

TEST(Secrets, MadeOnceWithRandomValuesReadableByTheOwnerOnly) {
  // The config folder does not exist yet, so loadSecrets() has to make it as well.
  std::string path = lumettest::makeTempDir("secrets") + "/config/secrets.json";
  std::string error;
  conf::Secrets first = conf::loadSecrets(path, error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(first.appKey.size(), 2u);
  EXPECT_EQ(first.appSecret.size(), 21u);
  EXPECT_EQ(first.signText.size(), 13u);
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // The mask drops the file type bits; 0600 is read and write for the owner.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  conf::Secrets again = conf::loadSecrets(path, error);
  EXPECT_EQ(error, "");
  EXPECT_EQ(again.appSecret, first.appSecret);
  EXPECT_EQ(again.signText, first.signText);

  std::string other = lumettest::makeTempDir("secrets") + "/secrets.json";
  EXPECT_NE(conf::loadSecrets(other, error).appSecret, first.appSecret);
}

TEST(Secrets, ProgramsStartingTogetherShareOneSetOfValues) {
  std::string path = lumettest::makeTempDir("race") + "/config/secrets.json";
  constexpr int kPrograms = 8;
  // Sized before the threads start: a thread writes just its own element, so no lock is needed and
  // nothing moves.
  std::vector<conf::Secrets> seen(kPrograms);
  std::vector<std::string> errors(kPrograms);
  std::vector<std::thread> threads;
  for (int i = 0; i < kPrograms; ++i) {
    // The index is captured by value because the loop changes it while the threads run.
    threads.emplace_back([&, i] { seen[i] = conf::loadSecrets(path, errors[i]); });
  }
  for (auto& thread : threads) thread.join();
  for (int i = 0; i < kPrograms; ++i) {
    EXPECT_EQ(errors[i], "");
    EXPECT_EQ(seen[i].appSecret, seen[0].appSecret);
    EXPECT_EQ(seen[i].appKey, seen[0].appKey);
  }
  EXPECT_EQ(lumettest::readFile(path).find(".XXXXXX"), std::string::npos);
}

TEST(Secrets, BrokenFileIsReportedAndLeftAlone) {
  std::string folder = lumettest::makeTempDir("broken");
  // In turn: text that is not JSON, a secret of 5 characters instead of 21, and a file without
  // sign_text.
  const char* contents[] = {"not json", R"({"app_key":"ab","app_secret":"short","sign_text":"abcdefghijklm"})",
                            R"({"app_key":"ab","app_secret":"123456789012345678901"})"};
  for (const char* text : contents) {
    std::string path = folder + "/secrets.json";
    lumettest::writeFile(path, text);
    std::string error;
    conf::Secrets secrets = conf::loadSecrets(path, error);
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_TRUE(secrets.appSecret.empty()) << text;
    // A refused file must not be replaced by fresh values.
    EXPECT_EQ(lumettest::readFile(path), text);
  }
}

}  // namespace

namespace {

TEST(Secrets, FileKeysAreAddedOnceToAFileMadeWithoutThem) {
  std::string path = lumettest::makeTempDir("secrets") + "/secrets.json";
  // The three entries have the expected lengths of 2, 21 and 13, so nothing but the file keys is
  // missing.
  lumettest::writeFile(path, R"({"app_key":"ab","app_secret":"123456789012345678901","sign_text":"abcdefghijklm"})");
  std::string error;
  conf::Secrets first = conf::loadSecrets(path, error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(first.appSecret, "123456789012345678901");
  EXPECT_EQ(first.fileKey.size(), 32u);
  EXPECT_EQ(first.fileIv.size(), 32u);
  EXPECT_NE(first.fileKey, first.fileIv);
  // Keys made in memory but not written to the file would differ on this second load.
  conf::Secrets again = conf::loadSecrets(path, error);
  EXPECT_EQ(again.fileKey, first.fileKey);
  EXPECT_EQ(again.fileIv, first.fileIv);
  EXPECT_EQ(again.appKey, "ab");
}

}  // namespace
