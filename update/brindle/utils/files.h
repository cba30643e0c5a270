#pragma once

#include <string>

namespace brindle::utils {

// An open file descriptor, closed with its owner.
class File {
 public:
  File() = default;
  explicit File(int descriptor) : descriptor_(descriptor) {}
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File();

  bool isOpen() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }

  // All of `text`; false when a write failed.
  bool writeAll(const std::string& text) const;

 private:
  int descriptor_ = -1;
};

struct OpenedFile {
  File file;
  std::string error;  // set when the file could not be opened
};

struct FileContent {
  std::string bytes;
  std::string error;  // set when the file could not be read
};

OpenedFile OpenReadFile(const std::string& path);

// Creates the file's folder, then opens the file for appending (created with
// mode 0644 when missing).
OpenedFile OpenApptendFile(const std::string& path);

FileContent ReadFileAll(const std::string& path);

}  // namespace brindle::utils
