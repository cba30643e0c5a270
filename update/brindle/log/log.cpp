/*
 * Writes log lines and reports how a run ended. CodePrint reduces an outcome to a code, a message
 * and the callers, then writes it twice: as a JSON result line for the sink only, and as a trace
 * line that also goes to the log file when one is open.
 */
#include "update/brindle/log/log.h"

#include <ctime>

#include "multimedia/base/linewriter.h"
#include "service/global/jsonencode.h"

namespace brindle::log {

namespace {

std::string localDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof(stamp), "%Y/%m/%d %H:%M:%S", &local);
  return stamp;
}

std::string levelPrefix(int level) {
  if (level == kLevelDebug) return "[debug] ";
  if (level == kLevelTrace) return "[trace] ";
  // Other levels get no prefix, though Output still gives them the date and time unless the level
  // is print.
  return std::string();
}

bool isStructured(const nlohmann::ordered_json& value) { return value.is_array() || value.is_object(); }

// Values one after another, a blank between two neighbours that are both
// not texts.
std::string printed(const std::vector<const nlohmann::ordered_json*>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    const nlohmann::ordered_json& value = *values[i];
    // Texts are printed bare, without quotes, and touch their neighbours: the values 1, 2, "a", 3
    // print as 1 2a3.
    if (i > 0 && !value.is_string() && !values[i - 1]->is_string()) text += " ";
    text += value.is_string() ? value.get<std::string>()
                              : value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
  return text;
}

struct Report {
  int code = 0;
  std::string message;
  std::string callers;
};

// Reduces each kind of outcome to one shape. An empty outcome matches no branch and keeps code 0
// with no message.
Report reportOf(const Outcome& outcome) {
  Report report;
  if (const int* code = std::get_if<int>(&outcome)) {
    report.code = *code;
    // A registered text wins, even for code 0; the fixed words are used only when the table lacks
    // the code.
    if (!error::CodeText(*code, report.message)) report.message = *code == 0 ? "Successed" : "Unknow";
  } else if (const error::Error* moduleError = std::get_if<error::Error>(&outcome)) {
    report = {moduleError->Code(), moduleError->ErrorText(), moduleError->CallerInfoStr()};
  } else if (const PlainError* plain = std::get_if<PlainError>(&outcome)) {
    report = {-1, plain->text, std::string()};
  } else if (const nlohmann::ordered_json* value = std::get_if<nlohmann::ordered_json>(&outcome)) {
    report = {-1, printed({value}), std::string()};
  }
  return report;
}

// Gives, for example, "disk full & code(5),stack([...])". Without callers the stack part is left
// out, and without a message only the code part remains.
std::string traceText(const Report& report) {
  std::string code = "code(" + std::to_string(report.code) + ")";
  if (!report.callers.empty()) code += ",stack(" + report.callers + ")";
  return report.message.empty() ? code : report.message + " & " + code;
}

}  // namespace

Log::Log(Sink out, utils::File file) : out_(std::move(out)), file_(std::move(file)) {}

void Log::Output(int level, const std::string& text) {
  if (level == kLevelPrint) {
    out_(text);
    return;
  }
  std::string line = levelPrefix(level) + localDateTime() + " : " + text;
  out_(line);
  // The line feed is added for the file alone, because the sink takes lines without one.
  if (file_.isOpen()) file_.writeAll(line + "\n");
}

void Log::Println(const std::string& line) { out_(line); }

Log newLoger(const std::string& path) {
  Log::Sink standardOutput = [](const std::string& line) { multimedia::LineWriter::instance().writeLine(line); };
  if (path.empty()) return Log(standardOutput);
  utils::OpenedFile opened = utils::OpenApptendFile(path);
  if (!opened.error.empty()) {
    // A log file that can't be opened does not stop the run: the failure is printed and the logger
    // works without a file.
    standardOutput("Log create fail:" + opened.error);
    return Log(standardOutput);
  }
  return Log(standardOutput, std::move(opened.file));
}

std::string createJSONLog(int code, const std::string& message, const nlohmann::ordered_json& data) {
  nlohmann::ordered_json record;
  record["code"] = code;
  record["data"] = data.is_null() ? nlohmann::ordered_json("") : data;
  record["message"] = message;
  std::string error;
  std::string text = global::encodeJson(record, error);
  // If the record can't be encoded, the data is dropped and the encoder's error replaces the
  // message. The code is kept, so the reader of the result line still learns how the run ended.
  if (!error.empty()) {
    record["data"] = "";
    record["message"] = error;
    text = global::encodeJson(record, error);
  }
  return text;
}

void CodePrint(Log& log, const Outcome& outcome, const std::vector<nlohmann::ordered_json>& values) {
  Report report = reportOf(outcome);
  const nlohmann::ordered_json* data = nullptr;
  for (const nlohmann::ordered_json& value : values) {
    // No break here: a later array or object replaces an earlier one, so the last is the data.
    if (isStructured(value)) data = &value;
  }
  std::vector<const nlohmann::ordered_json*> others;
  for (const nlohmann::ordered_json& value : values) {
    // Compares addresses, not contents, so an earlier array equal to the data is still printed.
    // With "a", {"x":1} and [2], the data is [2] and the message ends in a{"x":1}.
    if (&value != data) others.push_back(&value);
  }
  if (!others.empty()) {
    std::string extra = printed(others);
    report.message = report.message.empty() ? extra : report.message + " | " + extra;
  }
  log.Println(createJSONLog(report.code, report.message, data ? *data : nlohmann::ordered_json()));
  log.Output(kLevelTrace, traceText(report));
}

}  // namespace brindle::log
