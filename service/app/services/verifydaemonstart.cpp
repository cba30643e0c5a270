#include "service/app/services/verifydaemonstart.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "service/app/app_secret/appsecret.h"
#include "service/global/global.h"
#include "service/utils/md5.h"

namespace services {

std::string StartToken(const std::string& timestamp, const std::string& appSecret) {
  std::string reversed(timestamp.rbegin(), timestamp.rend());
  return utils::StrToMd5(timestamp + appSecret + reversed);
}

utils::OptionSet daemonOptions() {
  utils::OptionSet options;
  options.add({"daemonsecret", {}, "start-up token", "", false, false});
  options.add({"daemontimestamp", {}, "start-up token time (Unix seconds)", "", false, false});
  options.add({"timestamp", {}, "timestamp for app sign check", "", false, false});
  options.add({"sign", {}, "sign for app sign check", "", false, false});
  return options;
}

bool VerifyDaemonStart(const utils::OptionSet& options, const std::string& appSecret, int64_t now) {
  const std::string timestampText = options.value("daemontimestamp");
  int64_t timestamp = 0;
  auto [end, failure] = std::from_chars(timestampText.data(), timestampText.data() + timestampText.size(), timestamp);
  if (timestampText.empty() || failure != std::errc() || end != timestampText.data() + timestampText.size()) {
    return false;
  }
  // A token from the future would stay usable until that time comes.
  if (now - timestamp > kTokenWindowSeconds || timestamp - now > kTokenWindowSeconds) return false;
  if (appSecret.empty()) return false;
  return app_secret::sameText(options.value("daemonsecret"), StartToken(timestampText, appSecret));
}

bool VerifyDaemonStart(const std::vector<std::string>& args) {
  utils::OptionSet options = daemonOptions();
  size_t next = 0;
  std::string error;
  utils::OptionSet::Status status = options.parse(args, next, error);
  if (status != utils::OptionSet::Status::Ok) {
    if (status == utils::OptionSet::Status::Error) std::fprintf(stderr, "%s\n", error.c_str());
    std::fprintf(stderr, "Usage of lumetd:\n%s", options.usage().c_str());
    std::exit(status == utils::OptionSet::Status::Help ? 0 : 2);
  }
  return VerifyDaemonStart(options, global::NuvexConfig().System.AppSecret, static_cast<int64_t>(std::time(nullptr)));
}

}  // namespace services
