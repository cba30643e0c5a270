#pragma once

// What the edit-reader tests read from their frames: the fixtures carry
// their own time in the picture (luma = frame number) and in the sound
// (sample value = millisecond).

#include "multimedia/base/frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace lumettest {

inline const std::string kLumaVideo = "luma_is_frame_number_64x64_25fps_10s.mp4";
inline const std::string kMsAudio = "sample_is_millisecond_8k_10s.wav";

// Luma of the top-left pixel: the frame number of the luma video.
inline int lumaOf(const AVFrame* frame)
{
    return frame->data[0][0];
}

// The first sample of a 16-bit frame: its millisecond in the audio fixture.
inline int firstSampleOf(const AVFrame* frame)
{
    int16_t value = 0;
    std::memcpy(&value, frame->extended_data[0], sizeof value);
    return value;
}

// Every sample is zero (a float -0.0 counts: volume 0 makes it).
inline bool isSilent(const AVFrame* frame)
{
    auto format = static_cast<AVSampleFormat>(frame->format);
    bool planar = av_sample_fmt_is_planar(format);
    int channels = frame->ch_layout.nb_channels;
    int bytes = av_get_bytes_per_sample(format);
    int perPlane = frame->nb_samples * (planar ? 1 : channels);
    for (int plane = 0; plane < (planar ? channels : 1); ++plane) {
        for (int i = 0; i < perPlane; ++i) {
            const uint8_t* p = frame->extended_data[plane] + static_cast<size_t>(i) * bytes;
            double value = 0;
            switch (av_get_packed_sample_fmt(format)) {
            case AV_SAMPLE_FMT_S16: {
                int16_t v;
                std::memcpy(&v, p, sizeof v);
                value = v;
                break;
            }
            case AV_SAMPLE_FMT_FLT: {
                float v;
                std::memcpy(&v, p, sizeof v);
                value = v;
                break;
            }
            default:
                return false;
            }
            if (value != 0) {
                return false;
            }
        }
    }
    return true;
}

// One frame handed out: its stamp and the time it carries in its content.
struct Stamp {
    int64_t pts;
    int value;  // luma for video, first sample for audio
    bool operator==(const Stamp& o) const { return pts == o.pts && value == o.value; }
};

inline std::ostream& operator<<(std::ostream& out, const Stamp& s)
{
    return out << "{" << s.pts << ", " << s.value << "}";
}

// Reads until isAtEnd, at most `maxCalls` getNext calls (a reader that
// never ends fails the test instead of hanging it). `video` picks the value.
template <typename Reader>
std::vector<Stamp> readStamps(Reader& reader, bool video, int maxCalls = 20000, bool* ended = nullptr)
{
    std::vector<Stamp> stamps;
    int calls = 0;
    while (!reader.isAtEnd() && calls < maxCalls) {
        ++calls;
        multimedia::FramePtr frame = reader.getNext();
        if (frame) {
            EXPECT_EQ(frame->pts, frame->pkt_dts);
            stamps.push_back({frame->pts, video ? lumaOf(frame.get()) : firstSampleOf(frame.get())});
        }
    }
    if (ended) {
        *ended = reader.isAtEnd();
    }
    return stamps;
}

// The first frame handed out, skipping nulls; null when the reader ends.
template <typename Reader>
multimedia::FramePtr firstFrame(Reader& reader, int maxCalls = 20000)
{
    for (int i = 0; i < maxCalls && !reader.isAtEnd(); ++i) {
        if (multimedia::FramePtr frame = reader.getNext()) {
            return frame;
        }
    }
    return nullptr;
}

}  // namespace lumettest
