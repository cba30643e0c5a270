#include "service/conf/secrets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>
#include <openssl/rand.h>

#include "multimedia/base/platform.h"

namespace conf {

namespace {

constexpr size_t kAppKeyLength = 2;
constexpr size_t kAppSecretLength = 21;
constexpr size_t kSignTextLength = 13;

bool randomHex(size_t length, std::string& out) {
  std::vector<unsigned char> bytes((length + 1) / 2);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return false;
  static const char digits[] = "0123456789abcdef";
  out.clear();
  for (unsigned char byte : bytes) {
    out += digits[byte >> 4];
    out += digits[byte & 0x0f];
  }
  out.resize(length);
  return true;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// Writes fresh values to a private temporary file and links it under `path`,
// so the file appears complete or not at all; when another program linked
// first, its values stay.
std::string createSecrets(const std::string& path) {
  Secrets fresh;
  if (!randomHex(kAppKeyLength, fresh.appKey) || !randomHex(kAppSecretLength, fresh.appSecret) ||
      !randomHex(kSignTextLength, fresh.signText)) {
    return "no random bytes for the secrets";
  }
  nlohmann::json document = {
      {"app_key", fresh.appKey}, {"app_secret", fresh.appSecret}, {"sign_text", fresh.signText}};
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());  // mode 0600
  if (fd < 0) return std::string("cannot create the secrets file: ") + std::strerror(errno);
  bool written = writeAll(fd, document.dump() + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  std::string error;
  if (!written) {
    error = std::string("cannot write the secrets file: ") + std::strerror(errno);
  } else if (::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    error = std::string("cannot create the secrets file: ") + std::strerror(errno);
  }
  ::unlink(temporary.c_str());
  return error;
}

std::string readSecrets(const std::string& path, Secrets& secrets) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::string("cannot open the secrets file: ") + std::strerror(errno);
  struct stat status {};
  std::string text;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(fd, buffer, sizeof(buffer))) > 0) text.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  auto document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return "the secrets file is not a JSON object";
  auto field = [&](const char* key, size_t length, std::string& out) {
    auto value = document.find(key);
    if (value == document.end() || !value->is_string() || value->get<std::string>().size() != length) return false;
    out = value->get<std::string>();
    return true;
  };
  Secrets read;
  if (!field("app_key", kAppKeyLength, read.appKey) || !field("app_secret", kAppSecretLength, read.appSecret) ||
      !field("sign_text", kSignTextLength, read.signText)) {
    return "the secrets file lacks a valid app_key, app_secret or sign_text";
  }
  secrets = read;
  return std::string();
}

}  // namespace

std::string secretsPath() { return multimedia::applicationSupportDir() + "/config/secrets.json"; }

Secrets loadSecrets(const std::string& path, std::string& error) {
  Secrets secrets;
  std::error_code failure;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!std::filesystem::exists(folder, failure)) {
    std::filesystem::create_directories(folder, failure);
    if (failure) {
      error = "cannot create the secrets folder: " + failure.message();
      return secrets;
    }
  }
  if (::access(path.c_str(), F_OK) != 0) {
    error = createSecrets(path);
    if (!error.empty()) return secrets;
  }
  error = readSecrets(path, secrets);
  return secrets;
}

}  // namespace conf
