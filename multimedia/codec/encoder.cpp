/*
 * Wraps FFmpeg's send and receive encoding calls so that one frame in gives back all the packets
 * ready at that point. The audio and video constructors put their own settings in front of the
 * caller's setup function and delegate to the general one, which picks the encoder and opens it;
 * context_ stays empty if any step fails. The encode variants differ only in how stampAndEncode
 * sets the frame's pts, and reset drains what the encoder still holds. It must be called before
 * close or destruction, or those last packets are lost.
 */
#include "multimedia/codec/encoder.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/optiondictionary.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[encoder]";

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

// These are the names of Apple's VideoToolbox encoders. Null for any other codec sends findEncoder
// straight to the software search, even when hardware was asked for.
const char* hardwareEncoderName(AVCodecID codecId)
{
    switch (codecId) {
    case AV_CODEC_ID_H264:
        return "h264_videotoolbox";
    case AV_CODEC_ID_HEVC:
        return "hevc_videotoolbox";
    default:
        return nullptr;
    }
}

// The platform encoder when one is asked for and present; otherwise the
// software encoder, so that a job never fails for lack of hardware.
const AVCodec* findEncoder(AVCodecID codecId, bool hardware)
{
    const char* hardwareName = hardware ? hardwareEncoderName(codecId) : nullptr;
    if (!hardwareName) {
        const AVCodec* codec = avcodec_find_encoder(codecId);
        if (!codec) {
            reportError("AVCodec find failed.");
        }
        return codec;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name(hardwareName);
    if (codec) {
        return codec;
    }
    // Logged although the job goes on: this message alone means that the software encoder is being
    // tried instead.
    reportError("AVCodec find failed.");
    codec = avcodec_find_encoder(codecId);
    if (!codec) {
        reportError("AVCodec 2 find failed.");
    }
    return codec;
}

// An encoder that lists no formats takes any (raw video), so the wanted one
// stays; FFmpeg would fail, or crash, on "none".
AVPixelFormat encodePixelFormat(AVCodecID codecId, AVPixelFormat wanted)
{
    AVPixelFormat format = getValidEncodePixelFormat(codecId, wanted);
    const AVCodec* codec = avcodec_find_encoder(codecId);
    return format == AV_PIX_FMT_NONE && codec && !codec->pix_fmts ? wanted : format;
}

AVSampleFormat encodeSampleFormat(AVCodecID codecId, AVSampleFormat wanted)
{
    AVSampleFormat format = getValidEncodeSampleFormat(codecId, wanted);
    const AVCodec* codec = avcodec_find_encoder(codecId);
    return format == AV_SAMPLE_FMT_NONE && codec && !codec->sample_fmts ? wanted : format;
}

// MPEG audio layer II takes only the bit rates of its table (MPEG-1's from
// 32 kHz up, MPEG-2's below) and refuses any other, where the presets name
// theirs in units of 1,024 ("128 kbps" is 131,072): the nearest one is taken.
Encoder::Options withSupportedBitRate(const AudioInfo& info, Encoder::Options options)
{
    auto asked = options.find("b");
    if (info.codecId != AV_CODEC_ID_MP2 || asked == options.end()) {
        return options;
    }
    static const std::array<int, 14> kMpeg1Kbps = {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    static const std::array<int, 14> kMpeg2Kbps = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    // atoll stops at the first character that is not a digit, so the value has to be plain bits
    // per second. Text without a leading number reads as 0 and ends at the lowest rate of the
    // table.
    const long long wanted = std::atoll(asked->second.c_str());
    long long nearest = 0;
    // Both tables must keep the same length, since the conditional needs two operands of one type.
    for (int kbps : info.sampleRate >= 32000 ? kMpeg1Kbps : kMpeg2Kbps) {
        const long long rate = kbps * 1000LL;
        // Zero marks the first round. At 44100 Hz, 131072 is 3072 away from 128000 and 28928 from
        // 160000, so 128000 is taken. The strict comparison lets the lower rate win a tie: 144000
        // also gives 128000.
        if (nearest == 0 || std::llabs(rate - wanted) < std::llabs(nearest - wanted)) {
            nearest = rate;
        }
    }
    asked->second = std::to_string(nearest);
    return options;
}

}  // namespace

Encoder::Encoder() = default;

Encoder::Encoder(AVCodecID codecId, Configure configure, Options options, bool hardware)
    : hardwareRequest_(hardware)
{
    OptionDictionary dictionary;
    int rc = dictionary.fill(options);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    // May be null when there is no encoder at all. A context can still be allocated then, and the
    // failure shows up at avcodec_open2.
    const AVCodec* codec = findEncoder(codecId, hardware);
    ContextPtr context(avcodec_alloc_context3(codec),
                       [](AVCodecContext* c) { avcodec_free_context(&c); });
    if (!context) {
        reportError(getFFmpegError(AVERROR(ENOMEM)));
        return;
    }
    if (!configure || !configure(context.get())) {
        reportError("setup failed.");
        return;
    }
    // Set after the caller's function, so these two override what it chose. At 30 frames per
    // second they put key frames at most 4 and at least 2 seconds apart. A "g" entry in the
    // options still wins, as avcodec_open2 applies the options later.
    context->gop_size = 120;
    context->keyint_min = 60;

    rc = avcodec_open2(context.get(), codec, dictionary.get());
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return;
    }
    logText(LogLevel::Debug, "encoder", "![GPU]avcodec_open2 normal\n");
    context_ = std::move(context);
    printDebug(std::string(kLogPrefix) + "open success.");
}

Encoder::Encoder(AudioInfo info, Configure configure, Options options)
    : Encoder(
          info.codecId,
          [info, configure = std::move(configure)](AVCodecContext* context) {
              context->sample_fmt = encodeSampleFormat(info.codecId, info.sampleFormat);
              // The layout may own memory, so the old one is released before it is overwritten.
              av_channel_layout_uninit(&context->ch_layout);
              context->ch_layout = channelLayoutFromMask(info.channelLayout);
              context->sample_rate = info.sampleRate;
              // One tick is one sample, which is what lets stampAndEncode use a running sample
              // count as pts.
              context->time_base = AVRational{1, info.sampleRate};
              return configure ? configure(context) : true;
          },
          withSupportedBitRate(info, std::move(options)), false)
{
    // A delegating constructor can't initialise members itself, so the kind is set here, and only
    // for an encoder that opened.
    if (context_) {
        streamKind_ = kAudio;
    }
}

Encoder::Encoder(VideoInfo info, Configure configure, Options options, bool hardware)
    : Encoder(
          info.codecId,
          [info, configure = std::move(configure)](AVCodecContext* context) {
              context->pix_fmt = encodePixelFormat(info.codecId, info.pixelFormat);
              context->width = info.width;
              context->height = info.height;
              context->framerate = info.frameRate;
              // One tick is one frame: 30000/1001 gives 1001/30000. The frame counter used as pts
              // relies on this unless the caller's function sets another time base.
              context->time_base = av_inv_q(info.frameRate);
              return configure ? configure(context) : true;
          },
          std::move(options), hardware)
{
    if (context_) {
        streamKind_ = kVideo;
    }
}

Encoder::~Encoder()
{
    close();
}

Encoder::Encoder(Encoder&& other) noexcept
    : context_(std::move(other.context_)),
      streamKind_(std::exchange(other.streamKind_, kNone)),
      ptsCounter_(std::exchange(other.ptsCounter_, 0)),
      packet_(std::move(other.packet_)),
      hardwareRequest_(other.hardwareRequest_),
      isHW_(other.isHW_)
{
}

Encoder& Encoder::operator=(Encoder&& other) noexcept
{
    if (this != &other) {
        context_ = std::move(other.context_);
        streamKind_ = std::exchange(other.streamKind_, kNone);
        ptsCounter_ = std::exchange(other.ptsCounter_, 0);
        packet_ = std::move(other.packet_);
        hardwareRequest_ = other.hardwareRequest_;
        isHW_ = other.isHW_;
    }
    return *this;
}

PacketList Encoder::encode(FramePtr frame)
{
    return stampAndEncode(std::move(frame), nullptr, 0);
}

PacketList Encoder::encode(FramePtr frame, int64_t pts)
{
    // The pointer only says that a stamp was given, so that 0 and negative values remain usable.
    // It refers to the parameter and is not kept after the call.
    return stampAndEncode(std::move(frame), &pts, 0);
}

PacketList Encoder::encode2(FramePtr frame, int64_t offset)
{
    return stampAndEncode(std::move(frame), nullptr, offset);
}

PacketList Encoder::reset()
{
    if (!context_) {
        reportError("invalid instance.");
        return {};
    }
    // A null frame marks the end of the stream. Nothing flushes the context afterwards, so the
    // encoder takes no more frames after this call.
    int rc = avcodec_send_frame(context_.get(), nullptr);
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return {};
    }
    return receivePackets(true);
}

void Encoder::resetForNext()
{
    // Restarts the numbering only; the context and any frames inside it are left alone.
    ptsCounter_ = 0;
}

void Encoder::close()
{
    packet_.reset();
    context_.reset();
}

AVCodecContext* Encoder::getRawContext() const
{
    return context_.get();
}

bool Encoder::isOpened() const
{
    return context_ != nullptr;
}

bool Encoder::getIsHW() const
{
    return isHW_;
}

// `pts` set: that stamp for every kind. Otherwise audio gets the offset plus
// the running sample count, video the frame count (no offset), and an encoder
// of no kind keeps the frame's own stamp.
PacketList Encoder::stampAndEncode(FramePtr frame, const int64_t* pts, int64_t offset)
{
    if (!frame) {
        reportError("invalid frame.");
        return {};
    }
    if (!context_) {
        reportError("invalid instance.");
        return {};
    }
    // A given stamp leaves ptsCounter_ unchanged, so a later call without one continues from the
    // old count.
    if (pts) {
        frame->pts = *pts;
    } else if (streamKind_ == kAudio) {
        // With an offset of 48000 and frames of 1024 samples the stamps are 48000, 49024 and
        // 50048. The counter leaves the offset out, so a caller has to pass it with each frame.
        frame->pts = offset + ptsCounter_;
        ptsCounter_ += frame->nb_samples;
    } else if (streamKind_ == kVideo) {
        frame->pts = ptsCounter_++;
    }
    int rc = avcodec_send_frame(context_.get(), frame.get());
    if (rc < 0) {
        reportError(getFFmpegError(rc));
        return {};
    }
    // Emptying the encoder after each frame makes room for the next one, so the send above needs
    // no retry for a full encoder.
    return receivePackets(false);
}

PacketList Encoder::receivePackets(bool reportFailure)
{
    PacketList packets;
    for (;;) {
        // Empty at first use and after a packet was moved into the list. A packet left over from a
        // call that ended with EAGAIN is used again.
        if (!packet_) {
            packet_ = makePacket();
            if (!packet_) {
                break;
            }
        }
        int rc = avcodec_receive_packet(context_.get(), packet_.get());
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) {
            break;
        }
        if (rc < 0) {
            packet_ = makePacket();
            // Only reset asks for the message; during encode a failure here is silent, and the
            // packets collected before it are still returned.
            if (reportFailure) {
                reportError(getFFmpegError(rc));
            }
            break;
        }
        // A picture lasts one frame: without it the container gives the
        // last picture no time at all.
        const AVCodecContext* context = context_.get();
        if (packet_->duration == 0 && context->codec_type == AVMEDIA_TYPE_VIDEO && context->framerate.num > 0 &&
            context->framerate.den > 0 && context->time_base.num > 0) {
            // With 25 frames per second and a time base of 1/90000 this gives 3600, and with 1/25
            // it gives 1. A time base coarser than a frame can round to 0, as 50 frames per second
            // in 1/20 does, hence the minimum of 1.
            packet_->duration = std::max<int64_t>(av_rescale_q(1, av_inv_q(context->framerate), context->time_base), 1);
        }
        packets.push_back(std::move(packet_));
    }
    return packets;
}

// Covers a few video codecs only. Any other id, audio included, gives null, so the result must be
// checked before it is used as text.
const char* GetCodecPrefix(int codecId)
{
    switch (codecId) {
    case AV_CODEC_ID_MPEG1VIDEO:
        return "mpeg1";
    case AV_CODEC_ID_MPEG2VIDEO:
        return "mpeg2";
    case AV_CODEC_ID_MPEG4:
        return "mpeg4";
    case AV_CODEC_ID_H264:
        return "h264";
    case AV_CODEC_ID_VP8:
        return "vp8";
    case AV_CODEC_ID_VP9:
        return "vp9";
    case AV_CODEC_ID_HEVC:
        return "hevc";
    default:
        return nullptr;
    }
}

int Initialize()
{
    return 0;
}

void Uninitialize()
{
}

int ProbeHardware(AVCodecContext*, const char*, const AVCodec*, AVDictionary*)
{
    return 0;
}

}  // namespace multimedia
