#pragma once

#include <string>

namespace multimedia {

// The suffix after the last ".", in lower case; empty without one.
std::string getFileSuffix(const std::string& path);
// Whether the suffix is one of the known audio file suffixes.
bool isAudioFile(const std::string& path);
// What follows the last "/" or "\\"; the whole path without one.
std::string getFilename(const std::string& path);
// Where an output file is written until it is complete: a hidden name
// beside it ("/a/.clip.mp4.part" for "/a/clip.mp4"), so that a job that
// never ends leaves nothing under the name a user would open. A name too
// long for that keeps its start and a digest of the whole name, within the
// longest name a folder holds. Empty when no digest could be made.
std::string partialOutputPath(const std::string& path);

}  // namespace multimedia
