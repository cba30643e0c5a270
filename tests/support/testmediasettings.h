#pragma once

// The encoder settings the engine tests ask for.

#include "multimedia/base/mediasettings.h"

#include <cstdint>

namespace lumettest {

// H.264 of the given size at 25 fps.
inline multimedia::VideoMediaInfo h264TestVideo(int32_t width, int32_t height, int32_t bitRate = 400000)
{
    multimedia::VideoMediaInfo video;
    video.codecId = AV_CODEC_ID_H264;
    video.width = width;
    video.height = height;
    video.bitRate = bitRate;
    video.frameRate = 25.0f;
    video.frameRateFraction = AVRational{25, 1};
    return video;
}

// AAC stereo at 44.1 kHz, 128 kb/s.
inline multimedia::AudioMediaInfo aacTestAudio()
{
    return multimedia::AudioMediaInfo{AV_CODEC_ID_AAC, 2, 44100, 128000};
}

}  // namespace lumettest
