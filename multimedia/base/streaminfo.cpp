/*
 * Answers questions about FFmpeg streams and containers without changing them. The context queries
 * turn a null context into an empty or zero answer, and the two that take a log prefix also print
 * an error.
 */
#include "multimedia/base/streaminfo.h"

#include "multimedia/base/log.h"

extern "C" {
#include <libavutil/display.h>
}

#include <cmath>
#include <cstdint>
#include <string>

namespace multimedia {

bool isVideoRotate(int degrees)
{
    // The bands lie 44 degrees either side of 90 and 270: 450 becomes 90 and is sideways, 135 is
    // not.
    int r = degrees % 360;
    return (r >= 46 && r <= 134) || (r >= 226 && r <= 314);
}

int getStreamRotation(const AVStream* stream)
{
    if (!stream) {
        return 0;
    }
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    if (!matrix) {
        return 0;
    }
    // FFmpeg reports the angle counterclockwise, hence the minus; a matrix it cannot invert gives
    // NaN, which must not reach lround.
    double angle = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    if (std::isnan(angle)) {
        return 0;
    }
    // 359.6 rounds to 360 and wraps to 0; -90 becomes 270 below.
    int degrees = static_cast<int>(std::lround(angle)) % 360;
    if (degrees < 0) {
        degrees += 360;
    }
    return degrees;
}

std::string contextFile(const AVFormatContext* context)
{
    return context && context->url ? context->url : "";
}

uint32_t contextStreamCount(const AVFormatContext* context, const std::string& logPrefix)
{
    if (!context) {
        printError(logPrefix + "invalid instance.");
        return 0;
    }
    return context->nb_streams;
}

AVStream* contextStream(const AVFormatContext* context, size_t index, const std::string& logPrefix)
{
    if (!context) {
        printError(logPrefix + "invalid instance.");
        return nullptr;
    }
    if (index >= context->nb_streams) {
        printError(logPrefix + "invalid stream index: " + std::to_string(index));
        return nullptr;
    }
    return context->streams[index];
}

int64_t knownDuration(int64_t duration)
{
    return duration == AV_NOPTS_VALUE ? 0 : duration;
}

}  // namespace multimedia
