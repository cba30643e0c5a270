/*
 * Forwards each call to one software Decoder held behind a pointer, so moving the handle only
 * passes that pointer on. A move leaves the source without content, which is why the methods test
 * the pointer before using it.
 */
#include "multimedia/codec/videodecoder.h"

#include "multimedia/base/frame.h"

#include <utility>

namespace multimedia {

struct VideoDecoder::Content {
    // Stays false, since neither constructor sets it, so isHW answers false.
    bool hardware = false;
    Decoder decoder;
};

VideoDecoder::VideoDecoder() : content_(std::make_unique<Content>())
{
}

VideoDecoder::VideoDecoder(AVStream* stream, Decoder::Configure configure,
                           Decoder::Options options, bool)
    : content_(std::make_unique<Content>())
{
    content_->decoder = Decoder(stream, std::move(configure), std::move(options));
}

// Defaulted here and not in the header, because unique_ptr needs the complete Content type to
// delete it.
VideoDecoder::~VideoDecoder() = default;

VideoDecoder::VideoDecoder(VideoDecoder&& other) noexcept = default;

VideoDecoder& VideoDecoder::operator=(VideoDecoder&& other) noexcept = default;

// A moved-from handle answers like an unopened decoder instead of crashing.
FrameList VideoDecoder::decode(PacketPtr packet)
{
    return content_ ? content_->decoder.decode(std::move(packet)) : FrameList{};
}

FrameList VideoDecoder::reset()
{
    return content_ ? content_->decoder.reset() : FrameList{};
}

void VideoDecoder::close()
{
    if (content_) {
        content_->decoder.close();
    }
}

AVCodecContext* VideoDecoder::getRawContext() const
{
    return content_ ? content_->decoder.getRawContext() : nullptr;
}

bool VideoDecoder::isOpened() const
{
    return content_ && content_->decoder.isOpened();
}

AVRational VideoDecoder::getTimeBase() const
{
    // The denominator of 1 keeps the fallback a well-formed fraction, but its value is zero, so do
    // not divide by it.
    return content_ ? content_->decoder.getTimeBase() : AVRational{0, 1};
}

bool VideoDecoder::isHW() const
{
    return content_ && content_->hardware;
}

}  // namespace multimedia
