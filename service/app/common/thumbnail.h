#pragma once

#include <cstdint>
#include <string>

namespace common {

// A JPEG frame of the media file in the thumbnail folder, taken at 10 s when
// the file is longer than 10 whole seconds, else at the start; width 480 and
// height 360 when 0 is given. The picture's path, or "" when the capture
// failed.
std::string GetThumbnail(const std::string& path, int width, int height, int64_t durationMs);

// As GetThumbnail with the position moved by offsetMs.
std::string GetThumbnailByTime(const std::string& path, int width, int height, int64_t durationMs,
                               int64_t offsetMs);

}  // namespace common
