/*
 * Decides whether the daemon was started with a token made from the application secret. The
 * command line is parsed into options, the launch time is worked out from /proc, and the given
 * token is compared with one computed from the given timestamp. The overload that takes the
 * arguments ends the process on a help request or a parse error, so it returns only after a
 * successful parse.
 */
#include "service/app/services/verifydaemonstart.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

#include "service/app/app_secret/appsecret.h"
#include "service/global/global.h"
#include "service/utils/md5.h"

namespace services {

std::string StartToken(const std::string& timestamp, const std::string& appSecret) {
  // For timestamp 123 and secret S the hashed text is 123S321.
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

bool VerifyDaemonStart(const utils::OptionSet& options, const std::string& appSecret, int64_t launched,
                       int64_t now) {
  const std::string timestampText = options.value("daemontimestamp");
  int64_t timestamp = 0;
  auto [end, failure] = std::from_chars(timestampText.data(), timestampText.data() + timestampText.size(), timestamp);
  // The whole text must be a number: an empty text, an overflow and trailing characters as in 123x
  // are all refused.
  if (timestampText.empty() || failure != std::errc() || end != timestampText.data() + timestampText.size()) {
    return false;
  }
  // The age counts to the launch: loading a sanitized build on a busy
  // machine can take longer than the window. A token from the future would
  // stay usable until that time comes.
  if (launched - timestamp > kTokenWindowSeconds || timestamp - now > kTokenWindowSeconds) return false;
  // Without a secret the token would depend on the timestamp alone, so none is accepted.
  if (appSecret.empty()) return false;
  // The token is computed over the timestamp's text as given, not over the parsed number, so
  // leading zeros count.
  return app_secret::sameText(options.value("daemonsecret"), StartToken(timestampText, appSecret));
}

bool VerifyDaemonStart(const utils::OptionSet& options, const std::string& appSecret, int64_t now) {
  return VerifyDaemonStart(options, appSecret, now, now);
}

int64_t ProcessLaunchTime() {
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // Field 22 of /proc/self/stat: clock ticks from boot to the launch; the
  // text before it ends with the command name's ")", which may hold blanks.
  std::ifstream statFile("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
  // The last ")" is searched for, since the command name may contain one itself.
  size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return now;
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::string field;
  unsigned long long ticks = 0;
  // Counting starts at 3 because the process id and the command name, fields 1 and 2, were cut
  // off.
  for (int index = 3; fields >> field; ++index) {
    if (index == 22) {
      ticks = std::strtoull(field.c_str(), nullptr, 10);
      break;
    }
  }
  std::ifstream systemStat("/proc/stat");
  std::string line;
  int64_t bootTime = 0;
  while (std::getline(systemStat, line)) {
    if (line.rfind("btime ", 0) == 0) bootTime = std::strtoll(line.c_str() + 6, nullptr, 10);
  }
  long ticksPerSecond = sysconf(_SC_CLK_TCK);
  // When a value could not be read, the current time stands in, and the token's age is then
  // measured up to now.
  if (ticks == 0 || bootTime == 0 || ticksPerSecond <= 0) return now;
  // Booted at 1000 with 550 ticks at 100 per second, the launch is at 1005; the part of a second
  // is dropped.
  int64_t launched = bootTime + static_cast<int64_t>(ticks / static_cast<unsigned long long>(ticksPerSecond));
  // A launch time later than now is cut back to now.
  return launched <= now ? launched : now;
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
  return VerifyDaemonStart(options, global::NuvexConfig().System.AppSecret, ProcessLaunchTime(),
                           static_cast<int64_t>(std::time(nullptr)));
}

}  // namespace services
