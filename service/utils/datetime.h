#pragma once

#include <string>

namespace utils {

// The local date and time as "YYYY-MM-DD HH:MM:SS", the form every stored
// date of the daemon takes.
std::string LocalDateTime();

}  // namespace utils
