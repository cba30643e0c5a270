/*
 * Works out which filters bring one source's pictures to an output's size, frame rate and pixel
 * format, then builds them. A request is filled from a real frame and an opened encoder, turned
 * into a list of filter descriptions, and that list is handed to VideoFilter. The converter for
 * the audio side is made separately, and no state is kept between calls.
 */
#include "multimedia/filters/outputfilterchain.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/videoencoderconfig.h"

#include <cstdio>
#include <utility>

namespace multimedia {

namespace {

// The angle as the engines have always computed it (3.14, not pi).
float rotationRadians(int32_t degrees)
{
    // 90 degrees gives 1.57 and 180 gives 3.14, each slightly short of the exact turn.
    return static_cast<float>(degrees) * 3.14f / 180.0f;
}

}  // namespace

OutputVideoChainRequest outputVideoChainRequest(VideoInfo source, const AVFrame& frame, int32_t width,
                                                int32_t height, float frameRate, std::string destination,
                                                const Encoder& encoder)
{
    OutputVideoChainRequest request;
    request.source = source;
    // Size and pixel format come from the frame itself, because the buffer source must match what
    // is really pushed; the rest of the description stays as the source gave it.
    request.source.width = frame.width;
    request.source.height = frame.height;
    request.source.pixelFormat = static_cast<AVPixelFormat>(frame.format);
    request.width = width;
    request.height = height;
    request.frameRate = frameRate;
    request.destination = std::move(destination);
    // The encoder's context must exist by now with its pixel format chosen, since this value
    // decides whether a "Format" node is needed.
    request.encoderFormat = encoder.getRawContext()->pix_fmt;
    request.encoderIsHW = encoder.getIsHW();
    return request;
}

OutputVideoChain describeOutputVideoChain(const OutputVideoChainRequest& request)
{
    OutputVideoChain chain;
    // The buffer source is described by the frames as they come: a 10-bit
    // encoder gets its format from the "Format" node, never by declaring
    // 8-bit frames 10-bit.
    chain.input = request.source;
    // Time stamps count milliseconds: a frame stamped 40 is shown at 0.04 s.
    chain.input.timeBase = AVRational{1, 1000};

    // These follow the picture's size through the chain, so the fit below is worked out for the
    // turned picture and not for the source.
    int32_t width = request.source.width;
    int32_t height = request.source.height;
    if (request.rotate > 0) {
        float angle = rotationRadians(request.rotate);
        logFormat(LogLevel::Debug, "outputfilterchain", "xxxxxxx:%f\n", angle);
        // Only a quarter turn stands the picture on its side; a half turn
        // keeps its box (turned into a portrait box it would lose its sides).
        if (request.rotate == 90 || request.rotate == 270) {
            // A 1920x1080 source turned by 90 degrees goes on as 1080x1920.
            std::swap(width, height);
        }
        chain.filters.push_back(VideoFilter::getRotateInfo("Rotate", angle, static_cast<unsigned>(width),
                                                           static_cast<unsigned>(height), ""));
    }

    // Scale takes its size and Pad its offset from this one rectangle; changing one without the
    // other would misplace the picture inside the bars.
    SuitableRect fit = getSuitableRect(request.width, request.height, width, height);
    chain.filters.push_back(VideoFilter::getScaleInfo("Scale", static_cast<unsigned>(fit.width),
                                                      static_cast<unsigned>(fit.height), ""));
    chain.filters.push_back(VideoFilter::getPadInfo("Pad", static_cast<unsigned>(fit.x), static_cast<unsigned>(fit.y),
                                                    static_cast<unsigned>(request.width),
                                                    static_cast<unsigned>(request.height), ""));
    chain.filters.push_back(VideoFilter::getFpsInfo("Fps", request.frameRate, ""));

    // The order of the cases matters: an mxf destination wins over a hardware encoder, and both
    // set their format even if the source already has it. Otherwise the node is added only when
    // source and encoder differ, so yuv420p going to a yuv420p software encoder gets none.
    AVPixelFormat format = AV_PIX_FMT_NONE;
    if (getFileSuffix(request.destination) == "mxf") {
        format = AV_PIX_FMT_YUV422P;
    } else if (request.encoderIsHW) {
        format = AV_PIX_FMT_NV12;
    } else if (request.source.pixelFormat != request.encoderFormat) {
        format = request.encoderFormat;
    }
    if (format != AV_PIX_FMT_NONE) {
        chain.filters.push_back(VideoFilter::getFormatInfo("Format", format, ""));
    }
    return chain;
}

VideoFilter makeOutputVideoFilter(const OutputVideoChainRequest& request)
{
    OutputVideoChain chain = describeOutputVideoChain(request);
    VideoFilter filter(chain.input, std::move(chain.filters));
    // The filter is returned even when it could not be built, so the caller has to check isValid
    // before using it.
    if (!filter.isValid()) {
        printError("[output_video_chain]the chain to " + std::to_string(request.width) + "x" +
                   std::to_string(request.height) + " can not be built.");
    }
    return filter;
}

// The source's channel count goes only into the log line; the converter is set up from the
// encoder's side alone.
AudioTranscoder makeOutputAudioConverter(const AudioInfo& encoderInfo, int32_t sourceChannels)
{
    logFormat(LogLevel::Debug, "outputfilterchain", "%s - %d inFormat %d\n", "lazyInitDstAudioFilter", 1195, sourceChannels);
    return AudioTranscoder(encoderInfo);
}

}  // namespace multimedia
