/*
 * Loads the configuration that is compiled into the program. Viper() parses the YAML asset,
 * bindConfig() copies its sections into the record, hostPath() turns five path values into paths
 * on this machine, and the secrets are added last from their own file. One error text is shared by
 * all section readers: the first failure makes the remaining reads do nothing, and its text is
 * what the caller gets.
 */
#include "service/core/viper.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "multimedia/base/platform.h"
#include "service/conf/secrets.h"
#include "service/utils/bindata.h"

namespace core {

namespace {

constexpr std::string_view kSupportPrefix = "/Library/Application Support/Tarvio_Nuvex";

// An unset or empty HOME falls back to the password database; the result is empty when that has no
// entry either.
std::string homeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  struct passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

// Reads one key of a section; a missing key keeps the default, a value of the
// wrong shape is an error.
class SectionReader {
 public:
  // Keeps a reference to the caller's error text, which must outlive the reader. Readers built on
  // the same text stop together after the first failure.
  SectionReader(const YAML::Node& tree, std::string section, std::string& error)
      : node_(tree[section]), section_(std::move(section)), error_(error) {}

  void text(const char* key, std::string& out) {
    YAML::Node value = find(key);
    if (!value) return;
    if (!value.IsScalar()) {
      fail(key, "string");
      return;
    }
    // The scalar is taken as written, so an unquoted 1.10 stays "1.10" and is not turned into a
    // number.
    out = value.Scalar();
  }

  void flag(const char* key, bool& out) {
    YAML::Node value = find(key);
    if (!value) return;
    // yaml-cpp also accepts words such as yes, no, on and off. When decoding fails, the default in
    // `out` remains.
    if (!value.IsScalar() || !YAML::convert<bool>::decode(value, out)) fail(key, "bool");
  }

 private:
  YAML::Node find(const char* key) {
    if (!error_.empty() || !node_ || node_.IsNull()) return YAML::Node(YAML::NodeType::Undefined);
    // Tested before the lookup because yaml-cpp throws when a scalar is subscripted, and this
    // class reports errors as text.
    if (!node_.IsMap()) {
      error_ = "'" + section_ + "' expected a map";
      return YAML::Node(YAML::NodeType::Undefined);
    }
    YAML::Node value = node_[key];
    // A key written without a value counts as missing, so the default stays.
    if (!value || value.IsNull()) return YAML::Node(YAML::NodeType::Undefined);
    return value;
  }

  void fail(const char* key, const char* type) {
    error_ = "cannot parse '" + section_ + "." + key + "' as " + type;
  }

  YAML::Node node_;
  std::string section_;
  std::string& error_;
};

// The keys mix '_' and '-' and must match the document exactly: a misspelled key is no error and
// just leaves the default.
void bindZap(const YAML::Node& tree, const char* section, conf::Zap& zap, std::string& error) {
  SectionReader reader(tree, section, error);
  reader.text("level", zap.Level);
  reader.text("format", zap.Format);
  reader.text("prefix", zap.Prefix);
  reader.text("director", zap.Director);
  reader.text("window_director", zap.WindowDirector);
  reader.text("link-name", zap.LinkName);
  reader.flag("show-line", zap.ShowLine);
  reader.text("encode-level", zap.EncodeLevel);
  reader.text("stacktrace-key", zap.StacktraceKey);
  reader.flag("log-in-console", zap.LogInConsole);
}

}  // namespace

std::string hostPath(const std::string& value) {
  std::string_view text(value);
  // The character after the prefix must be '/' or the end, so a folder whose name merely begins
  // with the prefix does not match. The prefix followed by "/logs" becomes the support folder plus
  // "/logs".
  if (text.substr(0, kSupportPrefix.size()) == kSupportPrefix &&
      (text.size() == kSupportPrefix.size() || text[kSupportPrefix.size()] == '/')) {
    return multimedia::applicationSupportDir() + std::string(text.substr(kSupportPrefix.size()));
  }
  // No separator is added, so the value has to start with '/': "/Movies" gives the home folder
  // plus "/Movies".
  return homeDir() + value;
}

// After an error the record may be partly filled, with the values read before the failure, so
// callers should not use it.
std::string bindConfig(const YAML::Node& tree, conf::Server& config) {
  std::string error;
  if (!tree.IsMap()) return "the document is not a map";
  bindZap(tree, "zapfordaemon", config.ZapForDaemon, error);
  bindZap(tree, "zap", config.Zap, error);
  SectionReader sqlite(tree, "sqlite", error);
  sqlite.text("file_path", config.Sqlite.FilePath);
  sqlite.text("window_file_path", config.Sqlite.WindowFilePath);
  SectionReader system(tree, "system", error);
  system.text("version", config.System.Version);
  system.text("copyright", config.System.Copyright);
  system.text("process-name", config.System.ProcessName);
  system.flag("sign", config.System.Sign);
  system.flag("debug", config.System.Debug);
  system.flag("verify-daemon", config.System.VerifyDaemon);
  system.flag("random-port", config.System.RandomPort);
  SectionReader userdata(tree, "userdata", error);
  userdata.text("model_director", config.UserData.ModelDirector);
  userdata.text("windows_model_director", config.UserData.WindowModelDirector);
  userdata.text("local_temp_director", config.UserData.LocalTempDirector);
  userdata.text("windows_local_temp_director", config.UserData.WindowsLocalTempDirector);
  return error;
}

std::string Viper(conf::Server& config, YAML::Node& tree) {
  utils::AssetData document = utils::Asset("config.yaml");
  if (!document.ok()) return document.error;
  // Parsing reports bad YAML by exception, which is turned into text here.
  try {
    tree = YAML::Load(document.bytes);
  } catch (const YAML::Exception& failure) {
    return std::string("Loading config err: ") + failure.what();
  }
  std::string error = bindConfig(tree, config);
  if (!error.empty()) return "Loading config err: " + error;
  // Runs once, after binding. A second pass over a path below the home folder would put the home
  // folder in front again. The window variants are left as the document has them.
  for (std::string* path : {&config.Zap.Director, &config.ZapForDaemon.Director, &config.Sqlite.FilePath,
                            &config.UserData.ModelDirector, &config.UserData.LocalTempDirector}) {
    *path = hostPath(*path);
  }
  // Only the three signing values are copied into the record; the file key and IV stay out of it.
  conf::Secrets secrets = conf::loadSecrets(conf::secretsPath(), error);
  if (!error.empty()) return "Loading config err: " + error;
  config.System.AppKey = secrets.appKey;
  config.System.AppSecret = secrets.appSecret;
  config.System.SignText = secrets.signText;
  return std::string();
}

}  // namespace core
