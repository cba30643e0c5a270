#pragma once

#include <mutex>
#include <string_view>

namespace multimedia {

// The one writer of standard-output lines of the process (event lines of the
// daemon, result lines of the tools, plain diagnostic lines of the engine).
// Each line reaches the file descriptor in one write under one lock, so lines
// of different threads never interleave and readers always see whole lines.
class LineWriter {
 public:
  static LineWriter& instance();

  // Writes text followed by a line feed; false when the write failed.
  bool writeLine(std::string_view text);

  LineWriter(const LineWriter&) = delete;
  LineWriter& operator=(const LineWriter&) = delete;

 private:
  LineWriter() = default;

  std::mutex mutex_;  // guards each whole write to standard output
};

}  // namespace multimedia
