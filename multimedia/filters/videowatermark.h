#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/filters/filtergraph.h"

#include <string>

namespace multimedia {

// Lays a picture file over video frames at a fixed position and returns them
// in planar YUV 4:2:0. Valid exactly while it holds a configured graph. Used
// by one thread at a time.
class VideoWatermark {
public:
    struct Config {
        std::string path;  // the picture file
        int x = 0;         // top-left corner of the picture on the frame
        int y = 0;
    };

    VideoWatermark();
    // Only the width, height and pixel format of the frames are used.
    VideoWatermark(VideoInfo info, Config config);
    ~VideoWatermark();
    VideoWatermark(VideoWatermark&& other) noexcept;
    VideoWatermark& operator=(VideoWatermark&& other) noexcept;
    VideoWatermark(const VideoWatermark&) = delete;
    VideoWatermark& operator=(const VideoWatermark&) = delete;

    bool isValid() const;

    // One frame in, its watermarked copy out; the graph takes new references
    // to the frame's data. Null, with one diagnostic line, on failure.
    FramePtr process2(FramePtr frame);
    // The same, handing the frame's data references over to the graph.
    FramePtr process(FramePtr frame);

    // Set-up from one graph description; 0 or a negative code. A failure
    // leaves the watermark invalid.
    int init_filters2();
    int init_filters3();
    // Set-up by linking the four filters by hand; 0, -1 or -2.
    int init_filters();

    // The graph description and the source options the set-up uses.
    std::string graphDescription() const;
    std::string sourceOptions() const;

private:
    FramePtr push(FramePtr frame, int flags);

    VideoInfo info_;
    FilterGraphPtr graph_;
    Config config_;
    AVFilterContext* source_ = nullptr;
    AVFilterContext* sink_ = nullptr;
};

}  // namespace multimedia
