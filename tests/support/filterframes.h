/*
 * Builds audio and video frames whose content follows from a formula, reads samples back as
 * doubles, and takes filter options out of captured diagnostic text. Reading and writing a sample
 * both find its bytes through samplePointer, so planar and packed layouts differ in one place. A
 * SampleValue gives the signal by absolute sample index and channel, so frames made one after
 * another can continue the same signal. The text helpers form a chain: splitLines feeds
 * linesStartingWith, which feeds madeFilterOptions, and optionPairs can split each result for a
 * comparison without regard to order.
 */
#pragma once

// Frames built with FFmpeg directly, and the diagnostic lines of a captured
// standard error, for the filter-graph tests.

#include "multimedia/base/frame.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace lumettest {

constexpr double kPi = 3.14159265358979323846;

using SampleValue = std::function<double(int64_t index, int channel)>;

// Nothing is range-checked: `index` must lie below nb_samples and `channel` below the frame's
// channel count.
inline uint8_t* samplePointer(const AVFrame* frame, int index, int channel)
{
    auto format = static_cast<AVSampleFormat>(frame->format);
    int bytes = av_get_bytes_per_sample(format);
    // A planar format keeps one plane per channel. extended_data reaches all of them, while
    // AVFrame's data array has room for eight pointers only.
    if (av_sample_fmt_is_planar(format)) {
        return frame->extended_data[channel] + static_cast<size_t>(index) * bytes;
    }
    // Packed samples interleave the channels: in stereo S16, index 3 of channel 1 lies (3 * 2 + 1)
    // * 2 = 14 bytes in.
    return frame->extended_data[0] + (static_cast<size_t>(index) * frame->ch_layout.nb_channels + channel) * bytes;
}

// One sample as a value in -1..1, whatever the sample format.
inline double audioSample(const AVFrame* frame, int index, int channel)
{
    const uint8_t* p = samplePointer(frame, index, channel);
    // Folding a planar format into its packed twin lets one case serve both, since samplePointer
    // has already dealt with the layout.
    switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame->format))) {
    case AV_SAMPLE_FMT_S16: {
        int16_t v;
        std::memcpy(&v, p, sizeof v);
        // -32768 becomes exactly -1, and 32767 lands just under 1.
        return v / 32768.0;
    }
    case AV_SAMPLE_FMT_FLT: {
        float v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case AV_SAMPLE_FMT_DBL: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    default:
        // NaN compares unequal to everything, itself included, so a format not handled here cannot
        // match an expected value.
        return NAN;
    }
}

inline void setAudioSample(AVFrame* frame, int index, int channel, double value)
{
    uint8_t* p = samplePointer(frame, index, channel);
    switch (av_get_packed_sample_fmt(static_cast<AVSampleFormat>(frame->format))) {
    case AV_SAMPLE_FMT_S16: {
        // Clamped before scaling, because 1.0 * 32768 does not fit an int16_t: 1.0 is stored as
        // 32767, -1.0 as -32768 and 0.5 as 16384.
        auto v = static_cast<int16_t>(std::lround(std::fmax(-1.0, std::fmin(value, 32767.0 / 32768.0)) * 32768.0));
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case AV_SAMPLE_FMT_FLT: {
        auto v = static_cast<float>(value);
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case AV_SAMPLE_FMT_DBL:
        std::memcpy(p, &value, sizeof value);
        break;
    default:
        break;
    }
}

// A frame of `samples` samples whose sample `first + i` of channel c is value(first + i, c).
inline multimedia::FramePtr makeAudioFrame(multimedia::AudioInfo info, int samples, int64_t first,
                                           const SampleValue& value)
{
    multimedia::FramePtr frame = multimedia::makeFrame();
    frame->format = info.sampleFormat;
    frame->ch_layout = multimedia::channelLayoutFromMask(info.channelLayout);
    frame->sample_rate = info.sampleRate;
    frame->nb_samples = samples;
    frame->pts = first;
    // The buffer is sized from the format, channel layout and sample count, so these must be set
    // before this call. Failure gives a null frame, which the caller has to check.
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        return nullptr;
    }
    for (int i = 0; i < samples; ++i) {
        for (int c = 0; c < frame->ch_layout.nb_channels; ++c) {
            setAudioSample(frame.get(), i, c, value(first + i, c));
        }
    }
    return frame;
}

inline SampleValue constantValue(double v)
{
    return [v](int64_t, int) { return v; };
}

inline SampleValue toneValue(double hz, int rate, double amplitude = 0.5)
{
    // The phase comes from the absolute index, so a tone runs on without a jump from one frame to
    // the next. With 1000 Hz at a rate of 48000, index 12 is a quarter period and gives the full
    // amplitude.
    return [=](int64_t i, int) { return amplitude * std::sin(2 * kPi * hz * static_cast<double>(i) / rate); };
}

// A planar YUV 4:2:0 frame of one colour.
inline multimedia::FramePtr makeYuvFrame(int width, int height, uint8_t y, uint8_t u, uint8_t v, int64_t pts)
{
    multimedia::FramePtr frame = multimedia::makeFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = width;
    frame->height = height;
    frame->pts = pts;
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        return nullptr;
    }
    // Rows are linesize bytes apart, which can be more than the width, so each is filled by itself
    // and the padding stays untouched.
    for (int row = 0; row < height; ++row) {
        std::memset(frame->data[0] + row * frame->linesize[0], y, static_cast<size_t>(width));
    }
    // Chroma sizes round up so that odd dimensions keep their last column and row: a 5x3 picture
    // has 3x2 chroma planes.
    for (int row = 0; row < (height + 1) / 2; ++row) {
        std::memset(frame->data[1] + row * frame->linesize[1], u, static_cast<size_t>((width + 1) / 2));
        std::memset(frame->data[2] + row * frame->linesize[2], v, static_cast<size_t>((width + 1) / 2));
    }
    return frame;
}

inline std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A newline at the very end adds no empty line, while empty lines in the middle are kept;
    // empty text gives no lines.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The lines of `text` that begin with `prefix`, in order.
inline std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : splitLines(text)) {
        if (line.rfind(prefix, 0) == 0) {
            found.push_back(line);
        }
    }
    return found;
}

// The key=value pairs of an option text, split at the ':' that are not
// escaped, in any order.
inline std::multiset<std::string> optionPairs(const std::string& text)
{
    // A multiset ignores order but still counts repeats, so an option given twice differs from one
    // given once.
    std::multiset<std::string> pairs;
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        // The backslash and the character after it are copied together and stay escaped:
        // `a=1\:2:b=3` gives `a=1\:2` and `b=3`.
        if (text[i] == '\\' && i + 1 < text.size()) {
            current += text.substr(i, 2);
            ++i;
        } else if (text[i] == ':') {
            pairs.insert(current);
            current.clear();
        } else {
            current += text[i];
        }
    }
    // The last pair has no ':' behind it and is added here. Empty text gives no pairs rather than
    // one empty pair.
    if (!text.empty()) {
        pairs.insert(current);
    }
    return pairs;
}

// The option texts of the "makeFilter:" lines of a captured standard error.
inline std::vector<std::string> madeFilterOptions(const std::string& text)
{
    std::vector<std::string> options;
    for (const std::string& line : linesStartingWith(text, "makeFilter:")) {
        // 11 is the length of "makeFilter:"; whatever follows it, a space included, is kept.
        options.push_back(line.substr(11));
    }
    return options;
}

}  // namespace lumettest
