/*
 * Computes MD5 signatures over request parameters and over tool command lines, and checks a
 * received one by computing it again from the same secret and comparing. A request first passes
 * the checks for missing parts and for the clock window; only then is its signature computed.
 * Signer and checker must build the text byte for byte alike, so any change to the order or the
 * joining here has to be made on the signing side too.
 */
#include "service/app/app_secret/appsecret.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include <openssl/crypto.h>

#include "multimedia/base/linewriter.h"
#include "service/global/global.h"
#include "service/utils/md5.h"

namespace app_secret {

namespace {

// A decimal Unix time; text that does not parse counts as 0.
int64_t parseTimestamp(const std::string& text) {
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // `from_chars` accepts no plus sign, so one is skipped by hand.
  if (begin != end && *begin == '+') ++begin;
  int64_t value = 0;
  auto [stop, failure] = std::from_chars(begin, end, value);
  // Trailing characters and overflow count as failures too. The resulting 0 lies far more than the
  // window behind a present-day clock, so `VerifySign` refuses it as expired.
  if (failure != std::errc() || stop != end) return 0;
  return value;
}

void say(const char* text) { multimedia::LineWriter::instance().writeLine(text); }

}  // namespace

bool sameText(const std::string& left, const std::string& right) {
  // The sizes must be compared first, since `CRYPTO_memcmp` reads the same number of bytes from
  // both texts.
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string getEncryptStr(const std::multimap<std::string, std::string>& params) {
  std::string text;
  for (auto group = params.begin(); group != params.end();) {
    auto range = params.equal_range(group->first);
    std::vector<std::string> values;
    for (auto item = range.first; item != range.second; ++item) values.push_back(item->second);
    // The multimap orders names but keeps equal names in order of insertion, so their values need
    // sorting. The pairs b=2, a=9, a=1 give "a=1&a=9&b=2" in whatever order they arrived.
    std::sort(values.begin(), values.end());
    for (const std::string& value : values) text += "&" + group->first + "=" + value;
    group = range.second;
  }
  // Takes off the "&" put before the first pair; without parameters the result is empty.
  size_t front = text.find_first_not_of('&');
  return front == std::string::npos ? std::string() : text.substr(front);
}

std::string requestSign(const std::multimap<std::string, std::string>& params, const std::string& timestamp,
                        const std::string& appKey, const std::string& appSecret) {
  std::string text = getEncryptStr(params) + "&appKey=" + appKey + "&timestamp=" + timestamp;
  return utils::StrToMd5(appSecret + text + appSecret);
}

int VerifySign(const SignRequest& request, const std::string& appKey, const std::string& appSecret, int64_t now) {
  // An empty key or secret refuses every request, so an unset configuration does not leave the
  // check open to a known secret.
  if (request.sign.empty() || request.timestamp.empty() || appKey.empty() || appSecret.empty()) {
    say("sign params miss");
    return -2;
  }
  int64_t timestamp = parseTimestamp(request.timestamp);
  // The limit itself still passes: with the clock at 1000, 880 is accepted and 879 is expired.
  if (now - timestamp > kRequestWindowSeconds) {
    say("timestamp expired");
    return -2;
  }
  // A far-future timestamp would keep a captured request valid for ever.
  if (timestamp - now > kRequestWindowSeconds) {
    say("timestamp in the future");
    return -2;
  }
  // The timestamp goes in as the text received, not as the parsed number, because the signer
  // hashed that text.
  if (!sameText(request.sign, requestSign(request.params, request.timestamp, appKey, appSecret))) {
    say("signParam != sign");
    return -2;
  }
  return 0;
}

int VerifySign(const SignRequest& request) {
  const conf::System& system = global::NuvexConfig().System;
  return VerifySign(request, system.AppKey, system.AppSecret, static_cast<int64_t>(std::time(nullptr)));
}

std::string commandSign(const std::vector<std::string>& arguments, const std::string& signText) {
  std::string text;
  for (const std::string& argument : arguments) text += argument;
  return utils::StrToMd5(text + signText);
}

bool VerifyCommandSign(const std::vector<std::string>& args, const std::string& signText) {
  // Only the leading "-timestamp" and "-sign" options are looked at, so an
  // argument of the command itself can never pose as the signature.
  for (size_t i = 0; i < args.size();) {
    const std::string& argument = args[i];
    if (argument == "-timestamp" || argument == "--timestamp") {
      // Skips the option and its value. If the value is missing, `i` passes the end and the line
      // is refused as unsigned.
      i += 2;
      continue;
    }
    if (argument.rfind("-timestamp=", 0) == 0 || argument.rfind("--timestamp=", 0) == 0) {
      i += 1;
      continue;
    }
    std::string value;
    size_t signedFrom = 0;
    if (argument == "-sign" || argument == "--sign") {
      if (i + 1 >= args.size()) return false;
      value = args[i + 1];
      signedFrom = i + 2;
    } else if (argument.rfind("-sign=", 0) == 0 || argument.rfind("--sign=", 0) == 0) {
      // Cuts at the first "=", so the value may itself contain that character.
      value = argument.substr(argument.find('=') + 1);
      signedFrom = i + 1;
    } else {
      return false;
    }
    std::vector<std::string> signedArgs(args.begin() + static_cast<std::ptrdiff_t>(signedFrom), args.end());
    // For "-timestamp 1700 -sign=ab run x" the signed arguments are "run" and "x", hashed as
    // "runx" plus the signing text. An empty signing text refuses every line.
    return !signText.empty() && sameText(value, commandSign(signedArgs, signText));
  }
  return false;
}

}  // namespace app_secret
