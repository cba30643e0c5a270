#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "service/utils/optionset.h"

namespace services {

// Seconds a start-up token may lie behind or ahead of the clock.
constexpr int64_t kTokenWindowSeconds = 5;

// The start-up token: lower-case hexadecimal MD5 of the timestamp text, the
// app secret and the timestamp text reversed.
std::string StartToken(const std::string& timestamp, const std::string& appSecret);

// The options of lumetd's command line: daemonsecret, daemontimestamp,
// timestamp and sign.
utils::OptionSet daemonOptions();

// True when the parsed options carry a fresh token made with the secret:
// made at most the window before the process was launched, and not more
// than the window ahead of the clock now.
bool VerifyDaemonStart(const utils::OptionSet& options, const std::string& appSecret, int64_t launched,
                       int64_t now);
bool VerifyDaemonStart(const utils::OptionSet& options, const std::string& appSecret, int64_t now);

// When this process was started, in Unix seconds; the clock now when the
// system does not say.
int64_t ProcessLaunchTime();

// Parses lumetd's arguments (after the program name) and checks the token
// against the configured secret and the clock. An unknown option ends the
// process with the usage text on standard error and status 2.
bool VerifyDaemonStart(const std::vector<std::string>& args);

}  // namespace services
