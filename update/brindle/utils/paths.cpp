/*
 * Builds absolute, cleaned paths and creates folders. Relative paths are resolved against the
 * current folder in one helper, which answers "" when that folder is unknown; AbsJoinPath and
 * CreateDirs each handle that case in their own way. LocalPath starts from the program's first
 * argument, so its result depends on how the program was started and, for a relative argument, on
 * the current folder at the time of the call.
 */
#include "update/brindle/utils/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "service/utils/slashpath.h"

namespace brindle::utils {

namespace {

namespace slashpath = ::utils::slashpath;

// "" when the current folder cannot be read.
std::string currentFolder() {
  std::string folder(4096, '\0');
  while (::getcwd(folder.data(), folder.size()) == nullptr) {
    // ERANGE alone means that the buffer is too short, so it is doubled and tried again; another
    // error would repeat forever.
    if (errno != ERANGE) return std::string();
    folder.resize(folder.size() * 2);
  }
  folder.resize(std::strlen(folder.c_str()));
  return folder;
}

// "" when the current folder is needed and unknown.
std::string absolute(const std::string& path) {
  if (!path.empty() && path[0] == '/') return slashpath::Clean(path);
  std::string folder = currentFolder();
  if (folder.empty()) return std::string();
  return slashpath::Join({folder, path});
}

// The program's first argument as it was given, like the start of
// /proc/self/cmdline; "" when that cannot be read.
std::string firstArgument() {
  std::ifstream commandLine("/proc/self/cmdline", std::ios::binary);
  std::string first;
  // The arguments are separated by zero bytes, so reading stops after the first one.
  std::getline(commandLine, first, '\0');
  return first;
}

// Joins the parts from index `from` on and skips empty ones, so {"a", "", "b"} from 0 gives "a/b".
std::string joined(const std::vector<std::string>& parts, size_t from) {
  std::string text;
  for (size_t i = from; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    if (!text.empty()) text += "/";
    text += parts[i];
  }
  return text;
}

}  // namespace

std::string LocalPath(const std::string& name) {
  return AbsJoinPath({slashpath::Dir(firstArgument()), name});
}

std::string AbsParent(const std::string& path) {
  if (path.empty()) return std::string();
  return slashpath::Dir(absolute(path));
}

std::string AbsJoinPath(const std::vector<std::string>& parts) {
  if (parts.empty()) return std::string();
  std::string first = absolute(parts[0]);
  // Without a current folder the result stays relative instead of failing.
  if (first.empty()) {
    if (parts[0].rfind("./", 0) == 0 || parts[0].rfind(".\\", 0) == 0) {
      return "./" + slashpath::Clean(joined(parts, 0));
    }
    return slashpath::Clean(joined(parts, 0));
  }
  if (first.back() == ':') first += "/";
  std::string path = first;
  std::string rest = joined(parts, 1);
  if (!rest.empty()) path += "/" + rest;
  return slashpath::Clean(path);
}

std::string CreateDirs(const std::string& path) {
  std::string target = absolute(path);
  if (target.empty()) return "cannot make " + path + " absolute: the current folder is unknown";
  if (target == "/") return std::string();
  // Makes each prefix from the top down: "/a/b" gives "/a", then "/a/b". After the last slash find
  // returns npos, substr takes the whole path and the loop ends.
  for (size_t slash = target.find('/', 1);; slash = target.find('/', slash + 1)) {
    std::string prefix = target.substr(0, slash);
    if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) {
      return "mkdir " + prefix + ": " + std::strerror(errno);
    }
    if (slash == std::string::npos) break;
  }
  struct stat status {};
  // EEXIST above is also what mkdir reports for an ordinary file, so the target itself is checked
  // here.
  if (::stat(target.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return "mkdir " + target + ": not a directory";
  return std::string();
}

}  // namespace brindle::utils
