#pragma once

#include <string>

namespace common {

// How many running processes have exactly this name (the caller included).
int runningNumber(const std::string& name);

// The name of this process as runningNumber sees it.
std::string selfProcessName();

}  // namespace common
