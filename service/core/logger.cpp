/*
 * Turns log calls into single text entries, as JSON or as tab-separated console lines, and passes
 * them to a file sink and, when configured, to the console. Zap() prepares the folder and the sink
 * and builds a Logger from them; the Logger then filters by level, adds time, caller, fields and
 * stack trace, and writes. The sink may be null, so each use of it is guarded. Panic and fatal
 * entries flush the sink before they end the process.
 */
#include "service/core/logger.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include <spdlog/spdlog.h>

#include "multimedia/base/linewriter.h"
#include "service/utils/writesyncer.h"

namespace core {

namespace {

// Deeper stacks are cut here. The logger's own frames count towards this limit.
constexpr int kMaxStackFrames = 64;
// Frames of the logger itself at the top of every captured stack.
constexpr int kLoggerFrames = 2;

// Has no default case, so a compiler can warn when a new level is left out. The last return serves
// values outside the enum.
const char* lowercaseName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
    case Level::DPanic: return "dpanic";
    case Level::Panic: return "panic";
    case Level::Fatal: return "fatal";
  }
  return "info";
}

// ANSI foreground colours: 35 magenta, 34 blue, 33 yellow and 31 red, which error and the levels
// above it share.
int terminalColour(Level level) {
  switch (level) {
    case Level::Debug: return 35;
    case Level::Info: return 34;
    case Level::Warn: return 33;
    default: return 31;
  }
}

std::string upper(std::string text) {
  // The cast matters because toupper() is undefined for negative char values.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// "binary(mangled+0x1f) [0xaddr]" becomes "demangled\n\tbinary(+0x1f) [0xaddr]".
std::string frameText(const char* symbol) {
  std::string text(symbol);
  auto open = text.find('(');
  // The search starts at the bracket, so a '+' in the path of the binary is not taken for the
  // offset. Text without a function name, such as "app(+0x1f)", is returned unchanged.
  auto plus = text.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                  std::free);
  // A name that is not a mangled C++ name, such as main, fails to demangle and is shown as it is.
  std::string function = status == 0 && demangled ? demangled.get() : mangled;
  return function + "\n\t" + text.substr(0, open + 1) + text.substr(plus);
}

std::string stackTrace() {
  void* frames[kMaxStackFrames];
  int count = backtrace(frames, kMaxStackFrames);
  // backtrace_symbols() returns one allocated block that holds both the array and its strings, so
  // a single free() releases everything.
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  std::string trace;
  if (!symbols) return trace;
  for (int i = kLoggerFrames; i < count; ++i) {
    if (!trace.empty()) trace += '\n';
    trace += frameText(symbols.get()[i]);
  }
  return trace;
}

// Extra fields in the console line: {"key": value, ...}.
std::string consoleFields(const nlohmann::json& fields) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : fields.items()) {
    if (!first) text += ", ";
    first = false;
    // Dumping the key as JSON quotes and escapes it. In the value, invalid UTF-8 is replaced,
    // since the default handler would throw.
    text += nlohmann::json(key).dump() + ": " + value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return text + "}";
}

}  // namespace

Level levelFromText(const std::string& text) {
  static const std::pair<const char*, Level> names[] = {
      {"debug", Level::Debug}, {"info", Level::Info},   {"warn", Level::Warn},   {"error", Level::Error},
      {"dpanic", Level::DPanic}, {"panic", Level::Panic}, {"fatal", Level::Fatal},
  };
  for (const auto& [name, level] : names) {
    if (text == name) return level;
  }
  return Level::Info;
}

// The trace switch depends on the configured level, not on the entry: with debug or error set,
// each entry that passes the filter carries a stack; with info or warn, none does. It reads
// level_, which must stay declared before it.
Logger::Logger(const conf::Zap& config, std::shared_ptr<spdlog::logger> sink)
    : config_(config),
      level_(levelFromText(config.Level)),
      stacktraceFromLevel_(level_ == Level::Debug || level_ == Level::Error),
      sink_(std::move(sink)) {}

Logger::~Logger() = default;

// An unknown encoder name gives the plain lowercase form. The colour codes wrap the level word
// alone.
std::string Logger::levelText(Level level) const {
  const std::string name = lowercaseName(level);
  const std::string& encoder = config_.EncodeLevel;
  if (encoder == "CapitalLevelEncoder") return upper(name);
  if (encoder == "LowercaseColorLevelEncoder" || encoder == "CapitalColorLevelEncoder") {
    std::string shown = encoder == "CapitalColorLevelEncoder" ? upper(name) : name;
    return fmt::format("\x1b[{}m{}\x1b[0m", terminalColour(level), shown);
  }
  return name;
}

std::string Logger::timeText() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same instant as the seconds, so both parts agree. Seven milliseconds print as
  // ".007".
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof(text), "%Y/%m/%d - %H:%M:%S", &local);
  return fmt::format("{}{}.{:03d}", config_.Prefix, text, static_cast<int>(millis));
}

void Logger::log(Level entryLevel, std::string_view message, const nlohmann::json& fields, const char* file,
                 int line) {
  // emit() has already tested this, but log() is public and may be called directly.
  if (static_cast<int>(entryLevel) < static_cast<int>(level_)) return;
  std::string caller = config_.ShowLine && file ? fmt::format("{}:{}", file, line) : std::string();
  std::string trace = stacktraceFromLevel_ ? stackTrace() : std::string();
  std::string text;
  if (config_.Format == "json") {
    // The ordered type keeps level, time and caller in front. An extra field with one of those
    // names overwrites the earlier value.
    nlohmann::ordered_json entry;
    entry["level"] = levelText(entryLevel);
    entry["time"] = timeText();
    if (!caller.empty()) entry["caller"] = caller;
    entry["message"] = message;
    if (fields.is_object()) {
      for (const auto& [key, value] : fields.items()) entry[key] = value;
    }
    if (!trace.empty()) entry[config_.StacktraceKey] = trace;
    text = entry.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  } else {
    text = timeText() + '\t' + levelText(entryLevel);
    if (!caller.empty()) text += '\t' + caller;
    text += '\t';
    text += message;
    if (fields.is_object() && !fields.empty()) text += '\t' + consoleFields(fields);
    if (!trace.empty()) text += '\n' + trace;
  }
  // The level was filtered above, so each line goes to the sink as info. Passed as a plain
  // message, its braces are not read as format fields.
  if (sink_) sink_->log(spdlog::level::info, std::string_view(text));
  if (config_.LogInConsole) multimedia::LineWriter::instance().writeLine(text);
  if (entryLevel == Level::Panic) {
    // abort() runs no destructors, so buffered lines would be lost without this flush.
    flush();
    std::abort();
  }
  if (entryLevel == Level::Fatal) {
    flush();
    std::exit(1);
  }
}

void Logger::flush() {
  if (sink_) sink_->flush();
}

std::shared_ptr<Logger> Zap(const conf::Zap& config) {
  std::error_code failure;
  if (!std::filesystem::exists(config.Director, failure)) {
    multimedia::LineWriter::instance().writeLine(fmt::format("create {} directory", config.Director));
    // The parents are made too: on a fresh machine the logs folder has none yet.
    std::filesystem::create_directories(config.Director, failure);
  }
  std::string error;
  // A failure to make the folder is not reported above. Without a sink the logger is still
  // returned, and it can still write to the console when configured.
  auto sink = utils::GetWriteSyncer(config.Director, error);
  if (!sink) multimedia::LineWriter::instance().writeLine(fmt::format("Get Write Syncer Failed err:{}", error));
  return std::make_shared<Logger>(config, std::move(sink));
}

}  // namespace core
