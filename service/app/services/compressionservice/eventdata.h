#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The event lines of the compression and GIF routes (the older form, with
// "routeName").
namespace compressionservice {

// A percentage as event data writes it: "%.2f".
std::string percentText(double percent);

// An event of the route with the code's own message; {} when data is null.
void printEvent(const std::string& route, int code,
                const nlohmann::ordered_json& data = nlohmann::ordered_json::object());

}  // namespace compressionservice
