/*
 * Writes whole lines to standard output for all threads through one shared instance, bypassing
 * stdio's buffer.
 */
#include "multimedia/base/linewriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace multimedia {

LineWriter& LineWriter::instance() {
  static LineWriter writer;
  return writer;
}

bool LineWriter::writeLine(std::string_view text) {
  std::string line;
  line.reserve(text.size() + 1);
  line.append(text);
  line.push_back('\n');
  std::lock_guard<std::mutex> lock(mutex_);
  // Text printed through stdio must come out before this line.
  std::fflush(stdout);
  const char* data = line.data();
  size_t left = line.size();
  while (left > 0) {
    // write may take only part of the line or be interrupted by a signal; the loop goes on from
    // the first unwritten byte under the same lock.
    ssize_t written = ::write(STDOUT_FILENO, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace multimedia
