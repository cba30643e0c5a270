#pragma once

#include <cstdint>
#include <string>

#include "service/app/handlemodel/compressioninfo.h"

// The rules that turn a compression's quality percentage and its source's
// probe into encoder settings. Bitrates are bits per second (1024 to the
// kilobit), sizes bytes, durations milliseconds.
namespace compressionservice {

// The video bitrate of bitrate type 1. A duration of 0 or less gives 0.
int64_t GetDynamicBitrate(int64_t fileSize, int64_t qualityPercentage, int64_t duration);

// The video bitrate of bitrate type 2; note the percentage comes first. A
// duration of 0 or less gives 0.
int64_t GetConstantBitrate(int64_t qualityPercentage, int64_t fileSize, int64_t duration);

// The lowest quality percentage the source allows; 10 (the video-only
// result) when both bitrates are 0.
int64_t GetMinQualityPercentage(int64_t videoBitrate, int64_t audioBitrate);

// Frame rate into 2..60, video bitrate into 65536..131072000, audio bitrate
// into 65536..524288, and the resolution text from width and height, on the
// task's target.
void CompressionAutoHandle(handlemodel::CompressionInfo& record);

}  // namespace compressionservice
