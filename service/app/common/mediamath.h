#pragma once

#include <cstdint>
#include <string>

namespace common {

// The reduced aspect ratio as "w : h" (1920, 1080 → "16 : 9"); "0" when
// either side is 0.
std::string CaculAsepectRate(int64_t width, int64_t height);

// Expected output size in bytes: for audio (file type 1) seconds × audio
// bitrate / 8, for video (2) seconds × (video bitrate / 8 + audio bitrate / 8),
// each "/ 8" a whole-number division; 0 for any other type. Computed exactly
// and rounded once to the nearest double.
double GetTargetSize(int fileType, int64_t durationMs, int64_t audioBitrate, int64_t videoBitrate);

// bytes per second × seconds.
int64_t estimateSizeByBitrate(int64_t bytesPerSecond, int64_t seconds);

}  // namespace common
