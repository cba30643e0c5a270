#include "multimedia/engines/avgif.h"

#include "multimedia/base/boundedqueue.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/codec/encoder.h"
#include "multimedia/codec/videoencoderconfig.h"
#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/engines/enginelifecycle.h"
#include "multimedia/engines/transcodesteps.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/filters/videotranscoder.h"
#include "multimedia/filters/videowatermark.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/fileoutput.h"
#include "multimedia/io/sourcedataend.h"

extern "C" {
#include <libavutil/mathematics.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

namespace multimedia {

namespace {

const char* const kCompleteText = "Gif proc complete\n";
const char* const kEncoderFailedText = "Encoder generate failed\n";
const char* const kOutputFailedText = "Output open failed\n";
const char* const kSourceFailedText = "Source open failed\n";
const char* const kDecoderFailedText = "Decoder open failed\n";
const char* const kWriteFailedText = "Output write failed\n";
const char* const kNothingWrittenText = "No frame written\n";
const char* const kSourceShortText = "Source data ends early\n";

constexpr int64_t kGifBitRate = 400000;
// A GIF stores its sides in 16 bits.
constexpr int32_t kMaxGifSide = 65534;
// Reads that fail in a row before the input counts as ended: a file that
// keeps failing would otherwise hold the Worker for good.
constexpr int kMaxReadErrors = 64;

using ScalerPtr = std::unique_ptr<SwsContext, void (*)(SwsContext*)>;

ScalerPtr makeScaler(SwsContext* context = nullptr)
{
    return ScalerPtr(context, sws_freeContext);
}

// The scaler for the given frames, kept when it already fits; a full-range
// source is read as full range.
void fitScaler(ScalerPtr& scaler, int width, int height, AVPixelFormat format, bool fullRange, int outWidth,
               int outHeight, AVPixelFormat outFormat)
{
    if (!scalerFits(scaler.get(), width, height, format, outWidth, outHeight, outFormat)) {
        scaler.reset(makeSlicedScaler(width, height, format, outWidth, outHeight, outFormat, SWS_BILINEAR));
    }
    if (scaler) {
        setScalerInputRange(scaler.get(), fullRange);
    }
}

// A "J" frame becomes its plain twin marked as full range, so that the
// filters and scalers see one format and still read its levels right.
void correctFrame(AVFrame& frame)
{
    const auto format = static_cast<AVPixelFormat>(frame.format);
    const AVPixelFormat plain = plainPixelFormat(format);
    if (plain != format) {
        frame.format = plain;
        frame.color_range = AVCOL_RANGE_JPEG;
    }
}

FramePtr allocPicture(AVPixelFormat format, int width, int height)
{
    FramePtr frame = makeFrame();
    if (!frame) {
        return nullptr;
    }
    frame->format = format;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame.get(), 0) < 0) {
        return nullptr;
    }
    return frame;
}

FramePtr scalePicture(SwsContext* scaler, const AVFrame& source, AVPixelFormat format, int width, int height)
{
    if (!scaler) {
        return nullptr;
    }
    // Only the frame form runs the scaler's slices in parallel.
    FramePtr picture = allocPicture(format, width, height);
    if (!picture || sws_scale_frame(scaler, picture.get(), &source) < 0) {
        return nullptr;
    }
    return picture;
}

int32_t evenUp(int32_t size)
{
    return (size + 1) & ~1;
}

// A picture on its way from the decoding stage to the encoding stage, with
// the clip ticks done when it was decoded.
struct StagedPicture {
    FramePtr picture;
    int64_t doneUnits = 0;
};

// A few places are enough to keep both stages busy.
constexpr size_t kStagedPlaces = 4;
using PictureQueue = BoundedQueue<StagedPicture>;

}  // namespace

// Locking: `callbackMutex_` guards `callback_` and `userData_`. Every other
// member belongs to the job: `start` writes them on the caller's thread once
// it has claimed the engine and before it posts the first step; from then on
// only the steps on the Worker touch them, one at a time.
struct AVGif::Content {
    Content() = default;
    ~Content() { lifecycle.shutdown(); }

    // --- caller's thread ---
    int start(const Config& config);
    bool isAcceptable(const Config& config) const;

    // --- the Worker ---
    void startJob();
    int startOutput();
    int loadNext();
    void proc();
    Encoder makeGifEncoder() const;
    bool processSource();
    void readSource();
    void decodeSource();
    void handleFrames(FrameList frames);
    void handleFrame(FramePtr frame);
    std::optional<int64_t> frameTime(const AVFrame& frame) const;
    void stageFrame(FramePtr frame);
    void encodePicture(StagedPicture staged);
    FramePtr toOutputYuv(FramePtr frame);
    void writePacket(PacketPtr packet);
    void finish(int32_t subState, const char* endText);
    void closeMedia();

    // --- reports ---
    void message(int type, int value1, int value2, float progress, const char* text);
    bool isClip() const { return config_.inputType == kClip; }

    Config config_;
    std::deque<std::string> sources_;  // not opened yet
    int32_t width_ = 0;
    int32_t height_ = 0;
    int64_t totalUnits_ = 0;
    int64_t doneUnits_ = 0;
    float lastProgress_ = 0;
    std::string format_;

    FileInput input_;
    int64_t videoIndex_ = -1;
    FileOutput output_;
    Decoder decoder_;
    Encoder encoder_;

    // The current source.
    AVRational streamTimeBase_{0, 1};
    AVRational streamFrameRate_{0, 1};
    AVPixelFormat decoderFormat_ = AV_PIX_FMT_NONE;
    int decoderWidth_ = 0;
    int decoderHeight_ = 0;
    int64_t windowStart_ = 0;
    int64_t windowEnd_ = 0;
    bool isAvi_ = false;
    mutable std::optional<int64_t> lastFrameTime_;  // of the source's last frame, stream time base
    int64_t bFrameSpan_ = 0;  // AVI: the decoder's reorder depth + 2
    // Cleared by either stage; the other one sees it at its next picture.
    std::atomic<bool> reading_{false};
    // While a source is read, the decoding stage owns the input, the
    // decoder, the filter, `toYuv_` and the clip bookkeeping above, and the
    // encoding stage (the Worker) everything from the watermark on.
    // Without a queue the Worker runs both stages itself.
    PictureQueue* queue_ = nullptr;
    int64_t framesStaged_ = 0;  // of the current source
    LastPicture lastFiltered_;  // the last picture sent into the filter
    bool windowPassed_ = false;
    // Where the source's data ended, when that was before the window's end.
    std::optional<int64_t> shortDataEnd_;
    int64_t decodedUnits_ = 0;
    std::list<FilterInfo> filters_;
    VideoFilter filter_;
    std::unique_ptr<VideoWatermark> watermark_;
    int64_t watermarkPts_ = 0;

    ScalerPtr toYuv_ = makeScaler();
    ScalerPtr toRgb24_ = makeScaler();
    ScalerPtr toRgb8_ = makeScaler();
    int64_t packetsEncoded_ = 0;

    std::mutex callbackMutex_;
    MessageCallback callback_ = nullptr;
    int userData_ = 0;

    // Last member: its destructor runs first, after the explicit shutdown.
    EngineLifecycle lifecycle;
};

// ---------------------------------------------------------------- start

bool AVGif::Content::isAcceptable(const Config& config) const
{
    const char* refusal = nullptr;
    if (config.sources.empty() || config.destination.empty()) {
        refusal = "no source or no destination";
    } else if (config.inputType != kClip && config.inputType != kPictures) {
        refusal = "unknown input type";
    } else if (config.width <= 0 || config.height <= 0 || config.width > kMaxGifSide ||
               config.height > kMaxGifSide) {
        refusal = "output size out of range";
    } else if (config.inputType == kClip && !(std::isfinite(config.frameRate) && config.frameRate >= 1.0 &&
                                              config.frameRate <= INT_MAX)) {
        // The stream counts whole frames per second.
        refusal = "frame rate below 1";
    } else if (config.inputType == kPictures &&
               !(std::isfinite(config.secondsPerPicture) && config.secondsPerPicture >= 0.001f &&
                 config.secondsPerPicture * 1000.0f <= static_cast<float>(INT_MAX))) {
        refusal = "picture time below 1 ms";
    } else if (config.hasPictureMark && isSameFile(config.picturePath, config.destination)) {
        refusal = "dst is the watermark picture";
    } else {
        // The writer removes the destination before anything is read.
        for (const std::string& source : config.sources) {
            if (isSameFile(source, config.destination)) {
                refusal = "dst is one of the srcs";
            }
        }
    }
    if (refusal) {
        printError(std::string("[avgif]config error: ") + refusal);
        return false;
    }
    return true;
}

int AVGif::Content::start(const Config& config)
{
    if (!lifecycle.tryClaim()) {
        return 0;
    }
    logText(LogLevel::Debug, "avgif", "Content->state_ is kStoped_.\n");
    if (!isAcceptable(config)) {
        lifecycle.release();
        return -1;
    }
    logText(LogLevel::Debug, "avgif", "Prepare to run Content::start thread.\n");
    config_ = config;
    sources_.assign(config_.sources.begin(), config_.sources.end());
    width_ = evenUp(config_.width);
    height_ = evenUp(config_.height);
    packetsEncoded_ = 0;
    lifecycle.post([this] { startJob(); });
    return 0;
}

void AVGif::Content::startJob()
{
    logText(LogLevel::Debug, "avgif", "Content start begin.\n");
    format_.clear();
    if (!isClip()) {
        totalUnits_ = static_cast<int64_t>(sources_.size());
    }
    logFormat(LogLevel::Debug, "avgif", "Frames_o = %d\n", static_cast<int>(totalUnits_));
    lastProgress_ = 0;
    logText(LogLevel::Debug, "avgif", "startOutput().\n");
    if (startOutput() != 0) {
        finish(kSubStateFailed, kOutputFailedText);
        return;
    }
    logText(LogLevel::Debug, "avgif", "loadNext().\n");
    if (loadNext() != 0) {
        finish(kSubStateFailed, kSourceFailedText);
        return;
    }
    if (!lifecycle.beginRunning()) {
        finish(kSubStateStopped, kCompleteText);
        return;
    }
    lifecycle.post([this] { proc(); });
    message(0, 1, 1, 0.0f, "Processing\n");
}

int AVGif::Content::startOutput()
{
    if (sources_.empty()) {
        return -1;
    }
    // Every GIF frame is one tick of this time base.
    const AVRational timeBase =
        isClip() ? AVRational{1, static_cast<int>(config_.frameRate)}
                 : AVRational{static_cast<int>(config_.secondsPerPicture * 1000.0f), 1000};
    initFormatConfigure(config_.destination, format_);
    const int32_t width = width_;
    const int32_t height = height_;
    output_ = FileOutput(
        config_.destination, 1,
        [timeBase, width, height](AVStream* stream) {
            AVCodecParameters* parameters = stream->codecpar;
            parameters->codec_type = AVMEDIA_TYPE_VIDEO;
            parameters->codec_id = AV_CODEC_ID_GIF;
            parameters->codec_tag = 0;
            parameters->format = AV_PIX_FMT_RGB8;
            parameters->bit_rate = kGifBitRate;
            parameters->width = width;
            parameters->height = height;
            stream->time_base = timeBase;
            return true;
        },
        format_);
    return output_.isOpened() ? 0 : -1;
}

int AVGif::Content::loadNext()
{
    if (sources_.empty()) {
        input_.close();
        return -1;
    }
    const std::string path = std::move(sources_.front());
    sources_.pop_front();
    input_ = FileInput(path, {});
    const int64_t index = input_.getBestVideoStream();
    // A stream whose size could not be read holds no picture either.
    const AVStream* stream = index < 0 ? nullptr : input_.getStream(static_cast<size_t>(index));
    if (!stream || stream->codecpar->width <= 0 || stream->codecpar->height <= 0) {
        return -2;
    }
    videoIndex_ = index;
    return 0;
}

// ---------------------------------------------------------------- processing

Encoder AVGif::Content::makeGifEncoder() const
{
    const AVRational timeBase =
        isClip() ? av_inv_q(av_d2q(config_.frameRate, INT_MAX)) : av_d2q(config_.secondsPerPicture, INT_MAX);
    VideoInfo info;
    info.codecId = AV_CODEC_ID_GIF;
    info.frameRate = av_inv_q(timeBase);
    info.timeBase = timeBase;
    info.pixelFormat = AV_PIX_FMT_RGB8;
    info.width = width_;
    info.height = height_;
    const int32_t width = width_;
    const int32_t height = height_;
    return Encoder(
        info,
        [timeBase, width, height](AVCodecContext* context) {
            context->bit_rate = kGifBitRate;
            context->rc_max_rate = kGifBitRate;
            context->rc_min_rate = kGifBitRate;
            context->time_base = timeBase;
            context->codec_type = AVMEDIA_TYPE_VIDEO;
            context->pix_fmt = AV_PIX_FMT_RGB8;
            context->width = width;
            context->height = height;
            context->gop_size = 12;
            context->max_b_frames = 0;
            context->thread_count = 4;
            return true;
        },
        {}, false);
}

void AVGif::Content::proc()
{
    logText(LogLevel::Debug, "avgif", "Start to generate GIF\n");
    if (lifecycle.stopRequested()) {
        finish(kSubStateStopped, kCompleteText);
        return;
    }
    encoder_ = makeGifEncoder();
    lastProgress_ = 0;
    doneUnits_ = 0;
    watermarkPts_ = 0;
    message(2, -1, -1, 0.0f, "Gif Progress\n");
    if (!encoder_.isOpened()) {
        finish(kSubStateFailed, kEncoderFailedText);
        return;
    }
    toRgb24_ = makeScaler(
        makeSlicedScaler(width_, height_, AV_PIX_FMT_YUV420P, width_, height_, AV_PIX_FMT_RGB24, SWS_BILINEAR));
    toRgb8_ = makeScaler(
        makeSlicedScaler(width_, height_, AV_PIX_FMT_RGB24, width_, height_, AV_PIX_FMT_RGB8, SWS_BILINEAR));
    while (!lifecycle.stopRequested()) {
        if (!processSource()) {
            finish(kSubStateFailed, kDecoderFailedText);
            return;
        }
        if (shortDataEnd_ && !lifecycle.stopRequested()) {
            printError("[avgif]" + shortDataEndText(input_.getFile(), *shortDataEnd_));
            finish(kSubStateFailed, kSourceShortText);
            return;
        }
        filter_.close();
        filters_.clear();
        if (watermark_) {
            watermark_.reset();
            logText(LogLevel::Debug, "avgif", "释放videowatermark\n");
        }
        // A later source that cannot be read ends the job with what is written.
        if (lifecycle.stopRequested() || loadNext() < 0) {
            break;
        }
    }
    finish(lifecycle.stopRequested() ? kSubStateStopped : kSubStateFinished, kCompleteText);
}

// False when the source's decoder cannot be opened.
bool AVGif::Content::processSource()
{
    filters_.clear();
    lastFrameTime_.reset();
    AVStream* stream = input_.getStream(static_cast<size_t>(videoIndex_));
    decoder_ = Decoder(
        stream,
        [](AVCodecContext* context) {
            context->thread_count = getThreadCount();
            return true;
        },
        {});
    if (!stream || !decoder_.isOpened()) {
        return false;
    }
    const AVCodecContext* decoder = decoder_.getRawContext();
    decoderFormat_ = plainPixelFormat(decoder->pix_fmt);
    decoderWidth_ = decoder->width;
    decoderHeight_ = decoder->height;
    streamTimeBase_ = stream->time_base;
    streamFrameRate_ = stream->r_frame_rate;

    const AVFormatContext* container = input_.getRawContext();
    isAvi_ = container && container->iformat && std::strcmp(container->iformat->name, "avi") == 0;
    if (isAvi_) {
        bFrameSpan_ = decoder->has_b_frames + 2;
    }

    if (isClip()) {
        const double tick = av_q2d(streamTimeBase_);
        const int64_t startTime = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
        windowStart_ = static_cast<int64_t>(static_cast<double>(startTime) + (config_.begin / 1000.0) / tick);
        windowEnd_ = static_cast<int64_t>(static_cast<double>(startTime) + (config_.end / 1000.0) / tick);
        totalUnits_ = windowEnd_ - windowStart_;
        // A freshly opened file is at its start already; a seek there by time
        // can land past the first key frame (a program stream whose clock
        // starts late lost its first half second so).
        if (windowStart_ > startTime) {
            input_.seek(static_cast<size_t>(videoIndex_), windowStart_, AVSEEK_FLAG_BACKWARD);
        }
        // Each GIF frame lasts 1 / rate: a source of another rate, faster
        // too, is resampled, so that the GIF lasts as long as its window.
        if (streamFrameRate_.den == 0 || streamFrameRate_.num == 0 ||
            config_.frameRate != av_q2d(streamFrameRate_)) {
            char rate[64];
            std::snprintf(rate, sizeof rate, "%f", config_.frameRate);
            filters_.push_back(makeFilterInfo("fps", "fps", {{"fps", rate}}));
        }
    }
    if (config_.hasPictureMark && !watermark_) {
        VideoInfo frames;
        frames.pixelFormat = AV_PIX_FMT_YUV420P;
        frames.width = width_;
        frames.height = height_;
        watermark_ = std::make_unique<VideoWatermark>(
            frames, VideoWatermark::Config{config_.picturePath, config_.pictureX, config_.pictureY});
    }
    readSource();
    return true;
}

// Decoding and scaling run on a thread of their own while the Worker
// converts, encodes and writes the pictures before, so that neither waits for
// the other's whole work on each picture.
void AVGif::Content::readSource()
{
    reading_ = true;
    framesStaged_ = 0;
    windowPassed_ = false;
    lastFiltered_ = {};
    PictureQueue queue(kStagedPlaces);
    std::thread decoding;
    try {
        queue_ = &queue;
        decoding = std::thread([this, &queue] {
            decodeSource();
            queue.close();
        });
    } catch (const std::system_error&) {
        queue_ = nullptr;
        decodeSource();
        return;
    }
    while (std::optional<StagedPicture> staged = queue.pop()) {
        if (!reading_ || lifecycle.stopRequested()) {
            break;
        }
        encodePicture(std::move(*staged));
    }
    queue.abandon();
    decoding.join();
    queue_ = nullptr;
}

void AVGif::Content::decodeSource()
{
    int readErrors = 0;
    while (reading_ && !windowPassed_ && !lifecycle.stopRequested()) {
        PacketPtr packet = input_.read();
        if (!packet) {
            if (input_.isAtEnd() || ++readErrors > kMaxReadErrors) {
                break;
            }
            continue;
        }
        readErrors = 0;
        if (packet->stream_index != videoIndex_) {
            continue;
        }
        handleFrames(decoder_.decode(std::move(packet)));
    }
    shortDataEnd_.reset();
    if (reading_ && !windowPassed_ && !lifecycle.stopRequested()) {
        const std::optional<int64_t> needed = isClip() ? std::optional<int64_t>(config_.end) : std::nullopt;
        shortDataEnd_ = shortDataEndMs(input_, needed);
    }
    // The frames the decoder still holds belong to the end of the source.
    if (reading_ && !windowPassed_ && !lifecycle.stopRequested()) {
        handleFrames(decoder_.decodeEnd());
    }
    // The rate filter holds the last picture until it knows how long that
    // lasts: one source frame.
    if (reading_ && !lifecycle.stopRequested() && filter_.isValid()) {
        LastPicture last = lastFiltered_;
        if (last.duration <= 0 && streamFrameRate_.num > 0 && streamFrameRate_.den > 0) {
            last.duration = av_rescale_q(1, av_inv_q(streamFrameRate_), streamTimeBase_);
        }
        if (FramePtr follower = makeFollower(last)) {
            for (FramePtr& filtered : filter_.process2(std::move(follower))) {
                stageFrame(std::move(filtered));
            }
        }
    }
}

void AVGif::Content::handleFrames(FrameList frames)
{
    for (FramePtr& frame : frames) {
        if (!reading_ || windowPassed_) {
            return;
        }
        handleFrame(std::move(frame));
    }
}

void AVGif::Content::handleFrame(FramePtr frame)
{
    if (isClip()) {
        std::optional<int64_t> time = frameTime(*frame);
        if (!time || *time < windowStart_) {
            return;
        }
        // The first frame after the window is still taken while nothing is
        // encoded, so that a window shorter than a frame gives one picture.
        if (*time > windowEnd_ && framesStaged_ > 0) {
            windowPassed_ = true;
            return;
        }
        decodedUnits_ = *time - windowStart_;
        frame->pts = *time;
    }
    correctFrame(*frame);
    if (filters_.empty()) {
        stageFrame(std::move(frame));
        return;
    }
    if (!filter_.isValid()) {
        VideoInfo info;
        info.frameRate = streamFrameRate_;
        info.timeBase = streamTimeBase_;
        info.pixelFormat = decoderFormat_;
        info.width = decoderWidth_;
        info.height = decoderHeight_;
        filter_ = VideoFilter(info, filters_);
    }
    lastFiltered_ = lastPictureOf(*frame);
    // The frame's time is in ticks of the stream, its duration still in the
    // decoder's.
    lastFiltered_.duration = av_rescale_q(frame->pkt_duration, decoder_.getTimeBase(), streamTimeBase_);
    for (FramePtr& filtered : filter_.process2(std::move(frame))) {
        stageFrame(std::move(filtered));
    }
}

// The frame's time in ticks of the stream; empty when it has none.
std::optional<int64_t> AVGif::Content::frameTime(const AVFrame& frame) const
{
    if (isAvi_ && (frame.pts == AV_NOPTS_VALUE || frame.pts <= 0)) {
        // AVI carries decoding times only; the display order is rebuilt from
        // the decoder's reorder depth.
        const int64_t dts = frame.pkt_dts;
        if (dts == AV_NOPTS_VALUE) {
            return std::nullopt;
        }
        const int64_t span = bFrameSpan_;
        if (span <= 2) {
            return dts;
        }
        const int64_t base = dts / span * span;
        const int64_t rest = dts % span;
        if (rest == 0) {
            return base - 1;
        }
        if (rest == 1) {
            return base + 1;
        }
        if (rest == 2) {
            return base + span;
        }
        return base + rest - 2;
    }
    const int64_t pts = frame.pts != AV_NOPTS_VALUE ? frame.pts : frame.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) {
        // A raw stream stamps nothing: one frame after the one before.
        const int64_t step = std::max<int64_t>(av_rescale_q(1, decoder_.getTimeBase(), streamTimeBase_), 1);
        lastFrameTime_ = lastFrameTime_ ? *lastFrameTime_ + step : 0;
        return lastFrameTime_;
    }
    lastFrameTime_ = av_rescale_q(pts, decoder_.getTimeBase(), streamTimeBase_);
    return lastFrameTime_;
}

FramePtr AVGif::Content::toOutputYuv(FramePtr frame)
{
    const bool fullRange = frame->color_range == AVCOL_RANGE_JPEG;
    if (frame->format == AV_PIX_FMT_YUV420P && frame->width == width_ && frame->height == height_ && !fullRange) {
        return frame;
    }
    fitScaler(toYuv_, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), fullRange, width_,
              height_, AV_PIX_FMT_YUV420P);
    FramePtr picture = scalePicture(toYuv_.get(), *frame, AV_PIX_FMT_YUV420P, width_, height_);
    if (picture) {
        picture->pict_type = AV_PICTURE_TYPE_I;
        picture->pts = 0;
        picture->pkt_dts = 0;
    }
    return picture;
}

void AVGif::Content::stageFrame(FramePtr frame)
{
    if (!reading_) {
        return;
    }
    StagedPicture staged{toOutputYuv(std::move(frame)), decodedUnits_};
    if (!staged.picture) {
        return;
    }
    ++framesStaged_;
    if (!queue_) {
        encodePicture(std::move(staged));
    } else if (!queue_->push(std::move(staged))) {
        reading_ = false;
    }
}

void AVGif::Content::encodePicture(StagedPicture staged)
{
    FramePtr picture = std::move(staged.picture);
    if (isClip()) {
        doneUnits_ = staged.doneUnits;
    }
    if (watermark_) {
        // The overlay keeps frames apart by their times.
        picture->pts = watermarkPts_++;
        picture = watermark_->process2(std::move(picture));
        if (!picture) {
            return;
        }
    }
    FramePtr rgb = scalePicture(toRgb24_.get(), *picture, AV_PIX_FMT_RGB24, width_, height_);
    FramePtr rgb8 = rgb ? scalePicture(toRgb8_.get(), *rgb, AV_PIX_FMT_RGB8, width_, height_) : nullptr;
    if (!rgb8) {
        printError("[avgif]a frame could not be converted.");
        return;
    }
    for (PacketPtr& packet : encoder_.encode2(std::move(rgb8), 0)) {
        writePacket(std::move(packet));
    }
}

void AVGif::Content::writePacket(PacketPtr packet)
{
    packet->stream_index = 0;
    // One tick of the output stream: one frame.
    packet->duration = 1;
    ++packetsEncoded_;
    if (!isClip()) {
        doneUnits_ = packet->pts;
    }
    output_.write(std::move(packet));
    const double percent =
        totalUnits_ > 0 ? std::min(100.0, static_cast<double>(doneUnits_) * 100.0 / static_cast<double>(totalUnits_))
                        : 100.0;
    lastProgress_ = static_cast<float>(percent);
    if (reading_ && !lifecycle.stopRequested()) {
        message(2, -1, -1, lastProgress_, "Gif Progress\n");
    }
    if (lastProgress_ >= 100.0f) {
        reading_ = false;
    }
}

// ---------------------------------------------------------------- the end

void AVGif::Content::finish(int32_t subState, const char* endText)
{
    // A stop ends the open or probe of a slow source as a failure: the job
    // ends as stopped.
    if (subState == kSubStateFailed && lifecycle.stopRequested()) {
        subState = kSubStateStopped;
        endText = kCompleteText;
    }
    if (encoder_.isOpened()) {
        for (PacketPtr& packet : encoder_.reset()) {
            packet->stream_index = 0;
            packet->duration = 1;
            output_.write(std::move(packet));
            ++packetsEncoded_;
        }
    }
    const bool wasOpen = output_.isOpened();
    if (subState != kSubStateFinished) {
        // A GIF cut short or failed is no result: it never takes its own
        // name, so a process that ends right after leaves nothing under it.
        output_.discard();
    }
    output_.close();
    if (subState == kSubStateFinished && wasOpen && packetsEncoded_ == 0) {
        subState = kSubStateFailed;
        endText = kNothingWrittenText;
    } else if (subState == kSubStateFinished && output_.getWriteErrorCount() > 0) {
        subState = kSubStateFailed;
        endText = kWriteFailedText;
    }
    if (subState == kSubStateFailed) {
        output_.discard();
    }
    closeMedia();
    lifecycle.endJob([this, subState, endText] { message(0, 0, subState, 0.0f, endText); });
    logText(LogLevel::Debug, "avgif", "Proc complete!\n");
}

void AVGif::Content::closeMedia()
{
    input_.close();
    decoder_.close();
    encoder_.close();
    filter_.close();
    filters_.clear();
    watermark_.reset();
    toYuv_.reset();
    toRgb24_.reset();
    toRgb8_.reset();
    sources_.clear();
}

// ---------------------------------------------------------------- reports

void AVGif::Content::message(int type, int value1, int value2, float progress, const char* text)
{
    MessageCallback callback = nullptr;
    int userData = 0;
    {
        std::lock_guard<std::mutex> lock(callbackMutex_);
        callback = callback_;
        userData = userData_;
    }
    if (callback) {
        std::string copy(text);
        callback(type, value1, value2, progress, copy.data(), userData);
    }
}

// ---------------------------------------------------------------- handle

AVGif::AVGif() : content_(std::make_unique<Content>()) {}

AVGif::~AVGif() = default;

AVGif::AVGif(AVGif&& other) noexcept = default;

AVGif& AVGif::operator=(AVGif&& other) noexcept = default;

int AVGif::start(const Config& config)
{
    return content_->start(config);
}

int AVGif::stop()
{
    content_->lifecycle.requestStop(false);
    return 0;
}

void AVGif::stopAndWait()
{
    content_->lifecycle.requestStop(true);
}

void AVGif::setCallback(MessageCallback callback, int userData)
{
    logFormat(LogLevel::Debug, "avgif", "Set cb_meesage for user_data_ = %d, cb_message_ = %ld\n", userData,
                 static_cast<long>(reinterpret_cast<intptr_t>(callback)));
    std::lock_guard<std::mutex> lock(content_->callbackMutex_);
    content_->callback_ = callback;
    content_->userData_ = userData;
}

}  // namespace multimedia
