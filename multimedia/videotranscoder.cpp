/*
 * Converts pictures to one fixed size and pixel format with swscale. transcode calls open for each
 * picture, which keeps or rebuilds the scaler to match that picture, and then scales into a newly
 * allocated frame. A target without a pixel format marks the object as closed: open refuses it, so
 * transcode returns null.
 */
#include "multimedia/videotranscoder.h"

extern "C" {
#include <libswscale/swscale.h>
}

#include <utility>

namespace multimedia {

namespace {

const char* const kLogPrefix = "[video_transcoder]";

void reportError(const std::string& message)
{
    printError(kLogPrefix + message);
}

}  // namespace

VideoTranscoder::VideoTranscoder()
{
    target_.codecId = AV_CODEC_ID_NONE;
    target_.frameRate = AVRational{1, 0};
    target_.timeBase = AVRational{1, 0};
    target_.pixelFormat = AV_PIX_FMT_NONE;
    target_.width = 0;
    target_.height = 0;
}

VideoTranscoder::VideoTranscoder(VideoInfo target) : target_(target)
{
}

VideoTranscoder::~VideoTranscoder() = default;

// The target is copied and only the scaler moves, so the source object still counts as valid and
// builds a new scaler at its next transcode.
VideoTranscoder::VideoTranscoder(VideoTranscoder&& other) noexcept
    : target_(other.target_), scaler_(std::move(other.scaler_))
{
}

VideoTranscoder& VideoTranscoder::operator=(VideoTranscoder&& other) noexcept
{
    if (this != &other) {
        target_ = other.target_;
        scaler_ = std::move(other.scaler_);
    }
    return *this;
}

bool VideoTranscoder::isValid() const
{
    return target_.pixelFormat != AV_PIX_FMT_NONE;
}

VideoInfo VideoTranscoder::getInfo() const
{
    return target_;
}

void VideoTranscoder::open(const AVFrame* frame)
{
    // swscale aborts the process on formats it does not know (a closed
    // target, an unset picture) instead of failing.
    const auto source = static_cast<AVPixelFormat>(frame->format);
    if (!sws_isSupportedInput(source) || !sws_isSupportedOutput(target_.pixelFormat)) {
        scaler_.reset();
        reportError("create context failed.");
        return;
    }
    // The cached form keeps the scaler while the pictures keep their size and
    // format, and builds a new one when they change.
    SwsContext* context = sws_getCachedContext(
        scaler_.release(), frame->width, frame->height, source,
        target_.width, target_.height, target_.pixelFormat, SWS_BICUBIC, nullptr, nullptr,
        nullptr);
    // The old scaler is gone at this point: release gave it up, and swscale frees a context it
    // cannot reuse. scaler_ stays empty, and transcode stops on that.
    if (!context) {
        reportError("create context failed.");
        return;
    }
    scaler_ = ScalerPtr(context, [](SwsContext* s) { sws_freeContext(s); });
}

FramePtr VideoTranscoder::transcode(FramePtr frame)
{
    if (!frame) {
        reportError("invalid frame.");
        return nullptr;
    }
    open(frame.get());
    if (!scaler_) {
        reportError("invalid instance.");
        return nullptr;
    }
    FramePtr out = makeFrame();
    if (!out) {
        return nullptr;
    }
    // av_frame_get_buffer works out the planes from the format and size, so these must be set
    // before it.
    out->format = target_.pixelFormat;
    out->width = target_.width;
    out->height = target_.height;
    const int ret = av_frame_get_buffer(out.get(), 0);
    if (ret < 0) {
        reportError(getFFmpegError(ret));
        return nullptr;
    }
    const int lines = sws_scale(scaler_.get(), frame->data, frame->linesize, 0, frame->height,
                                out->data, out->linesize);
    if (lines <= 0) {
        reportError("transcode failed.");
        return nullptr;
    }
    // The timestamp is the only property carried over from the source frame.
    out->pts = frame->pts;
    return out;
}

void VideoTranscoder::close()
{
    scaler_.reset();
    // The size stays, but open rejects the missing format until another object is moved in.
    target_.pixelFormat = AV_PIX_FMT_NONE;
}

}  // namespace multimedia
