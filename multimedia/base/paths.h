#pragma once

#include <string>

namespace multimedia {

// The suffix after the last ".", in lower case; empty without one.
std::string getFileSuffix(const std::string& path);
// Whether the suffix is one of the known audio file suffixes.
bool isAudioFile(const std::string& path);
// What follows the last "/" or "\\"; the whole path without one.
std::string getFilename(const std::string& path);

}  // namespace multimedia
