/*
 * Captures one frame of a media file as a JPEG and returns its path. The plain variant is the
 * timed one with an offset of 0, so both follow the same position and size rules.
 */
#include "service/app/common/thumbnail.h"

#include <chrono>

#include "service/app/common/paths.h"
#include "service/ortam_sdk/multimedia/snapshot.h"

namespace common {

namespace {

constexpr int64_t kLongFileSeconds = 10;
constexpr int64_t kLongFilePositionMs = 10000;

}  // namespace

std::string GetThumbnailByTime(const std::string& path, int width, int height, int64_t durationMs,
                               int64_t offsetMs)
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    ortam_sdk::SnapshotRequest request;
    // The clock's nanosecond count keeps successive pictures apart without looking into the
    // folder.
    request.Dst = ThumbnailDir() + std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) +
                  ".jpg";
    // Whole seconds are compared: 10999 ms counts as 10 and starts at 0, while 11000 ms starts at
    // 10000, or at 10500 with an offset of 500.
    request.TimePos = (durationMs / 1000 > kLongFileSeconds ? kLongFilePositionMs : 0) + offsetMs;
    request.Src = path;
    request.Width = width == 0 ? 480 : width;
    request.Height = height == 0 ? 360 : height;
    request.BDefaultSize = 0;
    request.FileType = 0;
    if (ortam_sdk::SnapshotAccurate(request) < 0) {
        return "";
    }
    return request.Dst;
}

std::string GetThumbnail(const std::string& path, int width, int height, int64_t durationMs)
{
    return GetThumbnailByTime(path, width, height, durationMs, 0);
}

}  // namespace common
