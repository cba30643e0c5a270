#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Checks that only the system's own GUI drives lumetd and the tools.
namespace app_secret {

// The parts of one HTTP request that its signature covers: the `sign` and
// `timestamp` headers and the decoded query and form parameters.
struct SignRequest {
  std::string sign;
  std::string timestamp;
  std::multimap<std::string, std::string> params;
};

// Seconds a request timestamp may lie behind or ahead of the clock.
constexpr int64_t kRequestWindowSeconds = 120;

// The parameter text: names in byte order, each name's values in byte order,
// joined as "name=value" with "&" between them.
std::string getEncryptStr(const std::multimap<std::string, std::string>& params);

// The lower-case hexadecimal MD5 a request must carry.
std::string requestSign(const std::multimap<std::string, std::string>& params, const std::string& timestamp,
                        const std::string& appKey, const std::string& appSecret);

// 0 when the request is accepted, -2 when refused (a plain line says why).
int VerifySign(const SignRequest& request, const std::string& appKey, const std::string& appSecret, int64_t now);

// The same against the process configuration and the current time.
int VerifySign(const SignRequest& request);

// The signature of a tool command line: MD5 of the arguments joined without
// separator, followed by the signing text.
std::string commandSign(const std::vector<std::string>& arguments, const std::string& signText);

// Checks the "-sign" value among the leading "-timestamp"/"-sign" options of
// a tool command line (the whole line but the program name) against the
// arguments that follow it. A line without "-sign" is refused.
bool VerifyCommandSign(const std::vector<std::string>& args, const std::string& signText);

// Equal texts, compared in time that does not depend on where they differ.
bool sameText(const std::string& left, const std::string& right);

}  // namespace app_secret
