/*
 * Creates, repairs and reads the small JSON file of random keys that several programs share.
 * loadSecrets() makes the folder and the file when they are missing, then reads the values back
 * from disk, so a program that lost the race to create the file still returns the winner's keys. A
 * file without file keys is completed under a lock and read again. readSecrets() takes the reading
 * half alone. Errors travel as text, where an empty string means success, and a failed read leaves
 * the caller's record empty.
 */
#include "service/conf/secrets.h"

#include <fcntl.h>
#include <sys/file.h>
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

// Lengths in hex digits, used both to make a value and to check it on reading. Changing one makes
// readInto() refuse or skip the values in existing files.
constexpr size_t kAppKeyLength = 2;
constexpr size_t kAppSecretLength = 21;
constexpr size_t kSignTextLength = 13;
constexpr size_t kFileKeyLength = 32;

// Two digits come from each byte, so an odd length rounds up and is cut: 21 digits take 11 bytes,
// which give 22 digits, and resize() drops the last.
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

// write() may take part of the text or be interrupted by a signal, so the loop goes on from the
// bytes already taken and fails on any other error.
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

// Writes `document` to a private temporary file and links it under `path`,
// so the file appears complete or not at all; when another program linked
// first, its values stay. With `replace` it takes the place of the old file.
std::string placeSecrets(const std::string& path, const nlohmann::json& document, bool replace) {
  // The temporary file lies in the same folder as the target, because link() and rename() cannot
  // cross file systems. mkstemp() fills in the XXXXXX in place.
  std::string temporary = path + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());  // mode 0600
  if (fd < 0) return std::string("cannot create the secrets file: ") + std::strerror(errno);
  // The data is synced before the file gets its final name, so that name does not point to
  // contents still waiting to be written.
  bool written = writeAll(fd, document.dump() + "\n") && ::fsync(fd) == 0;
  ::close(fd);
  std::string error;
  if (!written) {
    error = std::string("cannot write the secrets file: ") + std::strerror(errno);
  } else if (replace ? ::rename(temporary.c_str(), path.c_str()) != 0
                     : ::link(temporary.c_str(), path.c_str()) != 0 && errno != EEXIST) {
    error = std::string("cannot create the secrets file: ") + std::strerror(errno);
  }
  ::unlink(temporary.c_str());
  // An EEXIST from link() counts as success here, so the caller has to read the file again to
  // learn which values won.
  return error;
}

// Writes fresh values under `path` unless another program was first.
std::string createSecrets(const std::string& path) {
  // Nothing is written unless all five values could be made.
  Secrets fresh;
  if (!randomHex(kAppKeyLength, fresh.appKey) || !randomHex(kAppSecretLength, fresh.appSecret) ||
      !randomHex(kSignTextLength, fresh.signText) || !randomHex(kFileKeyLength, fresh.fileKey) ||
      !randomHex(kFileKeyLength, fresh.fileIv)) {
    return "no random bytes for the secrets";
  }
  nlohmann::json document = {{"app_key", fresh.appKey},   {"app_secret", fresh.appSecret},
                              {"sign_text", fresh.signText}, {"file_key", fresh.fileKey},
                              {"file_iv", fresh.fileIv}};
  return placeSecrets(path, document, false);
}

std::string readDocument(const std::string& path, nlohmann::json& document) {
  // O_NOFOLLOW refuses a symbolic link as the last part of the path.
  int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::string("cannot open the secrets file: ") + std::strerror(errno);
  struct stat status {};
  std::string text;
  // Anything but a regular file leaves the text empty, which then fails as JSON below, so one
  // check covers both cases.
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(fd, buffer, sizeof(buffer))) > 0) text.append(buffer, static_cast<size_t>(count));
  }
  ::close(fd);
  // With exceptions turned off, bad JSON gives a discarded value, and is_object() is false for it.
  document = nlohmann::json::parse(text, nullptr, false);
  if (!document.is_object()) return "the secrets file is not a JSON object";
  return std::string();
}

std::string readInto(const std::string& path, Secrets& secrets) {
  nlohmann::json document;
  std::string error = readDocument(path, document);
  if (!error.empty()) return error;
  // Accepts a string of exactly the given length and leaves `out` alone otherwise.
  auto field = [&](const char* key, size_t length, std::string& out) {
    auto value = document.find(key);
    if (value == document.end() || !value->is_string() || value->get<std::string>().size() != length) return false;
    out = value->get<std::string>();
    return true;
  };
  // Read into a local record first, so the caller's record changes only when the three required
  // values are valid.
  Secrets read;
  if (!field("app_key", kAppKeyLength, read.appKey) || !field("app_secret", kAppSecretLength, read.appSecret) ||
      !field("sign_text", kSignTextLength, read.signText)) {
    return "the secrets file lacks a valid app_key, app_secret or sign_text";
  }
  // The results are ignored on purpose: a missing file key stays empty, and loadSecrets() takes
  // that as the sign to add the pair.
  field("file_key", kFileKeyLength, read.fileKey);
  field("file_iv", kFileKeyLength, read.fileIv);
  secrets = read;
  return std::string();
}

// Adds the file keys to a file made before they existed. The lock makes two
// programs that both find them missing agree on one pair.
std::string addFileKeys(const std::string& path) {
  // The lock sits on a file of its own because placeSecrets() renames a new file over the secrets
  // file, and a lock on the old one would not hold off a program that opens the new one.
  std::string lockPath = path + ".lock";
  int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (lock < 0) return std::string("cannot lock the secrets file: ") + std::strerror(errno);
  std::string error;
  if (::flock(lock, LOCK_EX) != 0) {
    error = std::string("cannot lock the secrets file: ") + std::strerror(errno);
  } else {
    // Read again under the lock: the program that waited finds both keys here and writes nothing.
    nlohmann::json document;
    error = readDocument(path, document);
    if (error.empty() && !(document.contains("file_key") && document.contains("file_iv"))) {
      std::string key, iv;
      if (!randomHex(kFileKeyLength, key) || !randomHex(kFileKeyLength, iv)) {
        error = "no random bytes for the secrets";
      } else {
        // Key and IV are replaced together, even when just one was missing. The other fields of
        // the document are kept.
        document["file_key"] = key;
        document["file_iv"] = iv;
        error = placeSecrets(path, document, true);
      }
    }
  }
  ::close(lock);
  return error;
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
  error = readInto(path, secrets);
  // Reached by files that lack the pair. The second read picks up the keys now on disk, whichever
  // program wrote them.
  if (error.empty() && (secrets.fileKey.empty() || secrets.fileIv.empty())) {
    error = addFileKeys(path);
    if (error.empty()) error = readInto(path, secrets);
  }
  return secrets;
}

Secrets readSecrets(const std::string& path, std::string& error) {
  Secrets secrets;
  error = readInto(path, secrets);
  return secrets;
}

}  // namespace conf
