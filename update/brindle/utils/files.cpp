/*
 * Wraps POSIX descriptors in an owner that closes them, and opens, reads and appends files through
 * it. Failures come back as text beside the result instead of as exceptions, so callers test
 * `error` before using the file or the bytes. A descriptor of -1 means that nothing is owned.
 */
#include "update/brindle/utils/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "update/brindle/utils/paths.h"

namespace brindle::utils {

namespace {

// Reads errno, so it must run before another system call can overwrite it.
std::string failure(const char* operation, const std::string& path) {
  return std::string(operation) + " " + path + ": " + std::strerror(errno);
}

OpenedFile openFile(const std::string& path, int flags, const char* operation) {
  OpenedFile opened;
  // O_CLOEXEC keeps the descriptor from leaking into programs started later. The mode matters only
  // when O_CREAT creates the file, and the umask still applies.
  int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (descriptor < 0) {
    opened.error = failure(operation, path);
  } else {
    opened.file = File(descriptor);
  }
  return opened;
}

}  // namespace

// The source is set to -1; otherwise both destructors would close the same descriptor.
File::File(File&& other) noexcept : descriptor_(other.descriptor_) { other.descriptor_ = -1; }

File& File::operator=(File&& other) noexcept {
  // Without this test a self-move would close the descriptor and then keep its number.
  if (this != &other) {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

File::~File() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool File::writeAll(const std::string& text) const {
  size_t done = 0;
  while (done < text.size()) {
    // write may take only part of the text, so the loop goes on from what is done. After a
    // failure, the earlier part may already be in the file.
    ssize_t written = ::write(descriptor_, text.data() + done, text.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

OpenedFile OpenReadFile(const std::string& path) { return openFile(path, O_RDONLY, "open"); }

OpenedFile OpenApptendFile(const std::string& path) {
  std::string error = CreateDirs(AbsParent(path));
  if (!error.empty()) return OpenedFile{File(), error};
  return openFile(path, O_WRONLY | O_APPEND | O_CREAT, "open");
}

FileContent ReadFileAll(const std::string& path) {
  FileContent content;
  OpenedFile opened = OpenReadFile(path);
  if (!opened.error.empty()) {
    content.error = opened.error;
    return content;
  }
  char buffer[16384];
  for (;;) {
    ssize_t count = ::read(opened.file.descriptor(), buffer, sizeof(buffer));
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      content.error = failure("read", path);
      // Drops what was read so far, so a failed read never passes for a shorter file.
      content.bytes.clear();
      break;
    }
    content.bytes.append(buffer, static_cast<size_t>(count));
  }
  return content;
}

}  // namespace brindle::utils
