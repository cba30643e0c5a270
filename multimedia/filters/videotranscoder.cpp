/*
 * Scales and converts pictures with libswscale. For each picture transcode calls open, which keeps
 * or rebuilds the scaler, then allocates a new frame of the target size and format and scales into
 * it. The scaler and the source size and format it was built for persist between calls, so a
 * stream of like pictures pays for the setup once. The target's pixel format doubles as the
 * validity mark. The free functions at the end map pixel formats and make, compare and adjust bare
 * scalers; the class builds its own through makeSlicedScaler.
 */
#include "multimedia/filters/videotranscoder.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/opt.h>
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
    // This is the value isValid tests, and open refuses it as an output format, so a default
    // instance yields no pictures.
    target_.pixelFormat = AV_PIX_FMT_NONE;
    target_.width = 0;
    target_.height = 0;
}

VideoTranscoder::VideoTranscoder(VideoInfo target) : target_(target)
{
}

VideoTranscoder::~VideoTranscoder() = default;

// The source picture a scaler was made for travels with it.
VideoTranscoder::VideoTranscoder(VideoTranscoder&& other) noexcept
    : target_(other.target_),
      scaler_(std::move(other.scaler_)),
      sourceWidth_(other.sourceWidth_),
      sourceHeight_(other.sourceHeight_),
      sourceFormat_(other.sourceFormat_)
{
}

VideoTranscoder& VideoTranscoder::operator=(VideoTranscoder&& other) noexcept
{
    if (this != &other) {
        target_ = other.target_;
        // The moved-from object keeps its target but loses the scaler, so it stays valid and
        // builds a new one at its next picture.
        scaler_ = std::move(other.scaler_);
        sourceWidth_ = other.sourceWidth_;
        sourceHeight_ = other.sourceHeight_;
        sourceFormat_ = other.sourceFormat_;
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

// The outcome is left in scaler_: null after a failure, otherwise a scaler that fits this picture.
// The caller must test it.
void VideoTranscoder::open(const AVFrame* frame)
{
    // swscale aborts the process on formats it does not know (a closed
    // target, an unset picture) instead of failing.
    const auto source = static_cast<AVPixelFormat>(frame->format);
    if (!sws_isSupportedInput(source) || !sws_isSupportedOutput(target_.pixelFormat)) {
        // A scaler left from earlier pictures would pass transcode's test and be used on a picture
        // it was not made for.
        scaler_.reset();
        reportError("create context failed.");
        return;
    }
    // The scaler is kept while the pictures keep their size and format, and
    // built again when they change.
    if (scaler_ && sourceWidth_ == frame->width && sourceHeight_ == frame->height &&
        sourceFormat_ == source) {
        return;
    }
    // Dropped before the new one is made, so a failure below leaves null and two scalers do not
    // hold memory at once.
    scaler_.reset();
    // Sliced: one thread scaling 1080p costs more than the encoder's share
    // of a frame.
    ScalerPtr context(makeSlicedScaler(frame->width, frame->height, source, target_.width, target_.height,
                                       target_.pixelFormat, SWS_BICUBIC),
                      [](SwsContext* s) { sws_freeContext(s); });
    if (!context) {
        reportError("create context failed.");
        return;
    }
    scaler_ = std::move(context);
    // Recorded only after success, for the comparison above. If 1920x1080 pictures turn into
    // 1280x720, the first smaller one rebuilds the scaler and the next one returns early.
    sourceWidth_ = frame->width;
    sourceHeight_ = frame->height;
    sourceFormat_ = source;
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
    // av_frame_get_buffer sizes the planes from these three fields, so they must be set before it.
    // Its 0 lets FFmpeg choose the alignment for the CPU.
    out->format = target_.pixelFormat;
    out->width = target_.width;
    out->height = target_.height;
    const int ret = av_frame_get_buffer(out.get(), 0);
    if (ret < 0) {
        reportError(getFFmpegError(ret));
        return nullptr;
    }
    if (sws_scale_frame(scaler_.get(), out.get(), frame.get()) < 0) {
        reportError("transcode failed.");
        return nullptr;
    }
    // The pts is copied without rescaling, so it still counts in the source's time base, not in
    // target_.timeBase.
    out->pts = frame->pts;
    return out;
}

void VideoTranscoder::close()
{
    scaler_.reset();
    // Freeing the scaler alone would not close anything: the next open would build another from
    // the target.
    target_.pixelFormat = AV_PIX_FMT_NONE;
}

AVPixelFormat plainPixelFormat(AVPixelFormat format, bool* fullRange)
{
    AVPixelFormat plain = format;
    // The J formats have the same plane layout as their twins and differ only in the range of the
    // sample values, so the picture data can be used unchanged under the new name.
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: plain = AV_PIX_FMT_YUV420P; break;
    case AV_PIX_FMT_YUVJ422P: plain = AV_PIX_FMT_YUV422P; break;
    case AV_PIX_FMT_YUVJ444P: plain = AV_PIX_FMT_YUV444P; break;
    case AV_PIX_FMT_YUVJ440P: plain = AV_PIX_FMT_YUV440P; break;
    case AV_PIX_FMT_YUVJ411P: plain = AV_PIX_FMT_YUV411P; break;
    default: break;
    }
    // The flag is only raised, never cleared, so the caller must initialise it. YUVJ420P gives
    // YUV420P and sets true; NV12 comes back as it is and leaves the flag alone.
    if (fullRange != nullptr && plain != format) {
        *fullRange = true;
    }
    return plain;
}

// The context is allocated empty, given its options and only then initialised, because the thread
// count must be known at initialisation. The caller owns the result and frees it with
// sws_freeContext.
SwsContext* makeSlicedScaler(int width, int height, AVPixelFormat format, int outWidth, int outHeight,
                             AVPixelFormat outFormat, int flags)
{
    SwsContext* context = sws_alloc_context();
    if (!context) {
        return nullptr;
    }
    AVDictionary* options = nullptr;
    av_dict_set_int(&options, "srcw", width, 0);
    av_dict_set_int(&options, "srch", height, 0);
    av_dict_set_int(&options, "src_format", format, 0);
    av_dict_set_int(&options, "dstw", outWidth, 0);
    av_dict_set_int(&options, "dsth", outHeight, 0);
    av_dict_set_int(&options, "dst_format", outFormat, 0);
    av_dict_set_int(&options, "sws_flags", flags, 0);
    // On one core the slices gain nothing, and this FFmpeg loses two frames
    // of every scaler it slices there.
    if (av_cpu_count() > 1) {
        // A thread count of 0 lets FFmpeg choose the number from the cores.
        av_dict_set_int(&options, "threads", 0, 0);
    }
    // av_opt_set_dict leaves entries it did not recognise in the dictionary, so that is freed
    // whether or not the call succeeded.
    const int set = av_opt_set_dict(context, &options);
    av_dict_free(&options);
    if (set < 0 || sws_init_context(context, nullptr, nullptr) < 0) {
        sws_freeContext(context);
        return nullptr;
    }
    return context;
}

bool scalerFits(SwsContext* scaler, int width, int height, AVPixelFormat format, int outWidth, int outHeight,
                AVPixelFormat outFormat)
{
    if (!scaler) {
        return false;
    }
    // The values are read back from the scaler's own options, so no separate record is needed.
    // Flags and thread count are not compared: a bicubic and a bilinear scaler of equal sizes and
    // formats both fit.
    const std::pair<const char*, int64_t> wanted[] = {
        {"srcw", width},       {"srch", height},       {"src_format", format},
        {"dstw", outWidth},    {"dsth", outHeight},    {"dst_format", outFormat},
    };
    for (const auto& [name, value] : wanted) {
        int64_t actual = 0;
        // An option that cannot be read counts as a mismatch.
        if (av_opt_get_int(scaler, name, 0, &actual) < 0 || actual != value) {
            return false;
        }
    }
    return true;
}

void setScalerInputRange(SwsContext* scaler, bool fullRange)
{
    int* inverse = nullptr;
    int* table = nullptr;
    int sourceRange = 0;
    int targetRange = 0;
    int brightness = 0;
    int contrast = 0;
    int saturation = 0;
    const int wanted = fullRange ? 1 : 0;
    // The current settings are read first because the setter takes them all at once; everything
    // but the source range is written back as it was. The two tables belong to the scaler and are
    // not freed here. A scaler that cannot report its settings, or already has the wanted range,
    // is left alone.
    if (sws_getColorspaceDetails(scaler, &inverse, &sourceRange, &table, &targetRange, &brightness, &contrast,
                                 &saturation) >= 0 &&
        sourceRange != wanted) {
        sws_setColorspaceDetails(scaler, inverse, wanted, table, targetRange, brightness, contrast, saturation);
    }
}

}  // namespace multimedia
