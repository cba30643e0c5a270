#include "multimedia/engines/avtranscoder2.h"

#include "multimedia/base/callbackslot.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/streaminfo.h"
#include "multimedia/codec/codectable.h"
#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/engines/enginelifecycle.h"
#include "multimedia/engines/enginereports.h"
#include "multimedia/engines/transcodesteps.h"
#include "multimedia/io/sourcedataend.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

// The last lines of a stream copy and of a re-encode.
constexpr const char* kCopyEndText = "transcode fast end...\n";
constexpr const char* kMergeEndText = "transcode merge end...\n";

void reportTranscoderError(const std::string& message)
{
    printError("[AVTranscoder2]" + message);
}

// The input format of an audio frame, to tell when a source brings another.
struct AudioInputFormat {
    int32_t sampleFormat = AV_SAMPLE_FMT_NONE;
    int32_t channels = 0;
    int32_t sampleRate = 0;

    bool operator!=(const AudioInputFormat& other) const
    {
        return sampleFormat != other.sampleFormat || channels != other.channels || sampleRate != other.sampleRate;
    }
};

AudioInputFormat audioInputFormat(const AVFrame& frame)
{
    return AudioInputFormat{frame.format, frame.ch_layout.nb_channels, frame.sample_rate};
}

}  // namespace

// Locking: `callbacks_` locks itself. Every other member belongs
// to the job: `start` writes them on the caller's thread once it has claimed
// the engine and before it posts the set-up; from then on only the steps on
// the Worker touch them, one at a time.
struct AVTranscoder2::Content {
    struct StreamRecord {
        bool used = false;
        int32_t inIndex = -1;
        int32_t outIndex = -1;
        AVRational timeBase{0, 1};
    };

    struct Callbacks {
        StateCallback state = nullptr;
        NotifyCallback notify = nullptr;
        ErrorCallback error = nullptr;
        ProgressCallback progress = nullptr;
        SingleProgressCallback singleProgress = nullptr;
        void* userData = nullptr;
    };

    Content() = default;
    ~Content() { lifecycle.shutdown(); }

    // --- caller's thread ---
    SettingsFault start(Config config, VideoMediaInfo video, AudioMediaInfo audio);
    SettingsFault paramsCheck();

    // --- reports ---
    void cbState(int32_t state);
    void cbError(int32_t errorNo);
    void cbNotify(int32_t code);
    void cbProgress(float percent);

    // --- re-encoding (the Worker) ---
    void setup();
    int openFirstSource();
    int openVideo();
    int openAudio();
    int loadNext();
    // True when the step may go on; otherwise the job has ended as stopped,
    // or waits paused and `step` runs again on resume.
    bool stepMayRun(bool copying);
    void runSteps(const char* stopText);
    // One packet of the source, copied (mode 1) or decoded.
    void proc();
    SourcePacket readPacket();
    void decodeVideo(PacketPtr packet);
    void decodeAudio(PacketPtr packet);
    void encodeVideo(FramePtr frame);
    void encodeAudio(FramePtr frame);
    void encodeAudioTail();
    bool lazyInitFilter();
    void sourceEnded(bool stopped);
    void drainDecoders();
    void updateProgress();

    // --- stream copy (the Worker) ---
    void startFast();

    // --- the end of a job (the Worker) ---
    bool outputFailed() const;
    void closeMedia();
    void endFinished(const char* endText);
    void endStopped(const char* endText);
    void endFailed(int32_t errorNo);

    Config config_;
    std::deque<std::string> sources_;
    std::string currentSource_;
    FileInput input_;
    FileOutput output_;
    StreamRecord video_;
    Decoder videoDecoder_;
    Encoder videoEncoder_;
    VideoMediaInfo videoConfig_;
    VideoFilter videoFilter_;
    LastPicture lastPicture_;  // the last one sent into the current source's graph
    int32_t rotation_ = 0;
    StreamRecord audio_;
    Decoder audioDecoder_;
    // Each source's frames are first brought to the encoder's format by
    // `sourceConverter_`, rebuilt for a source in another format; the path's
    // own converter then cuts one stream of them into the encoder's frames,
    // so no samples are lost where sources meet.
    AudioEncodePath audioPath_;
    AudioTranscoder sourceConverter_;
    AudioMediaInfo audioConfig_;
    AudioInputFormat audioInput_;
    int64_t curPts_ = 0;     // ms
    int32_t sourceCount_ = 0;
    int64_t offset_ = 0;     // ms: where the current source begins on the output
    int64_t clipStartMs_ = 0;  // the first source's media before it is decoded but not written
    ClipStreamEnds clipEnds_;  // of the opened source
    std::string format_;
    std::map<int32_t, int64_t> firstDts_;  // stream copy: output stream -> its first decoding time
    ProgressThrottle progressThrottle_;

    CallbackSlot<Callbacks> callbacks_;

    // Last member: its destructor runs first, after the explicit shutdown.
    EngineLifecycle lifecycle;
};

// ---------------------------------------------------------------- start

SettingsFault AVTranscoder2::Content::start(Config config, VideoMediaInfo video, AudioMediaInfo audio)
{
    logText(LogLevel::Debug, "avtranscoder2", "[SDK]########## AVTranscoder2::start ######### S\n");
    logFormat(LogLevel::Debug, "avtranscoder2", "config:%s %s %d %d %d %lld %lld %d %d %d %s %d\n", config.source.c_str(),
                 config.destination.c_str(), config.hasVideo, config.hasAudio, config.clip,
                 static_cast<long long>(config.startTime), static_cast<long long>(config.endTime), config.watermark,
                 config.watermarkX, config.watermarkY, config.watermarkPath.c_str(), config.mode);
    logFormat(LogLevel::Debug, "avtranscoder2", "vconfig:%d %d %d %d %d\n", video.codecId, video.width, video.height, video.bitRate,
                 static_cast<int>(video.frameRate));
    logFormat(LogLevel::Debug, "avtranscoder2", "aconfig:%d %d %d %d\n", audio.codecId, audio.channels, audio.sampleRate, audio.bitRate);
    logText(LogLevel::Debug, "avtranscoder2", "[SDK]########## AVTranscoder2::start ######### E\n");
    if (!lifecycle.tryClaim()) {
        return SettingsFault::None;
    }
    video_ = StreamRecord{};
    audio_ = StreamRecord{};
    config_ = std::move(config);
    videoConfig_ = video;
    audioConfig_ = audio;
    const SettingsFault fault = paramsCheck();
    if (fault != SettingsFault::None) {
        lifecycle.release();
        return fault;
    }
    sources_.assign(config_.sourceList.begin(), config_.sourceList.end());
    progressThrottle_.restart();
    if (config_.mode == 1) {
        lifecycle.post([this] { startFast(); });
    } else {
        lifecycle.post([this] { setup(); });
    }
    return SettingsFault::None;
}

SettingsFault AVTranscoder2::Content::paramsCheck()
{
    auto refuse = [](SettingsFault fault, const std::string& message) {
        reportTranscoderError(message);
        return fault;
    };
    if (config_.sourceList.empty() || config_.destination.size() <= 2) {
        return refuse(SettingsFault::BadSourceOrDestination, "config_ err -1");
    }
    // The output replaces any file at its path: it must not be a source.
    const bool copying = config_.mode == 1;
    for (const std::string& source : copying ? std::vector<std::string>{config_.source} : config_.sourceList) {
        if (isSameFile(source, config_.destination)) {
            return refuse(SettingsFault::BadSourceOrDestination, "dst is one of the srcs: " + config_.destination);
        }
    }
    if (static_cast<uint32_t>(config_.mode) >= 3) {
        return refuse(SettingsFault::BadMode, "config_ error -2");
    }
    if (!config_.hasVideo && !config_.hasAudio) {
        return refuse(SettingsFault::NothingToConvert, "config_ error -3");
    }
    if (config_.clip && (config_.startTime < 0 || config_.endTime < 0)) {
        return refuse(SettingsFault::BadClipTimes, "config_ error -4");
    }
    CodecTable& codecs = CodecTable::getInstance();
    if (config_.hasVideo) {
        const VideoMediaInfo& v = videoConfig_;
        if (v.width <= 0 || v.height <= 0 || v.bitRate <= 0 || v.frameRate <= 0.0f) {
            return refuse(SettingsFault::BadVideoSettings, "video_config_ error -5");
        }
        if (codecs.findId1(v.codecId) == 0) {
            logFormat(LogLevel::Debug, "avtranscoder2", "%d\n", v.codecId);
            return refuse(SettingsFault::UnknownVideoCodec, "video_config_ codec_type error -6");
        }
    }
    if (config_.hasAudio) {
        const AudioMediaInfo& a = audioConfig_;
        if (a.channels <= 0 || a.sampleRate <= 0 || a.bitRate <= 0) {
            return refuse(SettingsFault::BadAudioSettings, "audio_config_ error -7");
        }
        if (codecs.findId1(a.codecId) == 0) {
            return refuse(SettingsFault::UnknownAudioCodec, "audio_config_ error -8");
        }
    }
    return SettingsFault::None;
}

// ---------------------------------------------------------------- reports

void AVTranscoder2::Content::cbState(int32_t state)
{
    const Callbacks cb = callbacks_.get();
    reportEngineState(kAVTranscoder2Lines, cb.state, state, kSubStateNone, cb.userData);
}

void AVTranscoder2::Content::cbError(int32_t errorNo)
{
    const Callbacks cb = callbacks_.get();
    reportEngineError(kAVTranscoder2Lines, cb.error, errorNo, cb.userData);
}

void AVTranscoder2::Content::cbNotify(int32_t code)
{
    const Callbacks cb = callbacks_.get();
    callIfSet(cb.notify, code, cb.userData);
}

void AVTranscoder2::Content::cbProgress(float percent)
{
    const Callbacks cb = callbacks_.get();
    callIfSet(cb.progress, percent, cb.userData);
    callIfSet(cb.singleProgress, sourceCount_, percent, cb.userData);
}

// ---------------------------------------------------------------- re-encoding

void AVTranscoder2::Content::setup()
{
    curPts_ = 0;
    format_.clear();
    rotation_ = 0;
    sourceCount_ = 0;
    offset_ = 0;
    clipStartMs_ = 0;
    audioInput_ = AudioInputFormat{};
    const int code = openFirstSource();
    if (code != 0) {
        endFailed(code == -2 ? kErrStartTime : kErrFileOpen);
        return;
    }
    sourceCount_ = 1;
    // The seek lands on the key frame before the clip; what lies before the
    // clip's start is left out, so the pictures start with the sound.
    clipStartMs_ = config_.clip && config_.startTime > 0 ? config_.startTime : 0;
    runSteps(kMergeEndText);
}

// The end of a set-up: the first step is queued unless a stop came first.
void AVTranscoder2::Content::runSteps(const char* stopText)
{
    if (!lifecycle.beginRunning()) {
        endStopped(stopText);
        return;
    }
    lifecycle.post([this] { proc(); });
    cbState(kEngineRunning);
}

// 0; -1 when the source, its streams, an encoder or the output can not be
// set up; -2 when the clip start can not be reached.
int AVTranscoder2::Content::openFirstSource()
{
    currentSource_ = sources_.front();
    sources_.pop_front();
    input_ = FileInput(currentSource_, {});
    clipEnds_ = {};
    if (!input_.isOpened()) {
        return -1;
    }
    if (openVideo() != 0 || openAudio() != 0) {
        return -1;
    }
    if (!video_.used && !audio_.used) {
        reportTranscoderError("no stream to transcode in " + currentSource_);
        return -1;
    }
    const int32_t stream = video_.used ? video_.inIndex : audio_.inIndex;
    if (!seekClipStart(input_, stream, config_.clip, config_.startTime)) {
        return -2;
    }
    initFormatConfigure(config_.destination, format_);
    std::vector<AVCodecContext*> encoders;
    if (video_.used) {
        encoders.push_back(videoEncoder_.getRawContext());
    }
    if (audio_.used) {
        encoders.push_back(audioPath_.encoder.getRawContext());
    }
    output_ = FileOutput(config_.destination, encoders, [](AVStream*) { return true; }, format_);
    if (!output_.isOpened()) {
        reportTranscoderError("the output could not be opened: " + config_.destination);
        return -1;
    }
    return 0;
}

int AVTranscoder2::Content::openVideo()
{
    const int64_t best = input_.getBestVideoStream();
    if (best < 0 || !config_.hasVideo || isAudioFile(currentSource_)) {
        return 0;
    }
    AVStream* stream = input_.getStream(static_cast<size_t>(best));
    videoDecoder_ = Decoder(stream, decoderThreadCount(), {});
    if (!videoDecoder_.isOpened()) {
        reportTranscoderError("the video decoder could not be opened.");
        return -1;
    }
    // Pictures faster than 60 a second would share stamps in 1/60.
    const AVRational rate = videoConfig_.frameRateFraction;
    const bool fast = rate.den > 0 && av_cmp_q(rate, AVRational{60, 1}) > 0;
    const AVRational timeBase = fast ? av_inv_q(rate) : AVRational{1, 60};
    video_ = StreamRecord{true, static_cast<int32_t>(best), 0, timeBase};

    const VideoEncoderConfig encoderConfig(kAVTranscoder2EncoderPolicy);
    const VideoEncoderSettings settings =
        videoEncoderSettings(encoderConfig, config_.destination, videoConfig_, video_.timeBase);
    videoConfig_ = settings.video;
    video_.timeBase = settings.timeBase;
    rotation_ = getStreamRotation(stream);

    const bool mxf = getFileSuffix(config_.destination) == "mxf";
    const VideoInfo info = encoderVideoInfo(videoDecoder_.getRawContext(), videoConfig_, mxf);
    // There is no hardware encoder on this platform; the request runs the
    // software one, so the output keeps its video.
    const bool hardware = !mxf && config_.mode == 2;
    Encoder::Options options;
    encoderConfig.ConfigureEncodeOption(settings, options);
    videoEncoder_ = openVideoEncoder(encoderConfig, settings, info, std::move(options), hardware);
    return videoEncoder_.isOpened() ? 0 : -1;
}

int AVTranscoder2::Content::openAudio()
{
    const int64_t best = input_.getBestAudioStream();
    if (best < 0 || !config_.hasAudio) {
        return 0;
    }
    audioDecoder_ = Decoder(input_.getStream(static_cast<size_t>(best)), {}, {});
    if (!audioDecoder_.isOpened()) {
        reportTranscoderError("the audio decoder could not be opened.");
        return -1;
    }
    audio_ = StreamRecord{true, static_cast<int32_t>(best), video_.used ? 1 : 0,
                          AVRational{1, audioConfig_.sampleRate}};

    if (!openAudioEncodePath(wantedAudio(audioDecoder_.getRawContext(), audioConfig_), {}, audioPath_)) {
        return -1;
    }
    sourceConverter_ = AudioTranscoder(audioPath_.encoderInfo);
    return 0;
}

int AVTranscoder2::Content::loadNext()
{
    if (sources_.empty()) {
        return -1;
    }
    currentSource_ = sources_.front();
    sources_.pop_front();
    input_ = FileInput(currentSource_, {});
    clipEnds_ = {};
    video_.used = false;
    audio_.used = false;
    // Only streams the output has: the encoders are those of the first source.
    const int64_t bestVideo = input_.getBestVideoStream();
    if (bestVideo >= 0 && !isAudioFile(currentSource_) && config_.hasVideo && videoEncoder_.isOpened()) {
        videoDecoder_ = Decoder(input_.getStream(static_cast<size_t>(bestVideo)), decoderThreadCount(), {});
        video_.used = videoDecoder_.isOpened();
        video_.inIndex = static_cast<int32_t>(bestVideo);
    }
    const int64_t bestAudio = input_.getBestAudioStream();
    if (bestAudio >= 0 && config_.hasAudio && audioPath_.encoder.isOpened()) {
        audioDecoder_ = Decoder(input_.getStream(static_cast<size_t>(bestAudio)), {}, {});
        audio_.used = audioDecoder_.isOpened();
        audio_.inIndex = static_cast<int32_t>(bestAudio);
    }
    if (!video_.used && !audio_.used) {
        reportTranscoderError("can not load " + currentSource_);
        return -2;
    }
    ++sourceCount_;
    curPts_ = 0;
    clipStartMs_ = 0;  // only the first source is sought to the clip's start
    return 0;
}

bool AVTranscoder2::Content::stepMayRun(bool copying)
{
    auto endStoppedStep = [this, copying] {
        if (copying) {
            endStopped(kCopyEndText);
        } else {
            sourceEnded(true);
        }
    };
    return lifecycle.stepMayRun(endStoppedStep, [this] { proc(); });
}

void AVTranscoder2::Content::proc()
{
    const bool copying = config_.mode == 1;
    if (!stepMayRun(copying)) {
        return;
    }
    SourcePacket next = readPacket();
    if (next.kind == SourcePacket::Kind::End) {
        // What the next source or the end would follow is not this source.
        const std::optional<int64_t> needed =
            config_.clip ? std::optional<int64_t>(config_.endTime) : std::nullopt;
        if (const std::optional<int64_t> dataEnd = shortDataEndMs(input_, needed)) {
            reportTranscoderError(shortDataEndText(currentSource_, *dataEnd));
            endFailed(kErrFileOpen);
            return;
        }
        if (copying) {
            endFinished(kCopyEndText);
        } else {
            sourceEnded(false);
        }
        return;
    }
    const bool taken = next.kind != SourcePacket::Kind::Other;
    if (taken) {
        if (copying) {
            writeCopiedPacket(output_, std::move(next), video_.outIndex, audio_.outIndex, firstDts_);
        } else if (next.kind == SourcePacket::Kind::Video) {
            decodeVideo(std::move(next.packet));
        } else {
            decodeAudio(std::move(next.packet));
        }
        if (outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
    }
    // A copy reports after the packets it copies, a re-encode after each one.
    if (taken || !copying) {
        updateProgress();
    }
    lifecycle.post([this] { proc(); });
}

SourcePacket AVTranscoder2::Content::readPacket()
{
    return readSourcePacket(input_, video_.used ? video_.inIndex : -1, audio_.used ? audio_.inIndex : -1,
                            config_.clip, config_.endTime, curPts_, clipEnds_);
}

void AVTranscoder2::Content::decodeVideo(PacketPtr packet)
{
    for (FramePtr& frame : videoDecoder_.decode(std::move(packet))) {
        encodeVideo(std::move(frame));
    }
}

void AVTranscoder2::Content::decodeAudio(PacketPtr packet)
{
    for (FramePtr& frame : audioDecoder_.decode(std::move(packet))) {
        encodeAudio(std::move(frame));
    }
}

void AVTranscoder2::Content::encodeVideo(FramePtr frame)
{
    const int64_t shift = sourceShift(input_, clipStartMs_, videoDecoder_.getTimeBase());
    if (shift > 0) {
        if (frame->pts == AV_NOPTS_VALUE) {
            frame->pts = frame->best_effort_timestamp;
        }
        if (frame->pts == AV_NOPTS_VALUE || (clipStartMs_ > 0 && frame->pts < shift)) {
            return;
        }
        frame->pts -= shift;
    }
    if (!lazyInitFilter()) {
        return;
    }
    const int64_t offset = av_rescale_q(offset_, kMillisecondTimeBase, video_.timeBase);
    lastPicture_ = lastPictureOf(*frame);
    encodeVideoFrame(videoFilter_, std::move(frame), videoEncoder_, video_.timeBase, offset, output_,
                     video_.outIndex, lifecycle);
}

void AVTranscoder2::Content::encodeAudio(FramePtr frame)
{
    if (clipStartMs_ > 0) {
        const std::optional<int64_t> ms = timeToMs(frame->pts, audioDecoder_.getTimeBase());
        if (ms && *ms - input_.getStartMs() < clipStartMs_) {
            return;
        }
    }
    // A source in another sample format, layout or rate gets a converter set
    // up for it, instead of losing its audio.
    const AudioInputFormat format = audioInputFormat(*frame);
    if (format != audioInput_) {
        sourceConverter_.close();
        audioInput_ = format;
    }
    FramePtr converted = sourceConverter_.transcode2(std::move(frame));
    if (!converted || converted->nb_samples == 0) {
        return;
    }
    const int64_t offset = av_rescale_q(offset_, kMillisecondTimeBase, audio_.timeBase);
    encodeAudioFrame(audioPath_, std::move(converted), offset, output_, audio_.outIndex);
}

void AVTranscoder2::Content::encodeAudioTail()
{
    const int64_t offset = av_rescale_q(offset_, kMillisecondTimeBase, audio_.timeBase);
    multimedia::encodeAudioTail(audioPath_, offset, output_, audio_.outIndex);
}

// The picture chain of the current source, built on its first picture:
// [Rotate], Scale to the output size, Fps, and the encoder's pixel format.
bool AVTranscoder2::Content::lazyInitFilter()
{
    if (videoFilter_.isValid()) {
        return true;
    }
    const auto width = static_cast<unsigned>(videoConfig_.width);
    const auto height = static_cast<unsigned>(videoConfig_.height);
    std::list<FilterInfo> filters;
    if (rotation_ > 0) {
        const auto angle = static_cast<float>(rotation_ * 3.14 / 180);
        logFormat(LogLevel::Debug, "avtranscoder2", "xxxxxxx:%f\n", angle);
        filters.push_back(VideoFilter::getRotateInfo("", angle, width, height, ""));
    }
    filters.push_back(VideoFilter::getScaleInfo("", width, height, ""));
    const AVRational rate = videoConfig_.frameRateFraction;
    const float fps =
        rate.den != 0 ? static_cast<float>(rate.num) / static_cast<float>(rate.den) : videoConfig_.frameRate;
    filters.push_back(VideoFilter::getFpsInfo("", fps, ""));
    // The pictures must reach the encoder in the format it was opened with.
    filters.push_back(VideoFilter::getFormatInfo("", videoEncoder_.getRawContext()->pix_fmt, ""));

    VideoInfo source = getCodecVideoInfo(videoDecoder_.getRawContext());
    source.timeBase = videoDecoder_.getTimeBase();
    videoFilter_ = VideoFilter(source, std::move(filters));
    if (!videoFilter_.isValid()) {
        reportTranscoderError("the picture chain can not be built.");
        return false;
    }
    return true;
}

// The frames a source's decoders still hold belong to that source, and so
// does the last picture its graph holds.
void AVTranscoder2::Content::drainDecoders()
{
    if (video_.used) {
        for (FramePtr& frame : videoDecoder_.reset()) {
            encodeVideo(std::move(frame));
        }
        const int64_t offset = av_rescale_q(offset_, kMillisecondTimeBase, video_.timeBase);
        finishVideoFilter(videoFilter_, lastPicture_, videoEncoder_, video_.timeBase, offset, output_,
                          video_.outIndex, lifecycle);
    }
    if (audio_.used) {
        for (FramePtr& frame : audioDecoder_.reset()) {
            encodeAudio(std::move(frame));
        }
    }
}

void AVTranscoder2::Content::sourceEnded(bool stopped)
{
    const bool last = sources_.empty();
    if (!stopped || last) {
        drainDecoders();
    }
    if (last) {
        if (videoEncoder_.isOpened()) {
            flushEncoder(videoEncoder_, output_, video_.outIndex);
        }
        if (audioPath_.encoder.isOpened()) {
            encodeAudioTail();
            flushEncoder(audioPath_.encoder, output_, audio_.outIndex);
        }
    }
    // Where the next source begins; where this one's packets reached when
    // its container tells no duration.
    const int64_t duration = containerDurationMs(input_);
    offset_ += duration > 0 ? duration : curPts_;
    input_.close();
    videoFilter_.close();
    lastPicture_ = LastPicture{};
    if (audioPath_.encoder.isOpened()) {
        audioPath_.encoder.resetForNext();
    }
    if (stopped) {
        endStopped(kMergeEndText);
        return;
    }
    if (last) {
        endFinished(kMergeEndText);
        return;
    }
    if (loadNext() != 0) {
        // The sources after it would be missing from the output.
        endFailed(kErrFileOpen);
        return;
    }
    lifecycle.post([this] { proc(); });
}

void AVTranscoder2::Content::updateProgress()
{
    if (!progressThrottle_.due()) {
        return;
    }
    // A whole number of the current source, without a cap.
    const int64_t durationMs = containerDurationMs(input_);
    cbProgress(static_cast<float>(curPts_ * 100 / (durationMs != 0 ? durationMs : 1)));
}

// ---------------------------------------------------------------- stream copy

void AVTranscoder2::Content::startFast()
{
    curPts_ = 0;
    format_.clear();
    firstDts_.clear();
    sourceCount_ = 1;
    // The settings' stream choice does not limit a copy.
    CopiedStreams streams;
    if (const std::optional<EngineError> error = openCopySource(config_, true, true, input_, streams)) {
        endFailed(*error);
        return;
    }
    if (streams.videoIn >= 0) {
        video_ = StreamRecord{true, streams.videoIn, streams.videoOut, AVRational{0, 1}};
    }
    if (streams.audioIn >= 0) {
        audio_ = StreamRecord{true, streams.audioIn, streams.audioOut, AVRational{0, 1}};
    }
    output_ = openCopyOutput(input_, streams, config_.destination, format_);
    if (!output_.isOpened()) {
        reportTranscoderError("the output could not be opened: " + config_.destination);
        endFailed(kErrFileOpen);
        return;
    }
    runSteps(kCopyEndText);
}

// ---------------------------------------------------------------- the end of a job

// One packet the muxer refuses fails the job: a file with a hole in a track
// is no result.
bool AVTranscoder2::Content::outputFailed() const
{
    return output_.getWriteErrorCount() != 0;
}

void AVTranscoder2::Content::closeMedia()
{
    output_.close();
    input_.close();
    videoFilter_.close();
    lastPicture_ = LastPicture{};
    videoDecoder_.close();
    videoEncoder_.close();
    audioDecoder_.close();
    audioPath_.encoder.close();
    audioPath_.converter.close();
    sourceConverter_.close();
    firstDts_.clear();
    sources_.clear();
    format_.clear();
}

void AVTranscoder2::Content::endFinished(const char* endText)
{
    closeMedia();
    if (outputFailed()) {
        // The trailer, or packets it flushed, were refused.
        endFailed(kErrFileOpen);
        return;
    }
    lifecycle.endJob([this, endText] {
        cbProgress(100.0f);
        cbNotify(1);
        cbState(kEngineStopped);
        logText(LogLevel::Debug, "avtranscoder2", endText);
    });
}

void AVTranscoder2::Content::endStopped(const char* endText)
{
    // A stopped job's part never takes the output's name.
    output_.discard();
    closeMedia();
    lifecycle.endJob([this, endText] {
        cbNotify(0);
        cbState(kEngineStopped);
        logText(LogLevel::Debug, "avtranscoder2", endText);
    });
}

void AVTranscoder2::Content::endFailed(int32_t errorNo)
{
    // A stop ends the open or probe of a slow source as a failure: the job
    // ends as stopped.
    if (lifecycle.stopRequested()) {
        endStopped(config_.mode == 1 ? kCopyEndText : kMergeEndText);
        return;
    }
    // A failed job's output is no result, however well its part was written.
    output_.discard();
    closeMedia();
    lifecycle.endJob([this, errorNo] {
        cbError(errorNo);
        cbState(kEngineStopped);
    });
}

// ---------------------------------------------------------------- handle

AVTranscoder2::AVTranscoder2() : content_(std::make_unique<Content>()) {}

AVTranscoder2::~AVTranscoder2() = default;

AVTranscoder2::AVTranscoder2(AVTranscoder2&& other) noexcept = default;

AVTranscoder2& AVTranscoder2::operator=(AVTranscoder2&& other) noexcept = default;

void AVTranscoder2::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                                ProgressCallback progress, SingleProgressCallback singleProgress, void* userData)
{
    content_->callbacks_.set(Content::Callbacks{state, notify, error, progress, singleProgress, userData});
}

SettingsFault AVTranscoder2::start(Config config, VideoMediaInfo video, AudioMediaInfo audio)
{
    return content_->start(std::move(config), video, audio);
}

int AVTranscoder2::stop()
{
    content_->lifecycle.requestStop(false);
    return 0;
}

int AVTranscoder2::pause(bool pause)
{
    Content* content = content_.get();
    content->lifecycle.requestPause(pause, [content](int32_t state) { content->cbState(state); });
    return 0;
}

}  // namespace multimedia
