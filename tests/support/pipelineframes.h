#pragma once

// Reading the per-source edit pipelines in the tests: every frame until the
// end, sound levels at a time, and the settings documents the engines send.

#include "multimedia/base/frame.h"
#include "support/filterframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace lumettest {

// A video pipeline given its texts the way the engines do, in this order.
template <class Pipeline>
Pipeline makeVideoPipeline(const std::string& fixtureName, const std::string& crop, const std::string& effect,
                           const std::string& cut, const std::string& subtitle, const std::string& speed)
{
    Pipeline pipeline(Pipeline::kVideo, fixture(fixtureName));
    EXPECT_TRUE(pipeline.isOpened());
    pipeline.setVideoCrop(crop);
    pipeline.setVideoEffect(effect);
    pipeline.setWatermark("");
    pipeline.setCut(cut);
    pipeline.setSubtitle(subtitle);
    pipeline.setSpeed(speed);
    return pipeline;
}

// Every frame the pipeline hands out until its end. A pipeline that does
// not reach its end within `limit` calls fails the test.
template <class Pipeline>
std::vector<multimedia::FramePtr> drainPipeline(Pipeline& pipeline, size_t limit = 200000)
{
    std::vector<multimedia::FramePtr> frames;
    for (size_t calls = 0; !pipeline.isAtEnd() && calls < limit; ++calls) {
        if (multimedia::FramePtr frame = pipeline.getNext()) {
            frames.push_back(std::move(frame));
        }
    }
    EXPECT_TRUE(pipeline.isAtEnd());
    return frames;
}

inline double frameRms(const AVFrame* frame)
{
    double sum = 0;
    const int channels = frame->ch_layout.nb_channels;
    for (int i = 0; i < frame->nb_samples; ++i) {
        for (int c = 0; c < channels; ++c) {
            double v = audioSample(frame, i, c);
            sum += v * v;
        }
    }
    return std::sqrt(sum / std::max(1, frame->nb_samples * channels));
}

// Level of the audio frame that covers `ms` (stamps in ms); -1 when none.
inline double rmsAt(const std::vector<multimedia::FramePtr>& frames, int64_t ms)
{
    for (const multimedia::FramePtr& frame : frames) {
        const int64_t length = int64_t{frame->nb_samples} * 1000 / frame->sample_rate;
        if (frame->pts <= ms && ms < frame->pts + length) {
            return frameRms(frame.get());
        }
    }
    return -1;
}

// Luma of a picture at (x, y).
inline int lumaAt(const AVFrame* frame, int x, int y)
{
    return frame->data[0][y * frame->linesize[0] + x];
}

// The selected subtitle entry as the engines hand it on.
inline std::string subtitleDocument(const std::string& file, int enable = 1)
{
    return nlohmann::json{{"enable", enable},
                          {"file_path", file},
                          {"background_color", "#000000"},
                          {"background_transparency", 100},
                          {"font_position", 8},
                          {"text_attribute",
                           {{"bold", 1},
                            {"italic", 0},
                            {"under_line", 0},
                            {"font_color", "#FFFFFF"},
                            {"font_name", "DejaVu Sans"},
                            {"font_size", 40},
                            {"font_transparency", 100}}}}
        .dump();
}

}  // namespace lumettest
