#pragma once

#include <cstdint>  // before FFmpeg: its C++ check wants UINT64_C

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/rational.h>
}

namespace multimedia {

// Video settings of a stream: what a job asks the encoder for, and what the
// probe reports of a file. Bit rates are bits per second.
struct VideoMediaInfo {
    AVCodecID codecId = AV_CODEC_ID_NONE;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitRate = 0;
    float frameRate = 0.0f;
    AVRational frameRateFraction{0, 0};
};

// Audio settings of a stream; bit rate in bits per second.
struct AudioMediaInfo {
    AVCodecID codecId = AV_CODEC_ID_NONE;
    int32_t channels = 0;
    int32_t sampleRate = 0;
    int32_t bitRate = 0;
};

}  // namespace multimedia
