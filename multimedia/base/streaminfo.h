#pragma once

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstddef>
#include <cstdint>
#include <string>

namespace multimedia {

// Whether a rotation in degrees turns the picture on its side.
bool isVideoRotate(int degrees);

// The clockwise rotation a player must apply, in degrees 0..359, as the old
// "rotate" stream tag gave it; read from the display matrix. 0 when none.
int getStreamRotation(const AVStream* stream);

// Stream queries of the demuxer and muxer handles: the same answers and
// diagnostics, each under its handle's tag. A null context is "invalid
// instance.".
std::string contextFile(const AVFormatContext* context);
uint32_t contextStreamCount(const AVFormatContext* context, const std::string& logPrefix);
AVStream* contextStream(const AVFormatContext* context, size_t index, const std::string& logPrefix);

// A duration field of FFmpeg in its own units, with AV_NOPTS_VALUE as 0.
int64_t knownDuration(int64_t duration);

}  // namespace multimedia
