#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/filtergraph.h"
#include "multimedia/filters/videofilter.h"

#include <cstdint>
#include <list>
#include <string>

namespace multimedia {

// What the edit engines' output video chain is built from: the frames of the
// current source's pipeline and the destination they must reach.
struct OutputVideoChainRequest {
    VideoInfo source;                              // the pipeline's frames (ms time stamps)
    int32_t rotate = 0;                            // degrees; applied first when above 0
    int32_t width = 0;                             // destination picture
    int32_t height = 0;
    float frameRate = 0.0f;
    std::string destination;                       // ".mxf" wants 4:2:2
    AVPixelFormat encoderFormat = AV_PIX_FMT_NONE; // the opened encoder's
    bool encoderIsHW = false;
};

// The request for pictures described by `source` with the size and pixel
// format of `frame`, brought to width x height at frameRate for `encoder`
// writing `destination`; no rotation.
OutputVideoChainRequest outputVideoChainRequest(VideoInfo source, const AVFrame& frame, int32_t width,
                                                int32_t height, float frameRate, std::string destination,
                                                const Encoder& encoder);

struct OutputVideoChain {
    VideoInfo input;                // the buffer source: the frames, time base 1/1000
    std::list<FilterInfo> filters;  // [Rotate], Scale, Pad, Fps, [Format]
};

// The chain that brings one source's frames to the destination: fitted into
// the destination size with black bars, at its frame rate, in the encoder's
// pixel format.
OutputVideoChain describeOutputVideoChain(const OutputVideoChainRequest& request);

// The chain built; an invalid filter (with one diagnostic line) when FFmpeg
// refuses it.
VideoFilter makeOutputVideoFilter(const OutputVideoChainRequest& request);

// The converter of one source's audio to the encoder's format and frame size.
AudioTranscoder makeOutputAudioConverter(const AudioInfo& encoderInfo, int32_t sourceChannels);

}  // namespace multimedia
