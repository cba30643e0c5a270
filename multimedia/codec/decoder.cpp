/*
 * Wraps FFmpeg's send and receive decoding calls so that one packet in gives back all the frames
 * ready at that point. A constructor prepares a context, lets the caller's function adjust it,
 * fixes the time base of the frames and opens the codec; context_ is set only when all of that
 * worked, so a failed construction leaves a closed object that reports errors instead of throwing.
 * decode, decodeEnd and reset all collect their output through receiveFrames, which also puts the
 * fixed time base back into the context.
 */
#include "multimedia/codec/decoder.h"

#include "multimedia/base/audiolimits.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/optiondictionary.h"

#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[decoder]";

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

// Serves for frame rates too: a rate that is not known has a zero in it, and inverting it would
// give a useless time base.
bool isValidTimeBase(AVRational timeBase)
{
    return timeBase.num > 0 && timeBase.den > 0;
}

// The stream's own settings for a fresh context, before the caller's.
bool setUpFromStream(AVCodecContext* context, const AVStream* stream)
{
    const AVCodecParameters* parameters = stream->codecpar;
    // Checked before anything is copied, because the sample rate becomes the denominator of the
    // audio time base below.
    if (parameters->codec_type == AVMEDIA_TYPE_AUDIO &&
        !isReadableAudio(parameters->sample_rate, parameters->ch_layout.nb_channels)) {
        reportError("the stream declares " + std::to_string(parameters->sample_rate) + " Hz and " +
                    std::to_string(parameters->ch_layout.nb_channels) + " channels, which no audio has.");
        return false;
    }
    int rc = avcodec_parameters_to_context(context, stream->codecpar);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return false;
    }
    switch (stream->codecpar->codec_type) {
    case AVMEDIA_TYPE_VIDEO:
        // With a known frame rate one tick is one frame: 30000/1001 gives a time base of
        // 1001/30000. Without it the stream's own ticks are kept.
        if (isValidTimeBase(stream->r_frame_rate)) {
            context->framerate = stream->r_frame_rate;
            context->time_base = av_inv_q(stream->r_frame_rate);
        } else {
            context->time_base = stream->time_base;
        }
        break;
    case AVMEDIA_TYPE_AUDIO:
        context->time_base = AVRational{1, context->sample_rate};
        break;
    default:
        context->time_base = stream->time_base;
        break;
    }
    return true;
}

}  // namespace

Decoder::Decoder() = default;

Decoder::Decoder(Configure configure, AVRational packetTimeBase, Options options)
    : packetTimeBase_(packetTimeBase)
{
    OptionDictionary dictionary;
    int rc = dictionary.fill(options);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    ContextPtr context(avcodec_alloc_context3(nullptr),
                       [](AVCodecContext* c) { avcodec_free_context(&c); });
    if (!context) {
        reportError(getFFmpegError(AVERROR(ENOMEM)));
        return;
    }
    // An empty function counts as a failure here, since without it no codec id would be set.
    if (!configure || !configure(context.get())) {
        reportError("setup failed.");
        return;
    }
    // The codec may rewrite the context's time base while it decodes (H.264
    // reports 1/(2 * rate) after its first frames); the frames stay in the
    // time base set up here. Without one, they keep the packets' own.
    frameTimeBase_ = isValidTimeBase(context->time_base) ? context->time_base : packetTimeBase_;
    // decode converts each packet before sending it, so the codec must be told the converted time
    // base and not packetTimeBase_.
    context->pkt_timebase = frameTimeBase_;

    rc = avcodec_open2(context.get(), avcodec_find_decoder(context->codec_id), dictionary.get());
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    // Earlier returns leave context_ empty and the local pointer frees the half-built context.
    context_ = std::move(context);
    restoreTimeBase();
}

// A null stream is tested in both arguments, because the time base is read before the delegated
// constructor runs the function. That function then fails the setup, and the object stays closed.
Decoder::Decoder(AVStream* stream, Configure configure, Options options)
    : Decoder(
          [stream, configure = std::move(configure)](AVCodecContext* context) {
              if (!stream || !setUpFromStream(context, stream)) {
                  return false;
              }
              return configure ? configure(context) : true;
          },
          stream ? stream->time_base : AVRational{0, 1}, std::move(options))
{
}

Decoder::~Decoder()
{
    close();
}

Decoder::Decoder(Decoder&& other) noexcept
    : context_(std::move(other.context_)),
      packetTimeBase_(other.packetTimeBase_),
      frameTimeBase_(other.frameTimeBase_),
      frame_(std::move(other.frame_))
{
}

Decoder& Decoder::operator=(Decoder&& other) noexcept
{
    if (this != &other) {
        // The assignment frees the old context directly, without the draining that close does. The
        // moved-from decoder has no context left and answers further calls with "invalid
        // instance."
        context_ = std::move(other.context_);
        packetTimeBase_ = other.packetTimeBase_;
        frameTimeBase_ = other.frameTimeBase_;
        frame_ = std::move(other.frame_);
    }
    return *this;
}

FrameList Decoder::decode(PacketPtr packet)
{
    if (!packet) {
        reportError("invalid packet.");
        return {};
    }
    if (!context_) {
        reportError("invalid instance.");
        return {};
    }
    if (isValidTimeBase(packetTimeBase_) && isValidTimeBase(frameTimeBase_)) {
        // Changes the stamps in the packet itself. With packets in 1/90000 and frames in 1/25, a
        // pts of 7200 becomes 2. If either time base is unusable the stamps pass through as they
        // are.
        av_packet_rescale_ts(packet.get(), packetTimeBase_, frameTimeBase_);
    }
    int rc = avcodec_send_packet(context_.get(), packet.get());
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return {};
    }
    return receiveFrames();
}

FrameList Decoder::decodeEnd()
{
    return drain(false);
}

FrameList Decoder::reset()
{
    return drain(true);
}

void Decoder::close()
{
    // The frames drained here are dropped; a caller that wants the last ones must call decodeEnd
    // or reset first.
    if (context_) {
        reset();
    }
    frame_.reset();
    context_.reset();
}

AVCodecContext* Decoder::getRawContext() const
{
    return context_.get();
}

bool Decoder::isOpened() const
{
    return context_ != nullptr;
}

AVRational Decoder::getTimeBase() const
{
    return frameTimeBase_;
}

FrameList Decoder::receiveFrames()
{
    FrameList frames;
    for (;;) {
        if (!frame_) {
            frame_ = makeFrame();
            if (!frame_) {
                break;
            }
        }
        int rc = avcodec_receive_frame(context_.get(), frame_.get());
        // EAGAIN means the codec needs another packet, EOF that it is fully drained. Both are
        // normal ends, and the unused frame stays in frame_ for the next call.
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
            break;
        }
        if (rc < 0) {
            reportError(getFFmpegError(rc));
            break;
        }
        // Moving the frame out leaves frame_ empty, so the next round allocates a new one and
        // never writes into a frame already handed over.
        frames.push_back(std::move(frame_));
    }
    restoreTimeBase();
    return frames;
}

FrameList Decoder::drain(bool flush)
{
    if (!context_) {
        reportError("invalid instance.");
        return {};
    }
    // A null packet starts draining: the codec gives out the frames it was holding back for
    // reordering or delay.
    int rc = avcodec_send_packet(context_.get(), nullptr);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return {};
    }
    FrameList frames = receiveFrames();
    if (flush) {
        // Flushing must follow the receiving, as it discards whatever is still inside the codec.
        // It also ends the draining state, so packets are accepted again.
        avcodec_flush_buffers(context_.get());
    }
    return frames;
}

// Callers on the decoding thread that read the time base from the raw
// context get the one the frames are stamped in, not the codec's rewrite.
void Decoder::restoreTimeBase()
{
    if (context_ && isValidTimeBase(frameTimeBase_)) {
        context_->time_base = frameTimeBase_;
    }
}

}  // namespace multimedia
