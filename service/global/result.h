#pragma once

#include <string>

#include <nlohmann/json.hpp>

// The result line of lumetcfg and of the tool command line.
namespace response {

struct Result {
  int Code = 0;
  std::string Message;
  nlohmann::ordered_json Data;
};

std::string line(const Result& record);

// Logs the line (info when Code is 0, else warn) and prints it.
void result(const Result& record);

}  // namespace response
