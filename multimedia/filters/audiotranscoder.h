#pragma once

#include "multimedia/base/frame.h"

#include <functional>
#include <memory>

struct SwrContext;

namespace multimedia {

// Converts decoded audio frames to one target format. `transcode` regroups the
// samples into frames of the target frame size, as an audio encoder wants
// them; `transcode2` gives one frame out per frame in. The resampler is set up
// from the first frame; a caller whose input format changes calls `close`
// first. Used by one thread at a time.
class AudioTranscoder {
public:
    AudioTranscoder();
    explicit AudioTranscoder(AudioInfo target);
    ~AudioTranscoder();
    AudioTranscoder(AudioTranscoder&& other) noexcept;
    AudioTranscoder& operator=(AudioTranscoder&& other) noexcept;
    AudioTranscoder(const AudioTranscoder&) = delete;
    AudioTranscoder& operator=(const AudioTranscoder&) = delete;

    bool isValid() const;

    // Whole frames of the target frame size; the rest waits for the next call.
    FrameList transcode(FramePtr frame);
    // The same stretch of audio in the target format, carrying the input pts.
    FramePtr transcode2(FramePtr frame);
    // Frames of the input's length at the target rate; short output is held
    // back until the next call completes it.
    FramePtr transcode3(FramePtr frame);
    // Everything still waiting in the resampler, as one frame.
    FramePtr takeAll();
    void close();

private:
    using ResamplerPtr = std::unique_ptr<SwrContext, std::function<void(SwrContext*)>>;

    int open(AVFrame* frame);
    bool prepare(AVFrame* frame);
    FramePtr makeTargetFrame(int samples, int align);
    int64_t capacityFor(const AVFrame* frame) const;
    FramePtr convertWhole(AVFrame* frame, bool keepPts);

    AudioInfo target_;
    ResamplerPtr resampler_;
    FramePtr heldFrame_;
    int32_t heldSamples_ = 0;
    int32_t channelCount_ = 0;
};

}  // namespace multimedia
