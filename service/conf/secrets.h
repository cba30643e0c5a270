#pragma once

#include <string>

namespace conf {

// The keys shared by lumetstudio, lumetd, lumetcfg and lumetupdate. They are
// never built into a program: the first program that needs them makes the
// file with random values, readable by its owner alone.
struct Secrets {
  std::string appKey;     // 2 characters
  std::string appSecret;  // 21 characters
  std::string signText;   // 13 characters
  // AES-128 key and IV of the view library's encrypted text file, 32 hex
  // digits each; added to a file made before they existed.
  std::string fileKey;
  std::string fileIv;
};

// "<application-support folder>/config/secrets.json".
std::string secretsPath();

// Reads the secrets file at `path`, making it first when it is missing. Two
// programs that start at once end up with the same values. Empty `error` on
// success.
Secrets loadSecrets(const std::string& path, std::string& error);

// Reads the secrets file at `path` as it is, writing nothing: a missing file
// is an error, and file keys it lacks stay empty. For a program that only
// checks a signature, which no line can carry before the file exists.
Secrets readSecrets(const std::string& path, std::string& error);

}  // namespace conf
