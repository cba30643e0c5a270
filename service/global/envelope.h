#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The one writer behind the event and result lines.
namespace global {

// {"code","message",[routeKey,]"data"} as one line; routeKey empty for result
// lines. When encoding fails, the fallback line {"code":-1,"message":<error>,
// "data":{}} and `encoded` false.
std::string envelopeLine(int code, const std::string& message, const char* routeKey, const std::string& route,
                         const nlohmann::ordered_json& data, bool& encoded);

// Prints an envelope line; an encoded one is logged first.
void printEnvelope(int code, const std::string& message, const char* routeKey, const std::string& route,
                   const nlohmann::ordered_json& data);

}  // namespace global
