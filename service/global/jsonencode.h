#pragma once

#include <string>

#include <nlohmann/json.hpp>

// JSON text of the lines and replies that the GUI reads.
namespace global {

// Compact JSON with the members in the value's own order; inside strings <, >
// and & are written as \u003c, \u003e and \u0026, and bytes that are not
// UTF-8 become U+FFFD. Empty `error` on success.
std::string encodeJson(const nlohmann::ordered_json& value, std::string& error);

// A 32-bit float as the JSON number of its shortest text: 29.97f is written
// 29.97, not 29.969999313354492.
double jsonFloat32(float value);

}  // namespace global
