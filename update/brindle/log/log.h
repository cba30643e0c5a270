#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "update/brindle/error/error.h"
#include "update/brindle/utils/files.h"

namespace brindle::log {

// Output levels: print writes the bare text on standard output; debug and
// trace lines carry their prefix, the date and the time.
constexpr int kLevelPrint = 1;
constexpr int kLevelDebug = 2;
constexpr int kLevelTrace = 4;

// A line logger on standard output that may also append to a file.
class Log {
 public:
  // Receives one line at a time, without its line feed.
  using Sink = std::function<void(const std::string& line)>;

  explicit Log(Sink out, utils::File file = utils::File());

  // Level print: `text` alone, on standard output only. Other levels:
  // "<prefix><yyyy/mm/dd> <hh:mm:ss> : <text>" on standard output and in the
  // file.
  void Output(int level, const std::string& text);

  // A line on standard output only.
  void Println(const std::string& line);

 private:
  Sink out_;
  utils::File file_;
};

// A logger on the process's standard output; with a path it also appends to
// that file, or says "Log create fail:<error>" and keeps to standard output.
Log newLoger(const std::string& path);

// An error that is not the module's own: code -1 and its text.
struct PlainError {
  std::string text;
};

// How a run ended: nothing (success), a code of the code table, the module's
// error, another error, or any other value (code -1 and its printed form).
using Outcome = std::variant<std::monostate, int, error::Error, PlainError, nlohmann::ordered_json>;

// Prints the result line {"code","data","message"} and the trace line of an
// outcome. The last array or object among `values` is the data; the others
// are printed after the message, behind " | ".
void CodePrint(Log& log, const Outcome& outcome, const std::vector<nlohmann::ordered_json>& values = {});

// Compact JSON {"code","data","message"}; null data is written as "".
std::string createJSONLog(int code, const std::string& message, const nlohmann::ordered_json& data);

}  // namespace brindle::log
