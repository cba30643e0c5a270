/*
 * Implements the error value and a process-wide table from codes to texts. Registering and looking
 * up take the same mutex, so threads may do both at once.
 */
#include "update/brindle/error/error.h"

#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

namespace brindle::error {

namespace {

std::mutex tableMutex;                // guards codeTable
std::map<int, std::string> codeTable;

}  // namespace

Error::Error(int code, std::string text, std::vector<CallerInfo> callers)
    : code_(code), text_(std::move(text)), callers_(std::move(callers)) {}

std::string Error::CallerInfoStr() const {
  // Returns "" rather than "[]", so callers can test for an empty string to leave the stack out.
  if (callers_.empty()) return std::string();
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const CallerInfo& caller : callers_) {
    list.push_back({{"file", caller.file}, {"name", caller.name}, {"line", caller.line}});
  }
  // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
  return list.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void RegisterCode(int code, const std::string& text) {
  std::lock_guard<std::mutex> lock(tableMutex);
  codeTable[code] = text;
}

bool CodeText(int code, std::string& text) {
  std::lock_guard<std::mutex> lock(tableMutex);
  auto found = codeTable.find(code);
  if (found == codeTable.end()) return false;
  // Copied while the lock is held, as a later registration may replace the entry. `text` stays
  // untouched when the code is missing.
  text = found->second;
  return true;
}

}  // namespace brindle::error
