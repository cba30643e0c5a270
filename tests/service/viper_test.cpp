/*
 * Checks how the configuration embedded in the program becomes a typed record, and what is added
 * to it from outside. NuvexConfig loads the document, makes host paths absolute and takes the
 * secrets from a private file; the tests look at the finished record, at the file, and at the
 * helpers hostPath and bindConfig by themselves. They work on real paths below the home and
 * support folders.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "multimedia/base/platform.h"
#include "service/conf/secrets.h"
#include "service/core/viper.h"
#include "service/global/global.h"
#include "support/testsupport.h"

namespace {

TEST(Configuration, EmbeddedDocumentFillsTheRecord) {
  const conf::Server& config = global::NuvexConfig();
  const std::string support = multimedia::applicationSupportDir();
  EXPECT_EQ(config.System.Version, "v2.1.0");
  EXPECT_FALSE(config.System.Copyright.empty());
  EXPECT_TRUE(config.System.Sign);
  EXPECT_FALSE(config.System.Debug);
  EXPECT_TRUE(config.System.VerifyDaemon);
  EXPECT_TRUE(config.System.RandomPort);
  EXPECT_EQ(config.System.ProcessName, "lumetd");
  EXPECT_EQ(config.Zap.Level, "info");
  EXPECT_EQ(config.Zap.Format, "console");
  EXPECT_EQ(config.Zap.Prefix, "[Nuvex]");
  // Host paths come out absolute below the support folder, while the Windows counterparts keep the
  // relative text of the document.
  EXPECT_EQ(config.Zap.Director, support + "/logs/lumetcfg");
  EXPECT_EQ(config.Zap.WindowDirector, "\\AppData\\Roaming\\Tarvio Corvanta\\logs\\lumetcfg");
  EXPECT_EQ(config.Zap.LinkName, "");
  EXPECT_TRUE(config.Zap.ShowLine);
  EXPECT_EQ(config.Zap.EncodeLevel, "LowercaseLevelEncoder");
  EXPECT_EQ(config.Zap.StacktraceKey, "stacktrace");
  EXPECT_FALSE(config.Zap.LogInConsole);
  EXPECT_EQ(config.ZapForDaemon.Director, support + "/logs/lumetd");
  EXPECT_EQ(config.Sqlite.FilePath, support + "/data/nuvex.db");
  EXPECT_EQ(config.Sqlite.WindowFilePath, "\\AppData\\Roaming\\Tarvio Corvanta\\data\\nuvex.db");
  EXPECT_EQ(config.UserData.ModelDirector, support + "/model");
  EXPECT_EQ(config.UserData.LocalTempDirector, support + "/lumetd/Temp");
  EXPECT_EQ(config.UserData.WindowsLocalTempDirector, "\\AppData\\Local\\Temp");
  // The raw document stays readable beside the record, under its own hyphenated key.
  EXPECT_TRUE(global::NuvexVp()["zapfordaemon"]["show-line"].as<bool>());
}

TEST(Configuration, SecretsComeFromAPrivateFile) {
  const conf::System& system = global::NuvexConfig().System;
  // Only the lengths are compared, so a failure does not print the values.
  EXPECT_EQ(system.AppKey.size(), 2u);
  EXPECT_EQ(system.AppSecret.size(), 21u);
  EXPECT_EQ(system.SignText.size(), 13u);
  struct stat status {};
  ASSERT_EQ(stat(conf::secretsPath().c_str(), &status), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(conf::secretsPath(), multimedia::applicationSupportDir() + "/config/secrets.json");
}

TEST(Configuration, PathsOutsideTheSupportFolderStayBelowHome) {
  // HOME must be set, because a string cannot be built from a null pointer.
  const std::string home = std::getenv("HOME");
  EXPECT_EQ(core::hostPath("/Library/Application Support/Tarvio_Nuvex"), multimedia::applicationSupportDir());
  // The match has to stop at a path separator: this folder begins with the same characters as the
  // support folder but is another one.
  EXPECT_EQ(core::hostPath("/Library/Application Support/Tarvio_NuvexOther/x"),
            home + "/Library/Application Support/Tarvio_NuvexOther/x");
  EXPECT_EQ(core::hostPath("/elsewhere/logs"), home + "/elsewhere/logs");
}

TEST(Configuration, ValuesOfTheWrongShapeAreRefused) {
  struct Case {
    const char* document;
    const char* error;
  };
  const Case cases[] = {
      {"system:\n  sign: perhaps\n", "cannot parse 'system.sign' as bool"},
      {"zap:\n  director: [a, b]\n", "cannot parse 'zap.director' as string"},
      {"sqlite: text\n", "'sqlite' expected a map"},
      {"- a\n- b\n", "the document is not a map"},
      {"system:\n  sign: yes\n  version: 3\n", ""},
  };
  // Each document gets a fresh record, so no value is carried over. An error names the full dotted
  // key; an empty text means success.
  for (const Case& c : cases) {
    conf::Server config;
    EXPECT_EQ(core::bindConfig(YAML::Load(c.document), config), c.error) << c.document;
  }
  conf::Server config;
  ASSERT_EQ(core::bindConfig(YAML::Load("system:\n  sign: yes\n  version: 3\n"), config), "");
  // Binding converts scalars to the field's type: "yes" becomes true and the number 3 becomes the
  // text "3".
  EXPECT_TRUE(config.System.Sign);
  EXPECT_EQ(config.System.Version, "3");
}

TEST(ConfigurationDeathTest, SecretsThatCannotBeMadeStopTheProcess) {
  std::string support = multimedia::applicationSupportDir();
  std::filesystem::create_directories(support);
  // A plain file now occupies the folder's path, so the folder for the secrets cannot be created.
  // The load must then end the process with status 1, which happens in the child process of
  // EXPECT_EXIT.
  lumettest::writeFile(support + "/config", "a file where the folder should be");
  EXPECT_EXIT(global::NuvexConfig(), testing::ExitedWithCode(1), "Loading config err: cannot create the secrets file");
}

}  // namespace
