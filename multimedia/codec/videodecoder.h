#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/codec/decoder.h"

#include <memory>

namespace multimedia {

// The video decoder of the single-source transcoder: one `Decoder` over a
// stream, always in software (this platform has no hardware decoder). A
// moved-from handle may only be destroyed or assigned to.
class VideoDecoder {
public:
    VideoDecoder();
    // `hardware` is accepted for callers that ask for it and not used.
    VideoDecoder(AVStream* stream, Decoder::Configure configure, Decoder::Options options,
                 bool hardware);
    ~VideoDecoder();
    VideoDecoder(VideoDecoder&& other) noexcept;
    VideoDecoder& operator=(VideoDecoder&& other) noexcept;
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    FrameList decode(PacketPtr packet);
    FrameList reset();
    void close();
    AVCodecContext* getRawContext() const;
    bool isOpened() const;
    AVRational getTimeBase() const;
    bool isHW() const;

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
