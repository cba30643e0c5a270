#pragma once

#include "multimedia/base/frame.h"

#include <functional>
#include <memory>

struct SwsContext;

namespace multimedia {

// The limited-range twin of a full-range ("J") pixel format, which FFmpeg
// still names apart; others unchanged. `fullRange` is set when it was one.
AVPixelFormat plainPixelFormat(AVPixelFormat format, bool* fullRange = nullptr);

// Makes `scaler` read its input as full range (true) or limited range.
void setScalerInputRange(SwsContext* scaler, bool fullRange);

// A scaler sliced over every core, as FFmpeg's own scale filter runs; it
// scales through sws_scale_frame (plain sws_scale uses one thread). Null
// when FFmpeg refuses the sizes or formats.
SwsContext* makeSlicedScaler(int width, int height, AVPixelFormat format, int outWidth, int outHeight,
                             AVPixelFormat outFormat, int flags);
// Whether `scaler` was made for these sizes and formats.
bool scalerFits(SwsContext* scaler, int width, int height, AVPixelFormat format, int outWidth, int outHeight,
                AVPixelFormat outFormat);

// Scales and converts decoded pictures to one target size and pixel format;
// one picture in, one new picture out. A picture of another size or format
// than the one before sets the scaler up anew. Used by one thread at a time.
class VideoTranscoder {
public:
    VideoTranscoder();
    explicit VideoTranscoder(VideoInfo target);
    ~VideoTranscoder();
    VideoTranscoder(VideoTranscoder&& other) noexcept;
    VideoTranscoder& operator=(VideoTranscoder&& other) noexcept;
    VideoTranscoder(const VideoTranscoder&) = delete;
    VideoTranscoder& operator=(const VideoTranscoder&) = delete;

    bool isValid() const;
    VideoInfo getInfo() const;
    FramePtr transcode(FramePtr frame);
    // Frees the scaler and invalidates the target for good.
    void close();

private:
    using ScalerPtr = std::unique_ptr<SwsContext, std::function<void(SwsContext*)>>;

    void open(const AVFrame* frame);

    VideoInfo target_;
    ScalerPtr scaler_;
    int sourceWidth_ = 0;
    int sourceHeight_ = 0;
    AVPixelFormat sourceFormat_ = AV_PIX_FMT_NONE;
};

}  // namespace multimedia
