#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "service/conf/config.h"

namespace spdlog {
class logger;
}

namespace core {

// Level numbers as the configuration names them.
enum class Level : int { Debug = -1, Info = 0, Warn = 1, Error = 2, DPanic = 3, Panic = 4, Fatal = 5 };

// "debug" .. "fatal", compared exactly; any other text is info.
Level levelFromText(const std::string& text);

// A format text that remembers where it was written, so that every log call
// carries its caller without a macro.
struct LogFormat {
  std::string_view text;
  const char* file;
  int line;
  template <typename T>
  LogFormat(const T& format, const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
      : text(format), file(callerFile), line(callerLine) {}
};

// The process logger: console or JSON lines into a daily file (and standard
// output when configured). Safe to use from every thread: its members never
// change after construction and the file writer locks itself. panic ends the
// process with abort, fatal with exit status 1, both after the line is written.
class Logger {
 public:
  Logger(const conf::Zap& config, std::shared_ptr<spdlog::logger> sink);
  ~Logger();

  Level level() const { return level_; }

  // Writes one entry; fields is a JSON object of extra fields (may be null).
  void log(Level level, std::string_view message, const nlohmann::json& fields, const char* file, int line);

  template <typename... Args>
  void debug(LogFormat format, Args&&... args) { emit(Level::Debug, format, std::forward<Args>(args)...); }
  template <typename... Args>
  void info(LogFormat format, Args&&... args) { emit(Level::Info, format, std::forward<Args>(args)...); }
  template <typename... Args>
  void warn(LogFormat format, Args&&... args) { emit(Level::Warn, format, std::forward<Args>(args)...); }
  template <typename... Args>
  void error(LogFormat format, Args&&... args) { emit(Level::Error, format, std::forward<Args>(args)...); }
  template <typename... Args>
  void dpanic(LogFormat format, Args&&... args) { emit(Level::DPanic, format, std::forward<Args>(args)...); }
  template <typename... Args>
  void panic(LogFormat format, Args&&... args) { emit(Level::Panic, format, std::forward<Args>(args)...); }
  template <typename... Args>
  void fatal(LogFormat format, Args&&... args) { emit(Level::Fatal, format, std::forward<Args>(args)...); }

  void flush();

 private:
  template <typename... Args>
  void emit(Level entryLevel, const LogFormat& format, Args&&... args) {
    if (static_cast<int>(entryLevel) < static_cast<int>(level_)) return;
    std::string message;
    if constexpr (sizeof...(Args) == 0) {
      message.assign(format.text);
    } else {
      try {
        message = fmt::vformat(format.text, fmt::make_format_args(args...));
      } catch (const fmt::format_error&) {
        message.assign(format.text);
      }
    }
    log(entryLevel, message, nlohmann::json(), format.file, format.line);
  }

  std::string levelText(Level level) const;
  std::string timeText() const;

  conf::Zap config_;
  Level level_;
  bool stacktraceFromLevel_;
  std::shared_ptr<spdlog::logger> sink_;
};

// Builds the logger from a zap section: makes the log folder, the daily file
// writer and the encoder. A folder or writer that cannot be made leaves a
// logger that drops every entry.
std::shared_ptr<Logger> Zap(const conf::Zap& config);

}  // namespace core
