#pragma once

#include <string>

namespace utils {

// The text without the space characters at both ends (other white space
// stays, as the preset texts keep it).
std::string TrimBlanks(const std::string& text);

}  // namespace utils
