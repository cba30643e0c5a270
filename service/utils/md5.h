#pragma once

#include <string>

namespace utils {

// Lower-case hexadecimal MD5 of the text's bytes (32 characters).
std::string StrToMd5(const std::string& text);

}  // namespace utils
