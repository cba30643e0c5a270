#pragma once

#include <string>

namespace utils {

// The text with its ASCII letters in lower (upper) case; other bytes, UTF-8
// included, stay as they are.
std::string AsciiLower(std::string text);
std::string AsciiUpper(std::string text);

}  // namespace utils
