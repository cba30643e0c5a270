/*
 * Runs an edit job that turns one or more source files into a single output file, either by
 * decoding, filtering and re-encoding them or, for a single source, by copying its packets.
 * `start` claims the engine, resets the job's fields and posts the first step; from then on a step
 * does a small piece of work and posts the next, which lets pause and stop take effect in between.
 * Re-encoded sources are joined by shifting their timestamps by `offset_`, the length in
 * milliseconds of what came before. A job whose first step was posted ends in `endFinished`,
 * `endStopped` or `endFailed`, which close the media before handing their reports to
 * `lifecycle.endJob`.
 */
#include "multimedia/edittranscoder2.h"

#include "multimedia/audiotranscoder.h"
#include "multimedia/conversionparamscheck.h"
#include "multimedia/editenginesteps.h"
#include "multimedia/encoder.h"
#include "multimedia/enginelifecycle.h"
#include "multimedia/fileinput.h"
#include "multimedia/fileoutput.h"
#include "multimedia/framesyncreader.h"
#include "multimedia/outputfilterchain.h"
#include "multimedia/tool.h"
#include "multimedia/videoencoderconfig.h"
#include "multimedia/videofilter.h"
#include "multimedia/videoedit/frameprocess2.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <utility>

namespace multimedia {

namespace {

// The unit of `offset_`, `cur_pts_` and `last_pts_`; stream copy converts between it and a
// stream's own time base.
constexpr AVRational kMilliseconds{1, 1000};
// A copy step moves at most this many packets, so that pause and stop
// requests queued behind it are served within a few milliseconds.
constexpr int kPacketsPerCopyStep = 64;

void reportEngineError(const std::string& message)
{
    printError("[EditTranscoder2]" + message);
}

// Gives an audio frame the encoder's frame size where its buffer holds that
// many samples (AC-3 and WMAv2 take no other size); the added samples are
// silence.
void fitFrameSize(AVFrame* frame, int frameSize)
{
    if (frame->nb_samples == frameSize) {
        return;
    }
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const int channels = frame->ch_layout.nb_channels;
    // A planar format keeps one channel in a plane, so `linesize[0]` covers a single channel; an
    // interleaved one has the samples of all channels there. For 1536 stereo samples, planar float
    // needs 1536 * 4 * 1 = 6144 bytes and interleaved 16-bit needs 1536 * 2 * 2 = 6144.
    const int planeChannels = av_sample_fmt_is_planar(format) ? 1 : channels;
    const int needed = frameSize * av_get_bytes_per_sample(format) * planeChannels;
    // Growing the frame here would write silence past the end of its buffer, so it keeps its own
    // size.
    if (frameSize > frame->nb_samples && frame->linesize[0] < needed) {
        return;
    }
    if (frameSize > frame->nb_samples) {
        av_samples_set_silence(frame->extended_data, frame->nb_samples, frameSize - frame->nb_samples, channels,
                               format);
    }
    // Reached by longer frames too, which lose the samples beyond `frameSize`.
    frame->nb_samples = frameSize;
}

using ParametersPtr = std::unique_ptr<AVCodecParameters, std::function<void(AVCodecParameters*)>>;

// A copy of a stream's codec parameters; empty when it cannot be made.
ParametersPtr copyParameters(const AVCodecParameters* source)
{
    // `avcodec_parameters_free` wants the address of a pointer, so the deleter passes that of its
    // own parameter.
    ParametersPtr copy(avcodec_parameters_alloc(), [](AVCodecParameters* p) { avcodec_parameters_free(&p); });
    if (copy && avcodec_parameters_copy(copy.get(), source) < 0) {
        copy.reset();
    }
    return copy;
}

}  // namespace

// Locking: `callbackMutex_` guards `callbacks_`. Every other member belongs
// to the job: `start` writes them on the caller's thread once it has claimed
// the engine and before it posts the first step; from then on only the steps
// on the Worker touch them, one at a time.
struct EditTranscoder2::Content {
    // One output stream and what feeds it. Re-encoding uses `encoder`, `process` and `inReader`;
    // stream copy uses `src_stream` and `last_dts`. `valid` is set when re-encoding creates the
    // encoder for the whole job, but when copying it says that the opened source has a stream to
    // take.
    struct Channel {
        bool valid = false;
        int32_t src_stream = -1;
        int32_t out_stream = -1;
        // Last dts written when copying, in the source stream's time base; the next one has to be
        // greater.
        int64_t last_dts = 0;
        AVRational time_base{0, 1};
        Encoder encoder;
        FrameProcess2 process;
        bool inReader = false;  // its pipeline feeds the current source's reader
    };

    // The encoder settings last for the whole job, while the converter belongs to one source:
    // `loadNext` clears `converterBuilt`, and the first audio frame of the new source builds it
    // again.
    struct AudioChannel : Channel {
        AudioMediaInfo audio_config_;
        AudioTranscoder audio_converter_;
        AudioInfo encoder_info_;
        bool converterBuilt = false;
    };

    // What a stream-copy output stream takes from its source stream.
    struct CopiedStream {
        // Empty when the copy failed; the callback that sets up the output stream then refuses it,
        // and the output does not open.
        ParametersPtr parameters;
        AVRational timeBase{0, 1};
        std::vector<uint8_t> displayMatrix;
    };

    // What the reports need, read on the Worker before the job is given up:
    // once it is, the next job may already be filling the fields.
    struct Callbacks {
        StateCallback state = nullptr;
        NotifyCallback notify = nullptr;
        ErrorCallback error = nullptr;
        CombineProgressCallback combineProgress = nullptr;
        int32_t userData = -1;
    };

    Content() = default;
    // Posted steps hold a bare `this`, so the lifecycle is shut down while the members they use
    // still exist.
    ~Content() { lifecycle.shutdown(); }

    // --- caller's thread ---
    int start(EditConfig config);
    // Decides from the suffixes and the audio codec whether `start` may choose stream copy. It
    // reads `config_`, so that must be filled in first.
    bool isSupportFastMode();

    VideoEncoderSettings encoderSettings() const;
    bool lazyInitDstVideoFilter(const AVFrame& frame);
    void lazyInitDstAudioFilter(const AVFrame& frame);

    // --- reports (the Worker) ---
    Callbacks callbacks();
    void cbState(int32_t state, int32_t subState, int32_t index);
    void cbError(int32_t errorNo, int32_t index, float progress);
    void cbCombinProgress(int32_t index, float single, float total);
    float errorProgress() const;

    // --- re-encoding (the Worker) ---
    void editStart();
    int startEncodeAndOutput();
    int createVideoEncoder();
    int createAudioEncoder();
    int loadNext();
    // True when the step may go on; otherwise the job has ended as stopped,
    // or waits paused and `step` runs again on resume.
    bool stepMayRun(void (Content::*step)());
    void editProc();
    bool handleFrame(FramePtr frame, int32_t stream);
    bool encodeVideo(FramePtr frame);
    void encodeAudio(FramePtr frame);
    void writePackets(PacketList packets, int32_t stream);
    void sourceEnded();
    void padAudioTo(int64_t ms);
    void flushChannel(Channel& channel);
    int64_t longestPipeline();
    void updateProgress(bool finished);
    void setCurPts(int64_t pts);

    // --- stream copy (the Worker) ---
    void fastEditStart();
    int fastStartEncodeAndOutput();
    int fastLoadNext();
    void fastEditProc();
    bool copyPacket(PacketPtr packet);
    void fastUpdateProgress(bool finished);

    // --- the end of a job (the Worker) ---
    bool outputFailed() const;
    bool finishOutput();
    void closeMedia();
    void endFinished();
    void endStopped();
    void endFailed(int32_t errorNo);
    void endWithState(int32_t subState, bool reportOver);

    // Settings of the job, written by `start` only while no job is claimed.
    EditConfig config_;
    // Number of sources loaded so far. It moves on as a source is loaded, so while one is being
    // processed it is that source's position counted from 1, and `index_ == count_` means that the
    // last one is in work.
    int32_t index_ = 0;
    int32_t count_ = 0;
    // Milliseconds of output taken up by the sources already finished.
    int64_t offset_ = 0;
    int64_t total_duration_ = 0;
    // Used by stream copy; re-encoding reads through the two `process` pipelines instead.
    FileInput input_;
    FileOutput output_;
    Channel video_;
    VideoMediaInfo video_config_;
    VideoFilter video_filter_;
    // Timestamp of the latest re-encoded frame in milliseconds, shared by audio and video; -1
    // until the first frame.
    int64_t last_pts_ = -1;
    AudioChannel audio_;
    FrameSyncReader<FrameProcess2> reader_;
    // Furthest output position reached, in milliseconds; `setCurPts` does not let it go back
    // within a job.
    int64_t cur_pts_ = 0;
    std::string format_;
    int64_t copy_duration_ = 0;  // ms of the source being copied
    int64_t audioSamples_ = 0;   // samples handed to the audio encoder
    ProgressThrottle progressThrottle_;
    std::chrono::steady_clock::time_point start_time_;

    std::mutex callbackMutex_;  // guards callbacks_
    Callbacks callbacks_;

    // Last member: its destructor runs first, after the explicit shutdown.
    EngineLifecycle lifecycle;
};

// ---------------------------------------------------------------- start

int EditTranscoder2::Content::start(EditConfig config)
{
    // While another job holds the engine the call changes nothing, drops the new configuration and
    // still returns 0.
    if (!lifecycle.tryClaim()) {
        return 0;
    }
    index_ = 0;
    cur_pts_ = 0;
    offset_ = 0;
    total_duration_ = 0;
    format_.clear();
    video_.valid = false;
    audio_.valid = false;
    // Done after the claim, because a running job reads `config_` from the Worker.
    config_ = std::move(config);
    count_ = static_cast<int32_t>(config_.src_configs.size());
    // The job works on its own copy: `createVideoEncoder` writes the adjusted settings back into
    // `video_config_`, and the later filter chains are built from those.
    video_config_ = config_.video_config;
    audio_.audio_config_ = config_.audio_config;
    last_pts_ = -1;
    audioSamples_ = 0;
    progressThrottle_.reset();

    if (conversionParamsCheck(config_.src_configs, config_.filename, config_.b_has_video, config_.b_has_audio,
                              video_config_, audio_.audio_config_) != 0) {
        // No step has been posted that could end the job, so the claim is given back here;
        // otherwise the next `start` would find the engine taken.
        lifecycle.release();
        return -1;
    }
    if (config_.mode == 1) {
        if (isSupportFastMode()) {
            lifecycle.post([this] { fastEditStart(); });
            return 0;
        }
        // A copy that is not possible becomes a re-encoding. The mode is changed in the
        // configuration itself because `endFinished` and `endStopped` look at it again.
        config_.mode = 0;
    }
    lifecycle.post([this] { editStart(); });
    return 0;
}

// ---------------------------------------------------------------- reports

EditTranscoder2::Content::Callbacks EditTranscoder2::Content::callbacks()
{
    std::lock_guard<std::mutex> lock(callbackMutex_);
    // Hands out a copy, so the user's functions run without the lock held and may call
    // `setCallback` themselves without a deadlock.
    return callbacks_;
}

void EditTranscoder2::Content::cbState(int32_t state, int32_t subState, int32_t index)
{
    // A failure reaches the user through `cbError`, so it is not reported a second time as a
    // state.
    if (state == kEngineStopped && subState == kSubStateFailed) {
        return;
    }
    Callbacks cb = callbacks();
    printStateLine(kEditTranscoder2Lines, state, subState, cb.userData);
    if (cb.state) {
        cb.state(state, subState, cb.userData, index);
    }
}

void EditTranscoder2::Content::cbError(int32_t errorNo, int32_t index, float progress)
{
    Callbacks cb = callbacks();
    printErrorLine(kEditTranscoder2Lines, errorNo, cb.userData);
    if (cb.error) {
        // The text lives until the callback returns; a receiver that wants to keep it must copy
        // it.
        std::string message = engineErrorName(errorNo);
        cb.error(errorNo, message.data(), cb.userData, index, progress);
    }
}

void EditTranscoder2::Content::cbCombinProgress(int32_t index, float single, float total)
{
    Callbacks cb = callbacks();
    if (cb.combineProgress) {
        cb.combineProgress(index, single, total, count_, cb.userData);
    }
}

VideoEncoderSettings EditTranscoder2::Content::encoderSettings() const
{
    VideoEncoderSettings settings;
    settings.destination = config_.filename;
    settings.video = video_config_;
    settings.timeBase = video_.time_base;
    settings.bitrateMode = config_.bitrate_mode;
    settings.compressProfile = config_.compress_profile;
    return settings;
}

float EditTranscoder2::Content::errorProgress() const
{
    return capProgress(percentOf(cur_pts_, total_duration_));
}

// ---------------------------------------------------------------- re-encoding

void EditTranscoder2::Content::editStart()
{
    // The encoders and the output come before the first source, because `loadNext` opens pipelines
    // for the channels made valid here and registers them under their output stream numbers.
    if (startEncodeAndOutput() != 0) {
        endFailed(kErrFileOpen);
        return;
    }
    if (loadNext() != 0) {
        endFailed(kErrLoadNext);
        return;
    }
    // Taken before `beginRunning`, so a job that ends as stopped right there has a start time for
    // its elapsed line too.
    start_time_ = std::chrono::steady_clock::now();
    if (!lifecycle.beginRunning()) {
        endStopped();
        return;
    }
    // This step still occupies the Worker, so `editProc` begins after the running state below has
    // been reported.
    lifecycle.post([this] { editProc(); });
    cbState(kEngineRunning, kSubStateNone, index_);
}

int EditTranscoder2::Content::startEncodeAndOutput()
{
    total_duration_ = 0;
    std::vector<AVCodecContext*> streams;
    // Goes through the sources once, both to sum their durations for the total progress and to
    // find out which streams the output needs. A source that does not open adds nothing to either.
    for (const SrcConfig& source : config_.src_configs) {
        FileInput input(source.filename, {});
        if (!input.isOpened()) {
            continue;
        }
        const int64_t duration = editSourceDuration(source, input, 349, 363);
        total_duration_ += duration;
        std::fprintf(stderr, "%s - %d total_duration_:%lld curDuration:%lld\n", "startEncodeAndOutput", 391,
                     static_cast<long long>(total_duration_), static_cast<long long>(duration));
        // One encoder serves the whole job and is made at the first source that has such a stream.
        // Its stream number is the count of streams so far: if the first source has sound alone
        // and the second has video, audio becomes stream 0 and video stream 1.
        if (!video_.valid && config_.b_has_video != 0 && input.getBestVideoStream() >= 0) {
            video_.out_stream = static_cast<int32_t>(streams.size());
            if (createVideoEncoder() != 0) {
                return -3;
            }
            streams.push_back(video_.encoder.getRawContext());
        }
        if (!audio_.valid && config_.b_has_audio != 0 && input.getBestAudioStream() >= 0) {
            audio_.out_stream = static_cast<int32_t>(streams.size());
            if (createAudioEncoder() != 0) {
                return -3;
            }
            streams.push_back(audio_.encoder.getRawContext());
        }
    }
    if (streams.empty()) {
        return -2;
    }
    initFormatConfigure(config_.filename, format_);
    // The output takes its streams from the encoder contexts, in the order of `streams`; that
    // order has to match the `out_stream` numbers given above.
    output_ = FileOutput(config_.filename, streams, [](AVStream*) { return true; }, format_);
    if (!output_.isOpened()) {
        reportEngineError("the output could not be opened: " + config_.filename);
        return -4;
    }
    return 0;
}

int EditTranscoder2::Content::createVideoEncoder()
{
    video_.valid = true;
    // Starts as the inverse of the frame rate, so 30000/1001 gives 1001/30000.
    // `initVideoConfigure` may settle on another value, which is why both the time base and the
    // video settings are read back after it.
    video_.time_base = av_inv_q(video_config_.frameRateFraction);
    const VideoEncoderConfig encoderConfig(kEditTranscoder2EncoderPolicy);
    VideoEncoderSettings settings = encoderSettings();
    encoderConfig.initVideoConfigure(settings);
    video_config_ = settings.video;
    video_.time_base = settings.timeBase;

    const std::string suffix = getFileSuffix(config_.filename);
    AVPixelFormat pixelFormat = suffix == "mxf" ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_YUV420P;
    // Comes after the choice by suffix and overrides it: HEVC with such a profile gets 10-bit
    // 4:2:0 whatever the container.
    if (config_.compress_profile >= 2 && video_config_.codecId == AV_CODEC_ID_HEVC) {
        pixelFormat = AV_PIX_FMT_YUV420P10LE;
    }
    // There is no hardware encoder on this platform; the encoder then runs
    // the software one, so the output keeps its video.
    const bool hardware =
        config_.mode == 2 && video_config_.width <= 3840 && video_config_.height <= 2160 && suffix != "mxf";

    VideoInfo info;
    info.codecId = video_config_.codecId;
    // Numerator and denominator are kept to at most 120, so 12.5 becomes 25/2. Timestamps do not
    // depend on this approximation; they use `info.timeBase`.
    info.frameRate = av_d2q(video_config_.frameRate, 120);
    info.timeBase = video_.time_base;
    info.pixelFormat = pixelFormat;
    info.width = video_config_.width;
    info.height = video_config_.height;
    // The callback holds copies of `encoderConfig` and `settings`, so it does not depend on the
    // locals of this method. It sets the time base again so that the context agrees with
    // `video_.time_base`, to which `encodeVideo` rescales.
    video_.encoder = Encoder(
        info,
        [encoderConfig, settings](AVCodecContext* context) {
            context->time_base = settings.timeBase;
            encoderConfig.configureVideoContext(context, settings);
            return true;
        },
        {}, hardware);
    if (!video_.encoder.isOpened()) {
        reportEngineError("the video encoder could not be opened.");
        return -1;
    }
    return 0;
}

int EditTranscoder2::Content::createAudioEncoder()
{
    audio_.valid = true;
    // One tick is one sample: at 48000 Hz the time base is 1/48000.
    audio_.time_base = AVRational{1, audio_.audio_config_.sampleRate};
    return openEditAudioEncoder(audio_.audio_config_, "[EditTranscoder2]", audio_.encoder, audio_.encoder_info_)
               ? 0
               : -1;
}

int EditTranscoder2::Content::loadNext()
{
    if (index_ == count_) {
        return -1;
    }
    const SrcConfig& source = config_.src_configs[static_cast<size_t>(index_)];
    // The reader was given pointers to the two `process` members, so it is emptied before they are
    // assigned anew.
    reader_.clear();
    // A closed filter makes `lazyInitDstVideoFilter` build a new chain from the first frame of
    // this source, whose size or pixel format may differ from the last one's.
    video_filter_.close();
    audio_.converterBuilt = false;
    video_.inReader = false;
    audio_.inReader = false;
    std::fprintf(stderr, "filename:%s\n", source.filename.c_str());

    // Only the streams the job writes are read.
    int result = -2;
    if (video_.valid) {
        video_.process = FrameProcess2(FrameProcess2::kVideo, source.filename);
        if (video_.process.isOpened()) {
            reader_.add(&video_.process, video_.out_stream);
            video_.inReader = true;
            video_.process.setVideoCrop(source.cut_out);
            video_.process.setVideoEffect(source.special_effect);
            video_.process.setWatermark(source.add_watermark);
            video_.process.setCut(source.cut);
            video_.process.setSubtitle(source.subtitles);
            video_.process.setSpeed(source.speed);
            // One open pipeline is enough. A source with sound alone passes even if the job has
            // video; the result stays -2 when neither opens.
            result = 0;
        }
    }
    if (audio_.valid) {
        audio_.process = FrameProcess2(FrameProcess2::kAudio, source.filename);
        if (audio_.process.isOpened()) {
            reader_.add(&audio_.process, audio_.out_stream);
            audio_.inReader = true;
            audio_.process.setAudioEffect(source.audio);
            audio_.process.setCut(source.cut);
            audio_.process.setSpeed(source.speed);
            result = 0;
        }
    }
    // Moves on even when nothing could be opened, so the error report that follows carries this
    // source's number counted from 1.
    ++index_;
    return result;
}

// Called at the start of a step, before it takes a frame or packet. After false the caller must
// return at once: the job is either closed already or has its next step queued.
bool EditTranscoder2::Content::stepMayRun(void (Content::*step)())
{
    switch (lifecycle.nextStep()) {
    case EngineLifecycle::Step::Stop:
        endStopped();
        return false;
    case EngineLifecycle::Step::Pause:
        // Nothing is taken while paused, so nothing is lost.
        lifecycle.pausedWait();
        // The step is posted rather than called, so it asks `nextStep` again and notices a stop
        // requested during the pause.
        lifecycle.post([this, step] { (this->*step)(); });
        return false;
    case EngineLifecycle::Step::Run:
        break;
    }
    return true;
}

void EditTranscoder2::Content::editProc()
{
    // Handles at most one frame and then posts itself again, so a pause or stop waits no longer
    // than one frame takes.
    if (!stepMayRun(&Content::editProc)) {
        return;
    }
    int32_t stream = -1;
    FramePtr frame = reader_.getNext(stream);
    if (frame) {
        // A frame that cannot be filtered and a packet the output refused end the job the same
        // way.
        if (!handleFrame(std::move(frame), stream) || outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
        updateProgress(false);
        lifecycle.post([this] { editProc(); });
        return;
    }
    // No frame does not yet mean the end: as long as a pipeline of this source is not at its end,
    // the step tries again. Pipelines outside the reader are left out, since they belong to an
    // earlier source or did not open.
    const bool pending = (video_.inReader && !video_.process.isAtEnd()) ||
                         (audio_.inReader && !audio_.process.isAtEnd());
    if (pending) {
        lifecycle.post([this] { editProc(); });
        return;
    }
    sourceEnded();
}

// False when the source's frames cannot be brought to the destination.
bool EditTranscoder2::Content::handleFrame(FramePtr frame, int32_t stream)
{
    // The decoder leaves the source's picture type on the frame, and an encoder would take it as a
    // request for that type, such as a forced key frame.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    // Pipeline timestamps start anew with each source. With 10000 ms already written, a frame at
    // 40 ms becomes 10040.
    frame->pts += offset_;
    frame->pkt_dts = 0;
    // Timestamps must not go back, across the join of two sources or between the streams. After a
    // frame at 10040, one at 10030 is raised to 10040.
    if (last_pts_ == -1 || frame->pts >= last_pts_) {
        last_pts_ = frame->pts;
    } else {
        frame->pts = last_pts_;
    }
    setCurPts(last_pts_);

    if (video_.valid && stream == video_.out_stream) {
        return encodeVideo(std::move(frame));
    }
    if (audio_.valid && stream == audio_.out_stream) {
        encodeAudio(std::move(frame));
    }
    // A frame of neither channel is dropped without failing the job, and audio has no failure of
    // its own here; refused packets show up in `outputFailed`.
    return true;
}

// The chain is described by the first frame of the source itself, so that
// it fits the frames whatever the pipeline announced.
bool EditTranscoder2::Content::lazyInitDstVideoFilter(const AVFrame& frame)
{
    if (video_filter_.isValid()) {
        return true;
    }
    OutputVideoChainRequest request;
    // The pipeline's description supplies the remaining fields; size and pixel format are then
    // replaced by those of the real frame.
    request.source = video_.process.getVideoInfo();
    request.source.width = frame.width;
    request.source.height = frame.height;
    request.source.pixelFormat = static_cast<AVPixelFormat>(frame.format);
    request.width = video_config_.width;
    request.height = video_config_.height;
    request.frameRate = video_config_.frameRate;
    request.destination = config_.filename;
    // Asked of the opened encoder, so the chain ends in the format that encoder really takes.
    request.encoderFormat = video_.encoder.getRawContext()->pix_fmt;
    request.encoderIsHW = video_.encoder.getIsHW();
    video_filter_ = makeOutputVideoFilter(request);
    return video_filter_.isValid();
}

void EditTranscoder2::Content::lazyInitDstAudioFilter(const AVFrame& frame)
{
    // Built from the channel count of the source's first audio frame, while the target,
    // `encoder_info_`, stays the same for the whole job.
    if (!audio_.converterBuilt) {
        audio_.audio_converter_ = makeOutputAudioConverter(audio_.encoder_info_, frame.ch_layout.nb_channels);
        audio_.converterBuilt = true;
    }
}

bool EditTranscoder2::Content::encodeVideo(FramePtr frame)
{
    if (!lazyInitDstVideoFilter(*frame)) {
        return false;
    }
    // Known once the chain exists, so it is read after the lazy set-up.
    const AVRational filterTimeBase = video_filter_.getOutTimeBase();
    // The number of frames that come out need not match the one put in; with none, nothing is
    // encoded for this call.
    for (FramePtr& filtered : video_filter_.process2(std::move(frame))) {
        filtered->pict_type = AV_PICTURE_TYPE_NONE;
        // Worked out in its own statement, because the order in which call arguments are evaluated
        // is not fixed and `filtered` is moved away in the same call. From a filter base of 1/1000
        // to an encoder base of 1/25, 10040 becomes 251.
        const int64_t pts = av_rescale_q(filtered->pts, filterTimeBase, video_.time_base);
        writePackets(video_.encoder.encode(std::move(filtered), pts), video_.out_stream);
    }
    return true;
}

void EditTranscoder2::Content::encodeAudio(FramePtr frame)
{
    // Must come before the converter is built, since that reads the channel count from the layout.
    giveDefaultChannelLayout(*frame);
    lazyInitDstAudioFilter(*frame);
    const AVCodecID codec = audio_.encoder_info_.codecId;
    const bool fixedFrameSize = codec == AV_CODEC_ID_AC3 || codec == AV_CODEC_ID_WMAV2;
    for (FramePtr& converted : audio_.audio_converter_.transcode(std::move(frame))) {
        if (fixedFrameSize) {
            fitFrameSize(converted.get(), audio_.encoder_info_.frameSize);
        }
        // Counted after the size was fitted, so added silence is included, and before the frame is
        // moved away. `padAudioTo` relies on this total to know how far the audio reaches.
        audioSamples_ += converted->nb_samples;
        writePackets(audio_.encoder.encode(std::move(converted)), audio_.out_stream);
    }
}

void EditTranscoder2::Content::writePackets(PacketList packets, int32_t stream)
{
    // Nothing is returned about a refused packet; the output counts it, and callers check
    // `outputFailed` afterwards.
    for (PacketPtr& packet : packets) {
        packet->stream_index = stream;
        output_.write(std::move(packet));
    }
}

void EditTranscoder2::Content::sourceEnded()
{
    // The longer of the two pipelines sets where the next source begins, and it must be asked
    // before `loadNext` replaces them. With 10000 ms of video and 9500 ms of audio the offset
    // grows by 10000, and the missing 500 ms, 24000 samples at 48000 Hz, are filled with silence.
    offset_ += longestPipeline();
    padAudioTo(offset_);
    if (index_ == count_) {
        // The encoders still hold packets, which have to be written before `finishOutput` closes
        // the file.
        flushChannel(video_);
        flushChannel(audio_);
        if (!finishOutput()) {
            endFailed(kErrFileOpen);
            return;
        }
        updateProgress(true);
        endFinished();
        return;
    }
    if (outputFailed()) {
        endFailed(kErrFileOpen);
        return;
    }
    // Reported before `loadNext`, while `index_` still names the source that has just ended.
    updateProgress(true);
    if (loadNext() != 0) {
        endFailed(kErrLoadNext);
        return;
    }
    lifecycle.post([this] { editProc(); });
}

// The audio encoder stamps by the samples it was given, so a source without
// audio (or with less audio than video) would pull the audio of the sources
// after it forward; silence up to the source's end keeps them in step.
void EditTranscoder2::Content::padAudioTo(int64_t ms)
{
    if (audio_.valid) {
        encodeSilenceUntil(audio_.encoder, audio_.encoder_info_, ms, audioSamples_,
                           [this](PacketList packets) { writePackets(std::move(packets), audio_.out_stream); });
    }
}

void EditTranscoder2::Content::flushChannel(Channel& channel)
{
    if (!channel.valid) {
        return;
    }
    // `reset` hands back the packets the encoder was still holding; closing first would lose the
    // end of the track.
    writePackets(channel.encoder.reset(), channel.out_stream);
    channel.encoder.close();
}

int64_t EditTranscoder2::Content::longestPipeline()
{
    int64_t longest = 0;
    // Asks for `inReader` rather than `valid`: a channel can be valid for the job while this
    // source has no such stream, and then its duration must not count. The result is 0 when
    // neither takes part.
    if (video_.inReader) {
        longest = std::max(longest, video_.process.getDuration());
    }
    if (audio_.inReader) {
        longest = std::max(longest, audio_.process.getDuration());
    }
    return longest;
}

void EditTranscoder2::Content::updateProgress(bool finished)
{
    // The last report goes past the throttle, so a finished job ends on 100 percent.
    if (finished && index_ == count_) {
        cbCombinProgress(index_, 100.0f, 100.0f);
        return;
    }
    if (!progressThrottle_.due(finished)) {
        return;
    }
    const int64_t longest = longestPipeline();
    // Progress within the source is measured from its own start. With `offset_` 10000, a position
    // of 12500 and a source of 5000 ms it is 2500 of 5000, or 50 percent; against a total of 15000
    // ms the job stands at about 83 percent.
    const float single = finished ? 100.0f : capProgress(percentOf(cur_pts_ - offset_, longest));
    const float total = capProgress(percentOf(cur_pts_, total_duration_));
    cbCombinProgress(index_, single, total);
}

void EditTranscoder2::Content::setCurPts(int64_t pts)
{
    cur_pts_ = std::max(cur_pts_, pts);
}

// ---------------------------------------------------------------- stream copy

bool EditTranscoder2::Content::isSupportFastMode()
{
    // Stream copy handles a single source; joining several needs re-encoding.
    if (config_.src_configs.size() != 1) {
        return false;
    }
    const std::string& path = config_.src_configs.front().filename;
    // Opened for this check on the caller's thread and closed on return; the job opens the file
    // again on the Worker.
    FileInput input(path, {});
    if (!input.isOpened()) {
        return false;
    }
    const std::string source = getFileSuffix(path);
    const std::string destination = getFileSuffix(config_.filename);
    // Suffixes that rule out a copy. A 3gp source is refused for avi, but for mp4 it goes on to
    // the audio check below.
    if (source == "3g2" || source == "mxf" || destination == "m4v" || (source == "3gp" && destination == "avi")) {
        return false;
    }
    const int64_t audio = input.getBestAudioStream();
    if (audio >= 0) {
        const AVCodecID codec = input.getStream(static_cast<size_t>(audio))->codecpar->codec_id;
        // Opus is copied into mp4 and nothing else, so Opus bound for mkv is re-encoded; the ADPCM
        // case below is the reverse, refused for mp4 alone. A source without audio passes.
        if (codec == AV_CODEC_ID_OPUS && destination != "mp4") {
            return false;
        }
        if (codec == AV_CODEC_ID_ADPCM_IMA_WAV && destination == "mp4") {
            return false;
        }
    }
    return true;
}

void EditTranscoder2::Content::fastEditStart()
{
    offset_ = 0;
    index_ = 0;
    video_.valid = false;
    audio_.valid = false;
    // `start` does not reset the dts marks; values left from an earlier job would push the first
    // packets of this one far ahead.
    video_.last_dts = 0;
    audio_.last_dts = 0;
    format_.clear();
    if (fastStartEncodeAndOutput() != 0) {
        endFailed(kErrFileOpen);
        return;
    }
    if (fastLoadNext() != 0) {
        endFailed(kErrLoadNext);
        return;
    }
    // `fastLoadNext` has opened `input_` by now; before it there would be no duration to read.
    copy_duration_ = containerDurationMs(input_);
    if (!lifecycle.beginRunning()) {
        endStopped();
        return;
    }
    cbState(kEngineRunning, kSubStateNone, index_);
    lifecycle.post([this] { fastEditProc(); });
}

int EditTranscoder2::Content::fastStartEncodeAndOutput()
{
    if (config_.src_configs.empty()) {
        return -1;
    }
    total_duration_ = 0;
    std::vector<CopiedStream> chosen;
    FileInput input(config_.src_configs.front().filename, {});
    // Records what the output needs from one source stream. The output number is the list's size
    // before the entry is added: video comes first as 0 and audio follows as 1, or audio is 0 when
    // there is no video.
    auto choose = [&](int64_t index, Channel& channel) {
        const AVStream* stream = input.getStream(static_cast<size_t>(index));
        CopiedStream copied;
        copied.parameters = copyParameters(stream->codecpar);
        copied.timeBase = stream->time_base;
        size_t size = 0;
        const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
        if (matrix) {
            copied.displayMatrix.assign(matrix, matrix + size);
        }
        channel.out_stream = static_cast<int32_t>(chosen.size());
        chosen.push_back(std::move(copied));
    };
    if (input.isOpened()) {
        total_duration_ += containerDurationMs(input);
        if (config_.b_has_video != 0 && input.getBestVideoStream() >= 0) {
            choose(input.getBestVideoStream(), video_);
        }
        if (config_.b_has_audio != 0 && input.getBestAudioStream() >= 0) {
            choose(input.getBestAudioStream(), audio_);
        }
    }
    if (chosen.empty()) {
        return -2;
    }
    initFormatConfigure(config_.filename, format_);
    // The callback refers to the local `chosen`, so it may run while this method does but not
    // later.
    output_ = FileOutput(
        config_.filename, chosen.size(),
        [&chosen](AVStream* stream) {
            // Output streams are numbered in the order of `chosen`, the same numbers that `choose`
            // stored in `out_stream`.
            const CopiedStream& copied = chosen[static_cast<size_t>(stream->index)];
            if (!copied.parameters || avcodec_parameters_copy(stream->codecpar, copied.parameters.get()) < 0) {
                return false;
            }
            // The tag belongs to the source's container; zero lets the muxer pick the one that
            // fits its own.
            stream->codecpar->codec_tag = 0;
            stream->time_base = copied.timeBase;
            // A portrait phone video keeps its orientation.
            if (!copied.displayMatrix.empty()) {
                uint8_t* matrix = av_stream_new_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX,
                                                          copied.displayMatrix.size());
                if (!matrix) {
                    return false;
                }
                std::copy(copied.displayMatrix.begin(), copied.displayMatrix.end(), matrix);
            }
            return true;
        },
        format_);
    if (!output_.isOpened()) {
        reportEngineError("the output could not be opened: " + config_.filename);
        return -3;
    }
    return 0;
}

int EditTranscoder2::Content::fastLoadNext()
{
    // From here on `valid` means that the opened source has this stream and the job wants it,
    // which is what `copyPacket` goes by.
    video_.valid = false;
    audio_.valid = false;
    if (index_ == count_) {
        return -1;
    }
    input_ = FileInput(config_.src_configs[static_cast<size_t>(index_)].filename, {});
    const int64_t video = input_.getBestVideoStream();
    const int64_t audio = input_.getBestAudioStream();
    if (video >= 0 && config_.b_has_video != 0) {
        video_.valid = true;
        video_.src_stream = static_cast<int32_t>(video);
    }
    if (audio >= 0 && config_.b_has_audio != 0) {
        audio_.valid = true;
        audio_.src_stream = static_cast<int32_t>(audio);
    }
    // Returns before `index_` moves on, so unlike in `loadNext` the failed source is not counted.
    if (!video_.valid && !audio_.valid) {
        return -2;
    }
    ++index_;
    return 0;
}

void EditTranscoder2::Content::fastEditProc()
{
    for (int copied = 0; copied < kPacketsPerCopyStep; ++copied) {
        // Asked before each packet is read, so no packet is in hand when the job pauses or stops.
        if (!stepMayRun(&Content::fastEditProc)) {
            return;
        }
        // A read error ends the input as the end of the file does.
        PacketPtr packet = input_.read();
        if (!packet) {
            // Closing the output can still fail the job, so this comes before success is reported.
            if (!finishOutput()) {
                endFailed(kErrFileOpen);
                return;
            }
            offset_ += copy_duration_;
            fastUpdateProgress(true);
            endFinished();
            return;
        }
        // Packets of streams that are not copied are dropped; they count towards the step's limit
        // but need neither the error check nor a progress report.
        if (copyPacket(std::move(packet))) {
            if (outputFailed()) {
                endFailed(kErrFileOpen);
                return;
            }
            fastUpdateProgress(false);
        }
    }
    lifecycle.post([this] { fastEditProc(); });
}

bool EditTranscoder2::Content::copyPacket(PacketPtr packet)
{
    Channel* channel = nullptr;
    if (video_.valid && packet->stream_index == video_.src_stream) {
        channel = &video_;
    } else if (audio_.valid && packet->stream_index == audio_.src_stream) {
        channel = &audio_;
    } else {
        return false;
    }
    // Looked up while `stream_index` still names the source stream; it is overwritten with the
    // output number below.
    const AVRational timeBase = input_.getStream(static_cast<size_t>(packet->stream_index))->time_base;
    const int64_t offset = av_rescale_q(offset_, kMilliseconds, timeBase);
    int64_t dts = packet->dts == AV_NOPTS_VALUE ? channel->last_dts : packet->dts + offset;
    // A packet without a pts, or with one earlier than its dts, is shown at its dts.
    int64_t pts = packet->pts == AV_NOPTS_VALUE || packet->pts < packet->dts ? dts : packet->pts + offset;
    // Muxers want rising dts values within a stream. After a last dts of 3000, a packet with dts
    // 2900 and pts 2950 gets 3001 for both. One without a dts but with pts 3200 first takes 3000,
    // then becomes 3001 and keeps its pts.
    if (dts <= channel->last_dts) {
        dts = channel->last_dts + 1;
        pts = std::max(pts, dts);
    }
    channel->last_dts = dts;
    packet->dts = dts;
    packet->pts = pts;
    // Progress is kept in milliseconds: a pts of 900000 in a time base of 1/90000 is 10000.
    setCurPts(av_rescale_q(pts, timeBase, kMilliseconds));
    packet->stream_index = channel->out_stream;
    output_.write(std::move(packet));
    // True says that the packet was handed over, not that the output accepted it.
    return true;
}

void EditTranscoder2::Content::fastUpdateProgress(bool finished)
{
    // With its single source loaded, a finished copy has `index_ == count_` and is reported here.
    if (finished && index_ == count_) {
        cbCombinProgress(index_, 100.0f, 100.0f);
        return;
    }
    if (!progressThrottle_.due(finished)) {
        return;
    }
    const float single = finished ? 100.0f : capProgress(percentOf(cur_pts_ - offset_, copy_duration_));
    const float total = capProgress(percentOf(cur_pts_, total_duration_));
    cbCombinProgress(index_, single, total);
}

// ---------------------------------------------------------------- end of a job

// One packet the muxer refuses fails the job, as it stops FFmpeg's own
// command line: a file with a hole in a track (or an empty one) is no result.
bool EditTranscoder2::Content::outputFailed() const
{
    return output_.getWriteErrorCount() != 0;
}

// Writes the trailer, which may flush queued packets the muxer then refuses;
// false when any packet or the trailer was lost.
bool EditTranscoder2::Content::finishOutput()
{
    output_.close();
    return !outputFailed();
}

void EditTranscoder2::Content::closeMedia()
{
    // Shared by all three endings and run before `endJob`, since the next job may fill these
    // members afterwards. `index_`, `cur_pts_` and `total_duration_` are left alone, because the
    // endings still read them for their reports.
    output_.close();
    input_.close();
    // Emptied before the loop below closes the pipelines it was given pointers to.
    reader_.clear();
    video_filter_.close();
    audio_.audio_converter_.close();
    audio_.converterBuilt = false;
    for (Channel* channel : {static_cast<Channel*>(&video_), static_cast<Channel*>(&audio_)}) {
        channel->process.close();
        channel->encoder.close();
        channel->inReader = false;
    }
    format_.clear();
}

void EditTranscoder2::Content::endFinished()
{
    // A copy job leaves out the elapsed line, as `start_time_` is set by `editStart` alone.
    endWithState(kSubStateFinished, config_.mode != 1);
}

void EditTranscoder2::Content::endStopped()
{
    endWithState(kSubStateStopped, config_.mode != 1);
}

void EditTranscoder2::Content::endWithState(int32_t subState, bool reportOver)
{
    closeMedia();
    // Copied into the closure together with the elapsed time, so the report does not depend on
    // fields that the next job may be resetting.
    const int32_t index = index_;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start_time_)
                             .count();
    lifecycle.endJob([this, subState, index, reportOver, elapsed] {
        Callbacks cb = callbacks();
        if (cb.notify) {
            // The notification comes before the state change: 1 for a finished job, 0 for a
            // stopped one.
            cb.notify(subState == kSubStateFinished ? 1 : 0, cb.userData);
        }
        cbState(kEngineStopped, subState, index);
        if (reportOver) {
            std::fprintf(stderr, "over ... past duration:%lld\n", static_cast<long long>(elapsed));
        }
    });
}

void EditTranscoder2::Content::endFailed(int32_t errorNo)
{
    closeMedia();
    const int32_t index = index_;
    // Worked out before `endJob` for the same reason as the index: afterwards `cur_pts_` and
    // `total_duration_` may describe another job.
    const float progress = errorProgress();
    lifecycle.endJob([this, errorNo, index, progress] { cbError(errorNo, index, progress); });
}

// ---------------------------------------------------------------- handle

EditTranscoder2::EditTranscoder2() : content_(std::make_unique<Content>()) {}

// Defaulted here rather than in the header, because destroying the `unique_ptr` needs the complete
// `Content`.
EditTranscoder2::~EditTranscoder2() = default;

// Moves the pointer and not the `Content`, so steps already posted for a running job keep a valid
// `this`. The source handle is left without content and must not be used until it is assigned
// again.
EditTranscoder2::EditTranscoder2(EditTranscoder2&& other) noexcept = default;

// The `Content` held before is destroyed, which shuts its lifecycle down.
EditTranscoder2& EditTranscoder2::operator=(EditTranscoder2&& other) noexcept = default;

int EditTranscoder2::start(EditConfig config)
{
    return content_->start(std::move(config));
}

int EditTranscoder2::stop()
{
    // Hands in a request; the job itself ends on the Worker, where `stepMayRun` or a refused
    // `beginRunning` leads to `endStopped`.
    content_->lifecycle.requestStop(true);
    return 0;
}

int EditTranscoder2::pause(bool pause)
{
    Content* content = content_.get();
    // The closure holds the `Content` rather than the handle, so it stays usable if the handle is
    // moved in the meantime.
    content->lifecycle.requestPause(pause, [content](int32_t state) {
        content->cbState(state, kSubStateNone, content->index_);
    });
    return 0;
}

void EditTranscoder2::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                                  CombineProgressCallback combineProgress, int userData)
{
    std::lock_guard<std::mutex> lock(content_->callbackMutex_);
    // The set is replaced as a whole under the lock, so a report sees either the old functions
    // with their user data or the new ones, not a mixture.
    content_->callbacks_ = Content::Callbacks{state, notify, error, combineProgress, userData};
}

int EditTranscoder2::stopEidt()
{
    return 0;
}

}  // namespace multimedia
