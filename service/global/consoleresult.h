#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Event lines on standard output. Data built as nlohmann::json (a map) keeps
// its sorted keys; records converted through nlohmann::ordered_json keep their
// field order. Null data is written {}.
namespace console_response {

// The older form, with the route under "routeName" (signature, compression
// and GIF events).
struct ConsoleResult {
  int Code = 0;
  std::string Message;
  std::string RouteName;
  nlohmann::ordered_json Data;
};

// The line of a record, or the fallback line when it cannot be encoded.
std::string line(const ConsoleResult& record);

// Logs the line (info when Code is 0, else warn) and prints it.
void result(const ConsoleResult& record);

namespace v2 {

// The current form, with the route under "route_name".
struct ConsoleResult {
  int Code = 0;
  std::string Message;
  std::string RouteName;
  nlohmann::ordered_json Data;
};

std::string line(const ConsoleResult& record);
void result(const ConsoleResult& record);

}  // namespace v2

}  // namespace console_response
