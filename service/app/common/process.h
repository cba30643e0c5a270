#pragma once

#include <string>

namespace common {

// How many running processes have exactly this name (the caller included).
int runningNumber(const std::string& name);

}  // namespace common
