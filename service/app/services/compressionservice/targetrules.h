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

// The video bitrate that a constant-bitrate job sends, so that its whole
// output lands on the size its percentage names (GetConstantBitrate, the
// size the compressor shows): the sound's bitrate and the container's share
// (index entries and headers, per packet, by `format` as "MP4") come off
// the total. At least a tenth of the total: a size that the sound alone
// fills is missed rather than refused.
int64_t GetConstantVideoBitrate(int64_t totalBitrate, int64_t audioBitrate, int64_t audioSampleRate,
                                double frameRate, const std::string& format);

// The lowest quality percentage the source allows; 10 (the video-only
// result) when both bitrates are 0.
int64_t GetMinQualityPercentage(int64_t videoBitrate, int64_t audioBitrate);

// Frame rate into 2..60, video bitrate into 65536..131072000, audio bitrate
// into 65536..524288, and the resolution text from width and height, on the
// task's target.
void CompressionAutoHandle(handlemodel::CompressionInfo& record);

}  // namespace compressionservice
