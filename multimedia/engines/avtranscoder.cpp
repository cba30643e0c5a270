#include "multimedia/engines/avtranscoder.h"

#include "multimedia/base/callbackslot.h"
#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/streaminfo.h"
#include "multimedia/base/sysprobe.h"
#include "multimedia/codec/codectable.h"
#include "multimedia/codec/mediaparametertable.h"
#include "multimedia/codec/videodecoder.h"
#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/engines/enginelifecycle.h"
#include "multimedia/engines/enginereports.h"
#include "multimedia/engines/transcodesteps.h"
#include "multimedia/io/sourcedataend.h"
#include "multimedia/io/sourcefilewatch.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace multimedia {

namespace {

// How much sound the shortfall of its rate is measured over.
constexpr int64_t kSoundShareWindowMs = 500;

void reportRefusal(const std::string& message)
{
    printError("[avtranscoder]" + message);
}

// The channel count and rate an ".mxf" source's audio keeps.
void takeMxfSourceAudio(const std::string& source, AudioMediaInfo& audio)
{
    FileInput input(source, {});
    const int64_t best = input.getBestAudioStream();
    if (best < 0) {
        return;
    }
    const AVCodecParameters* parameters = input.getStream(static_cast<size_t>(best))->codecpar;
    const int channels = parameters->ch_layout.nb_channels;
    audio.channels = channels > 0 ? channels : 1;
    audio.sampleRate = parameters->sample_rate;
}

}  // namespace

// Locking: `callbacks_` locks itself. Every other member belongs
// to the job: `start` writes them on the caller's thread once it has claimed
// the engine and before it posts the first step; from then on only the steps
// on the Worker touch them, one at a time.
struct AVTranscoder::Content {
    struct VideoChannel {
        bool present = false;
        int32_t inStream = -1;
        int32_t outStream = -1;
        VideoDecoder decoder;
        Encoder encoder;
        VideoFilter filter;
        bool filterFailed = false;
        LastPicture lastPicture;  // the last one sent into the filter
        AVRational timeBase{0, 1};  // the encoder's
        int32_t rotation = 0;       // degrees
    };

    struct AudioChannel {
        bool present = false;
        int32_t inStream = -1;
        int32_t outStream = -1;
        Decoder decoder;
        AudioEncodePath path;
    };

    struct Callbacks {
        StateCallback state = nullptr;
        CommonStateCallback commonState = nullptr;
        NotifyCallback notify = nullptr;
        ErrorCallback error = nullptr;
        ProgressCallback progress = nullptr;
        int32_t userData = -1;

        // What both setters replace.
        void setReports(NotifyCallback notifyTo, ErrorCallback errorTo, ProgressCallback progressTo, int32_t data)
        {
            notify = notifyTo;
            error = errorTo;
            progress = progressTo;
            userData = data;
        }
    };

    // At a constant bit rate the size asked for is the video's and the
    // sound's rates together, but AAC spends a fraction of its rate on
    // silence: the video is given what the sound has left unspent, spread
    // over the time still to come.
    struct SoundShare {
        bool active = false;
        int64_t lengthMs = 0;
        int64_t videoRate = 0;   // bit/s, as set up
        int64_t audioRate = 0;   // bit/s
        int64_t rate = 0;        // bit/s the video encoder has now
        int64_t pictureMs = -1;  // of the output, the last picture encoded
        double lentBits = 0;     // given to the video beyond its own rate
        int64_t shortRate = 0;   // bit/s the sound fell short by lately
        int64_t sampleMs = 0;    // where that was last measured
        double sampleBits = 0;
        bool engaged = false;    // the sound fell short once
    };

    ~Content() { lifecycle.shutdown(); }

    // --- caller's thread ---
    SettingsFault start(Config config, VideoMediaInfo video, AudioMediaInfo audio);
    SettingsFault paramsCheck();
    SettingsFault checkVideo(const std::string& suffix);
    SettingsFault checkAudio(const std::string& suffix);

    // --- reports (the Worker) ---
    void cbState(int32_t state, int32_t subState);
    void cbError(int32_t errorNo);
    void reportProgress();

    // --- re-encoding (the Worker) ---
    void startJob();
    int openVideoChannel(std::vector<AVCodecContext*>& streams);
    int openAudioChannel(std::vector<AVCodecContext*>& streams);
    bool seekClip();
    bool stepMayRun();
    void runSteps();
    // One packet of the source, copied (mode 1) or decoded.
    void proc();
    SourcePacket readPacket();
    void decodePacket(SourcePacket next);
    void handleVideoFrame(FramePtr frame);
    bool lazyInitFilter(const AVFrame& frame);
    void handleAudioFrame(FramePtr frame);
    void startSoundShare();
    // Gives the video encoder the sound's unspent bits before the picture
    // of this output time.
    void shareSound(int64_t pictureMs);
    // Whether a picture or sound at this time of the output is past its
    // length.
    bool pastLength(std::optional<int64_t> outputMs) const;
    // A picture or sound went to its encoder at this time of the output.
    void wroteUntil(std::optional<int64_t> outputMs);
    // The pictures and sound the decoders, filter and encoders still hold.
    void flushReencode();
    void finishReencode();
    // The source lost bytes while it was read, or its data stops before the
    // part the job reads: what was read stays, the job fails. True when it
    // did.
    bool endIfSourceCutShort();

    // --- stream copy (the Worker) ---
    void startFast();

    // --- the end of a job (the Worker) ---
    bool outputFailed() const;
    void closeMedia();
    void endReported(bool finished);
    void endFinished();
    void endStopped();
    void endFailed(int32_t errorNo);

    Config config_;
    VideoMediaInfo video_config_;
    AudioMediaInfo audio_config_;
    FileInput input_;
    FileOutput output_;
    VideoChannel video_;
    AudioChannel audio_;
    std::string format_;
    int64_t cur_pts_ = 0;        // ms
    int64_t clipStartMs_ = 0;    // decoded media before it is not written
    std::optional<int64_t> lengthLimitMs_;  // of the output (outputLengthLimitMs)
    int64_t outputMs_ = 0;       // the latest time written, from which progress is told
    SourceFileWatch sourceWatch_;
    ClipStreamEnds clipEnds_;    // of the opened source
    std::map<int32_t, int64_t> offsets_;  // stream copy: output stream -> its first decoding time
    ProgressThrottle progressThrottle_;
    SoundShare soundShare_;

    CallbackSlot<Callbacks> callbacks_;

    // Last member: its destructor runs first, after the explicit shutdown.
    EngineLifecycle lifecycle;
};

// ---------------------------------------------------------------- start

SettingsFault AVTranscoder::Content::start(Config config, VideoMediaInfo video, AudioMediaInfo audio)
{
    if (!lifecycle.tryClaim()) {
        return SettingsFault::None;
    }
    video_.present = false;
    video_.rotation = 0;
    video_.filterFailed = false;
    audio_.present = false;
    cur_pts_ = 0;
    clipStartMs_ = 0;
    lengthLimitMs_.reset();
    outputMs_ = 0;
    format_.clear();
    offsets_.clear();
    config_ = std::move(config);
    video_config_ = video;
    audio_config_ = audio;
    const SettingsFault fault = paramsCheck();
    if (fault != SettingsFault::None) {
        lifecycle.release();
        return fault;
    }
    progressThrottle_.restart();
    if (config_.mode == 1) {
        lifecycle.post([this] { startFast(); });
    } else {
        lifecycle.post([this] { startJob(); });
    }
    return SettingsFault::None;
}

SettingsFault AVTranscoder::Content::paramsCheck()
{
    const std::string& source = config_.source;
    const std::string& destination = config_.destination;
    // The writer removes the destination first, which would destroy a
    // source that is the same file under another name.
    if (source.size() < 5 || destination.size() < 5 || source == destination || isSameFile(source, destination)) {
        reportRefusal("config_ err -1");
        return SettingsFault::BadSourceOrDestination;
    }
    // There is no hardware encoder here; mode 2 runs the software one.
    if (config_.mode < 0 || config_.mode > 2) {
        reportRefusal("config_ error -2");
        return SettingsFault::BadMode;
    }
    const std::string suffix = getFileSuffix(destination);
    if (getFileSuffix(source) == "mxf" && config_.mode == 1 && suffix != "mxf") {
        config_.mode = 0;
    }
    if (!config_.hasVideo && !config_.hasAudio) {
        reportRefusal("config_ error -3");
        return SettingsFault::NothingToConvert;
    }
    if (config_.clip && (config_.startTime < 0 || config_.endTime < 0)) {
        reportRefusal("config_ error -4");
        return SettingsFault::BadClipTimes;
    }
    if (config_.hasVideo) {
        const SettingsFault fault = checkVideo(suffix);
        if (fault != SettingsFault::None) {
            return fault;
        }
    }
    if (config_.hasAudio) {
        return checkAudio(suffix);
    }
    return SettingsFault::None;
}

SettingsFault AVTranscoder::Content::checkVideo(const std::string& suffix)
{
    if (video_config_.codecId == AV_CODEC_ID_HEVC) {
        config_.bitrateMode = 2;
    }
    const MediaParameterTable& table = MediaParameterTable::getInstance();
    if (!table.isVideoSupport(suffix, &video_config_)) {
        VideoMediaInfo nearest;
        if (table.getNearestVideo(suffix, &video_config_, &nearest) != 0) {
            return SettingsFault::NoVideoForContainer;
        }
        video_config_ = nearest;
    }
    if (video_config_.width < 1 || video_config_.height < 1 || video_config_.bitRate < 1 ||
        !(video_config_.frameRate > 0.0f)) {
        reportRefusal("video_config_ error -5");
        return SettingsFault::BadVideoSettings;
    }
    // The encoder's time base is the inverse of this fraction.
    if (video_config_.frameRateFraction.num <= 0 || video_config_.frameRateFraction.den <= 0) {
        video_config_.frameRateFraction = av_d2q(video_config_.frameRate, 120);
    }
    if (CodecTable::getInstance().findId1(video_config_.codecId) == 0) {
        logFormat(LogLevel::Debug, "avtranscoder", "%d\n", static_cast<int>(video_config_.codecId));
        reportRefusal("video_config_ codec_type error -6");
        return SettingsFault::UnknownVideoCodec;
    }
    return SettingsFault::None;
}

SettingsFault AVTranscoder::Content::checkAudio(const std::string& suffix)
{
    if (settleAudioSettings(suffix, audio_config_) != 0) {
        return SettingsFault::NoAudioForContainer;
    }
    if (audio_config_.channels < 1 || audio_config_.sampleRate < 1 || audio_config_.bitRate < 1) {
        reportRefusal("audio_config_ error -7");
        return SettingsFault::BadAudioSettings;
    }
    if (CodecTable::getInstance().findId1(audio_config_.codecId) == 0) {
        reportRefusal("audio_config_ error -8");
        return SettingsFault::UnknownAudioCodec;
    }
    if (audio_config_.codecId == AV_CODEC_ID_VORBIS && audio_config_.bitRate > 450000) {
        audio_config_.bitRate = 400000;
    }
    if (getFileSuffix(config_.source) == "mxf") {
        takeMxfSourceAudio(config_.source, audio_config_);
    }
    return SettingsFault::None;
}

// ---------------------------------------------------------------- reports

void AVTranscoder::Content::cbState(int32_t state, int32_t subState)
{
    const Callbacks cb = callbacks_.get();
    reportEngineState(kAVTranscoderLines, cb.state, state, subState, cb.userData);
    callIfSet(cb.commonState, state, subState, cb.userData);
}

void AVTranscoder::Content::cbError(int32_t errorNo)
{
    const Callbacks cb = callbacks_.get();
    reportEngineError(kAVTranscoderLines, cb.error, errorNo, cb.userData);
}

void AVTranscoder::Content::reportProgress()
{
    if (!progressThrottle_.due()) {
        return;
    }
    const float percent = capProgress(percentOf(clipStartMs_ + outputMs_, containerDurationMs(input_)));
    const Callbacks cb = callbacks_.get();
    callIfSet(cb.progress, percent, cb.userData);
}

// ---------------------------------------------------------------- re-encoding

void AVTranscoder::Content::startJob()
{
    logFormat(LogLevel::Debug, "avtranscoder", "transcode ... 32bit:%d\n", isSys32Bit() ? 1 : 0);
    sourceWatch_ = SourceFileWatch(config_.source);
    input_ = FileInput(config_.source, {});
    clipEnds_ = {};
    if (!input_.isOpened()) {
        endFailed(kErrFileOpen);
        return;
    }
    std::vector<AVCodecContext*> streams;
    if (openVideoChannel(streams) != 0) {
        endFailed(kErrFileOpen);
        return;
    }
    const int audio = openAudioChannel(streams);
    if (audio != 0) {
        endFailed(audio);
        return;
    }
    const bool mxf = getFileSuffix(config_.destination) == "mxf";
    if (streams.empty() || (mxf && !video_.present)) {
        endFailed(kErrFileOpen);
        return;
    }
    if (!seekClip()) {
        endFailed(kErrStartTime);
        return;
    }
    initFormatConfigure(config_.destination, format_);
    output_ = FileOutput(config_.destination, streams, [](AVStream*) { return true; }, format_);
    startSoundShare();
    runSteps();
}

void AVTranscoder::Content::startSoundShare()
{
    soundShare_ = SoundShare();
    std::optional<int64_t> length = lengthLimitMs_;
    if (config_.clip) {
        length = config_.endTime - config_.startTime;
    }
    AVCodecContext* video = video_.encoder.isOpened() ? video_.encoder.getRawContext() : nullptr;
    if (config_.bitrateMode != 2 || !video_.present || !audio_.present || !length || *length <= 0 ||
        video == nullptr || video->bit_rate <= 0 || video->rc_max_rate <= 0) {
        return;
    }
    soundShare_.active = true;
    soundShare_.lengthMs = *length;
    soundShare_.videoRate = video->bit_rate;
    soundShare_.rate = video->bit_rate;
    soundShare_.audioRate = audio_config_.bitRate;
}

void AVTranscoder::Content::shareSound(int64_t pictureMs)
{
    SoundShare& share = soundShare_;
    if (!share.active) {
        return;
    }
    if (share.pictureMs >= 0 && pictureMs > share.pictureMs) {
        share.lentBits += static_cast<double>(share.rate - share.videoRate) * (pictureMs - share.pictureMs) / 1000.0;
    }
    share.pictureMs = std::max(share.pictureMs, pictureMs);
    const auto stream = static_cast<size_t>(audio_.outStream);
    const double spentBits = 8.0 * static_cast<double>(output_.getBytesWritten(stream));
    const int64_t soundMs = output_.getMsWritten(stream);
    // What the sound fell short of lately, it will likely fall short of next.
    if (soundMs - share.sampleMs >= kSoundShareWindowMs) {
        const double lately = (spentBits - share.sampleBits) * 1000.0 / static_cast<double>(soundMs - share.sampleMs);
        share.shortRate = std::max<int64_t>(0, share.audioRate - static_cast<int64_t>(lately));
        share.sampleMs = soundMs;
        share.sampleBits = spentBits;
    }
    // The pictures written so far had their planned rate: the base, what was
    // lent (less the part for pictures the encoder still holds).
    const auto pictures = static_cast<size_t>(video_.outStream);
    const int64_t picturesMs = output_.getMsWritten(pictures);
    const double plannedPictureBits = static_cast<double>(share.videoRate) * picturesMs / 1000.0 + share.lentBits -
                                      static_cast<double>(share.rate - share.videoRate) *
                                          std::max<int64_t>(pictureMs - picturesMs, 0) / 1000.0;
    const double pictureBits = 8.0 * static_cast<double>(output_.getBytesWritten(pictures));
    const double soundUnspent = static_cast<double>(share.audioRate) * soundMs / 1000.0 - spentBits;
    // Where the sound spends its rate, the video encoder keeps its own pace.
    share.engaged = share.engaged || soundUnspent > static_cast<double>(share.audioRate) * kSoundShareWindowMs / 1000.0;
    if (!share.engaged) {
        return;
    }
    const double unspent = soundUnspent + plannedPictureBits - pictureBits - share.lentBits;
    // Paid back over half the rest of the job, at least a second: near the
    // end too few pictures are left to carry it.
    const double remainingSeconds = std::max<int64_t>((share.lengthMs - pictureMs) / 2, 1000) / 1000.0;
    const int64_t extra = std::clamp<int64_t>(share.shortRate + static_cast<int64_t>(unspent / remainingSeconds), 0,
                                              2 * share.audioRate);
    const int64_t rate = share.videoRate + extra;
    // x264 takes a new rate between pictures; small changes are not worth it.
    if (std::llabs(rate - share.rate) * 50 < share.videoRate) {
        return;
    }
    AVCodecContext* video = video_.encoder.getRawContext();
    video->bit_rate = rate;
    video->rc_max_rate = rate;
    video->rc_min_rate = rate;
    video->rc_buffer_size = static_cast<int>(std::min<int64_t>(rate, INT_MAX));
    share.rate = rate;
}

// The end of a set-up: the first step is queued unless the output did not
// open or a stop came first.
void AVTranscoder::Content::runSteps()
{
    if (!output_.isOpened()) {
        reportRefusal("the output could not be opened: " + config_.destination);
        endFailed(kErrFileOpen);
        return;
    }
    if (!lifecycle.beginRunning()) {
        endStopped();
        return;
    }
    lifecycle.post([this] { proc(); });
    cbState(kEngineRunning, kSubStateNone);
}

// 0 with or without a video channel; -1 when its decoder or encoder does
// not open.
int AVTranscoder::Content::openVideoChannel(std::vector<AVCodecContext*>& streams)
{
    const int64_t best = input_.getBestVideoStream();
    if (best < 0 || !config_.hasVideo || isAudioFile(config_.source)) {
        return 0;
    }
    AVStream* stream = input_.getStream(static_cast<size_t>(best));
    video_.decoder = VideoDecoder(stream, decoderThreadCount(), {}, false);
    if (!video_.decoder.isOpened()) {
        return -1;
    }
    video_.present = true;
    video_.inStream = static_cast<int32_t>(best);
    video_.outStream = 0;

    const VideoEncoderConfig encoderConfig(kAVTranscoderEncoderPolicy);
    VideoEncoderSettings settings =
        videoEncoderSettings(encoderConfig, config_.destination, video_config_,
                             av_inv_q(video_config_.frameRateFraction), config_.bitrateMode, config_.compressProfile);
    settings.lengthMs = config_.clip ? config_.endTime - config_.startTime : containerDurationMs(input_);
    video_config_ = settings.video;
    video_.timeBase = settings.timeBase;
    video_.rotation = getStreamRotation(stream);

    const bool mxf = getFileSuffix(config_.destination) == "mxf";
    VideoInfo info = encoderVideoInfo(video_.decoder.getRawContext(), video_config_, mxf);
    info.timeBase = video_.timeBase;
    if (!mxf && (info.codecId == AV_CODEC_ID_H264 || info.codecId == AV_CODEC_ID_HEVC)) {
        info.pixelFormat = AV_PIX_FMT_YUV420P;
    }
    if (info.codecId == AV_CODEC_ID_HEVC && config_.compressProfile > 1) {
        info.pixelFormat = AV_PIX_FMT_YUV420P10LE;
    }
    const bool hardware = config_.mode == 2 && !mxf;
    video_.encoder = openVideoEncoder(encoderConfig, settings, info, {}, hardware);
    if (!video_.encoder.isOpened()) {
        return -1;
    }
    streams.push_back(video_.encoder.getRawContext());
    return 0;
}

// 0 with or without an audio channel, else the error number.
int AVTranscoder::Content::openAudioChannel(std::vector<AVCodecContext*>& streams)
{
    const int64_t best = input_.getBestAudioStream();
    if (best < 0 || !config_.hasAudio) {
        return 0;
    }
    audio_.decoder = Decoder(input_.getStream(static_cast<size_t>(best)), {}, {});
    if (!audio_.decoder.isOpened()) {
        return kErrFileOpen;
    }
    audio_.present = true;
    audio_.inStream = static_cast<int32_t>(best);
    audio_.outStream = video_.present ? 1 : 0;

    const AudioInfo wanted = wantedAudio(audio_.decoder.getRawContext(), audio_config_);
    if (!openAudioEncodePath(wanted, {{"b", std::to_string(audio_config_.bitRate)}}, audio_.path)) {
        return kErrAudioEncodeOpen;
    }
    streams.push_back(audio_.path.encoder.getRawContext());
    return 0;
}

bool AVTranscoder::Content::seekClip()
{
    clipStartMs_ = 0;
    const int32_t stream = video_.present ? video_.inStream : audio_.inStream;
    if (!seekClipStart(input_, stream, config_.clip, config_.startTime)) {
        return false;
    }
    clipStartMs_ = config_.clip && config_.startTime > 0 ? config_.startTime : 0;
    lengthLimitMs_ = outputLengthLimitMs(config_.source, config_.clip, config_.startTime, config_.endTime);
    return true;
}

bool AVTranscoder::Content::stepMayRun()
{
    return lifecycle.stepMayRun([this] { endStopped(); }, [this] { proc(); });
}

void AVTranscoder::Content::proc()
{
    if (!stepMayRun()) {
        return;
    }
    const bool copying = config_.mode == 1;
    // A read error ends the input as its end does.
    SourcePacket next = readPacket();
    if (next.kind == SourcePacket::Kind::End) {
        if (endIfSourceCutShort()) {
            return;
        }
        if (copying) {
            endFinished();
        } else {
            finishReencode();
        }
        return;
    }
    if (next.kind != SourcePacket::Kind::Other) {
        if (copying) {
            const AVStream* stream = input_.getStream(static_cast<size_t>(next.packet->stream_index));
            const int64_t time = next.packet->pts != AV_NOPTS_VALUE ? next.packet->pts : next.packet->dts;
            std::optional<int64_t> ms = stream ? timeToMs(time, stream->time_base) : std::nullopt;
            if (ms) {
                *ms -= input_.getStartMs() + clipStartMs_;
            }
            if (!pastLength(ms)) {
                writeCopiedPacket(output_, std::move(next), video_.outStream, audio_.outStream, offsets_);
                wroteUntil(ms);
            }
        } else {
            decodePacket(std::move(next));
        }
        if (video_.filterFailed || outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
        reportProgress();
    }
    lifecycle.post([this] { proc(); });
}

void AVTranscoder::Content::decodePacket(SourcePacket next)
{
    if (next.kind == SourcePacket::Kind::Video) {
        for (FramePtr& frame : video_.decoder.decode(std::move(next.packet))) {
            handleVideoFrame(std::move(frame));
        }
    } else {
        for (FramePtr& frame : audio_.decoder.decode(std::move(next.packet))) {
            handleAudioFrame(std::move(frame));
        }
    }
}

SourcePacket AVTranscoder::Content::readPacket()
{
    return readSourcePacket(input_, video_.present ? video_.inStream : -1, audio_.present ? audio_.inStream : -1,
                            config_.clip, config_.endTime, cur_pts_, clipEnds_);
}

// The seek lands on the key frame before the clip; the pictures before the
// clip's start are decoded but not written, and the rest count from it, so
// that they start with the audio.
void AVTranscoder::Content::handleVideoFrame(FramePtr frame)
{
    if (frame->pts == AV_NOPTS_VALUE) {
        frame->pts = frame->best_effort_timestamp;
    }
    if (frame->pkt_dts != AV_NOPTS_VALUE && (frame->pts == AV_NOPTS_VALUE || frame->pkt_dts > frame->pts)) {
        frame->pts = frame->pkt_dts;
    }
    if (frame->pts == AV_NOPTS_VALUE) {
        // A raw stream stamps nothing: one frame (a tick of the decoder's
        // time base, its frame rate) after the one before.
        frame->pts = video_.lastPicture.pts == AV_NOPTS_VALUE ? 0 : video_.lastPicture.pts + 1;
    } else {
        // The sound is stamped from 0 by its sample count: the pictures
        // count from the same start, also where the file's clock starts late.
        const int64_t shift = sourceShift(input_, clipStartMs_, video_.decoder.getTimeBase());
        if (clipStartMs_ > 0 && frame->pts < shift) {
            return;
        }
        frame->pts -= shift;
    }
    if (pastLength(timeToMs(frame->pts, video_.decoder.getTimeBase()))) {
        return;
    }
    if (!lazyInitFilter(*frame)) {
        return;
    }
    video_.lastPicture = lastPictureOf(*frame);
    if (std::optional<int64_t> ms = timeToMs(frame->pts, video_.decoder.getTimeBase())) {
        shareSound(*ms);
    }
    encodeVideoFrame(video_.filter, std::move(frame), video_.encoder, video_.timeBase, 0, output_,
                     video_.outStream, lifecycle, [this](int64_t pts) { wroteUntil(timeToMs(pts, video_.timeBase)); });
}

bool AVTranscoder::Content::lazyInitFilter(const AVFrame& frame)
{
    if (video_.filter.isValid()) {
        return true;
    }
    if (video_.filterFailed) {
        return false;
    }
    const float frameRate = static_cast<float>(video_config_.frameRateFraction.num) /
                            static_cast<float>(video_config_.frameRateFraction.den);
    OutputVideoChainRequest request =
        outputVideoChainRequest(getCodecVideoInfo(video_.decoder.getRawContext()), frame, video_config_.width,
                                video_config_.height, frameRate, config_.destination, video_.encoder);
    request.rotate = video_.rotation;
    video_.filter = makeTranscodeVideoFilter(request, video_.decoder.getTimeBase());
    video_.filterFailed = !video_.filter.isValid();
    return !video_.filterFailed;
}

void AVTranscoder::Content::handleAudioFrame(FramePtr frame)
{
    std::optional<int64_t> ms = timeToMs(frame->pts, audio_.decoder.getTimeBase());
    if (ms) {
        *ms -= input_.getStartMs() + clipStartMs_;
    }
    if ((clipStartMs_ > 0 && ms && *ms < 0) || pastLength(ms)) {
        return;
    }
    encodeAudioFrame(audio_.path, std::move(frame), std::nullopt, output_, audio_.outStream);
    wroteUntil(ms);
}

bool AVTranscoder::Content::pastLength(std::optional<int64_t> outputMs) const
{
    return pastOutputLength(lengthLimitMs_, outputMs);
}

void AVTranscoder::Content::wroteUntil(std::optional<int64_t> outputMs)
{
    if (outputMs) {
        outputMs_ = std::max(outputMs_, *outputMs);
        reportProgress();
    }
}

void AVTranscoder::Content::flushReencode()
{
    if (video_.present) {
        for (FramePtr& frame : video_.decoder.reset()) {
            handleVideoFrame(std::move(frame));
        }
        finishVideoFilter(video_.filter, video_.lastPicture, video_.encoder, video_.timeBase, 0, output_,
                          video_.outStream, lifecycle,
                          [this](int64_t pts) { wroteUntil(timeToMs(pts, video_.timeBase)); });
        flushEncoder(video_.encoder, output_, video_.outStream);
    }
    if (audio_.present) {
        for (FramePtr& frame : audio_.decoder.decodeEnd()) {
            handleAudioFrame(std::move(frame));
        }
        encodeAudioTail(audio_.path, std::nullopt, output_, audio_.outStream);
        flushEncoder(audio_.path.encoder, output_, audio_.outStream);
    }
}

void AVTranscoder::Content::finishReencode()
{
    flushReencode();
    if (lifecycle.stopRequested()) {
        endStopped();
        return;
    }
    if (video_.filterFailed) {
        endFailed(kErrFileOpen);
        return;
    }
    endFinished();
}

bool AVTranscoder::Content::endIfSourceCutShort()
{
    // A clip's data is whole once it reaches the clip's end.
    const std::optional<int64_t> needed =
        config_.clip ? std::optional<int64_t>(config_.endTime) : std::nullopt;
    const std::optional<int64_t> dataEnd = shortDataEndMs(input_, needed);
    if (sourceWatch_.shrank()) {
        reportRefusal("the source lost data while it was read: " + config_.source);
    } else if (dataEnd) {
        reportRefusal(shortDataEndText(config_.source, *dataEnd));
    } else {
        return false;
    }
    if (config_.mode != 1) {
        flushReencode();
    }
    endFailed(kErrLoadNext);
    return true;
}

// ---------------------------------------------------------------- stream copy

void AVTranscoder::Content::startFast()
{
    sourceWatch_ = SourceFileWatch(config_.source);
    clipStartMs_ = config_.clip && config_.startTime > 0 ? config_.startTime : 0;
    lengthLimitMs_ = outputLengthLimitMs(config_.source, config_.clip, config_.startTime, config_.endTime);
    // Unlike the re-encode path, the source's name is not consulted: a
    // picture stream of an audio file is copied too.
    CopiedStreams streams;
    if (const std::optional<EngineError> error =
            openCopySource(config_, config_.hasVideo, config_.hasAudio, input_, streams)) {
        endFailed(*error);
        return;
    }
    video_.present = streams.videoIn >= 0;
    video_.inStream = streams.videoIn;
    video_.outStream = streams.videoOut;
    audio_.present = streams.audioIn >= 0;
    audio_.inStream = streams.audioIn;
    audio_.outStream = streams.audioOut;
    output_ = openCopyOutput(input_, streams, config_.destination, format_);
    runSteps();
}

// ---------------------------------------------------------------- end of a job

// A packet the muxer refuses fails the job: a file with a hole in a track
// (or an empty one) is no result.
bool AVTranscoder::Content::outputFailed() const
{
    return output_.getWriteErrorCount() != 0;
}

void AVTranscoder::Content::closeMedia()
{
    output_.close();
    input_.close();
    video_.decoder.close();
    video_.encoder.close();
    video_.filter.close();
    video_.lastPicture = LastPicture{};
    audio_.decoder.close();
    audio_.path.encoder.close();
    audio_.path.converter.close();
    offsets_.clear();
}

// A finished job reports 100 % first; both end with notify and state 0.
void AVTranscoder::Content::endReported(bool finished)
{
    const char* endText = config_.mode == 1 ? "transcode fast end...\n" : "transcode end...\n";
    lifecycle.endJob([this, endText, finished] {
        const Callbacks cb = callbacks_.get();
        if (finished) {
            callIfSet(cb.progress, 100.0f, cb.userData);
        }
        callIfSet(cb.notify, finished ? 1 : 0, cb.userData);
        cbState(kEngineStopped, finished ? kSubStateFinished : kSubStateStopped);
        logText(LogLevel::Debug, "avtranscoder", endText);
    });
}

void AVTranscoder::Content::endFinished()
{
    closeMedia();
    // The trailer may flush packets the muxer then refuses.
    if (outputFailed()) {
        endFailed(kErrFileOpen);
        return;
    }
    endReported(true);
}

void AVTranscoder::Content::endStopped()
{
    // A stopped job's part never takes the output's name.
    output_.discard();
    closeMedia();
    endReported(false);
}

void AVTranscoder::Content::endFailed(int32_t errorNo)
{
    // A stop ends the open or probe of a slow source as a failure: the job
    // ends as stopped.
    if (lifecycle.stopRequested()) {
        endStopped();
        return;
    }
    // A failed job's output is no result, however well its part was written.
    output_.discard();
    closeMedia();
    lifecycle.endJob([this, errorNo] { cbError(errorNo); });
}

// ---------------------------------------------------------------- handle

AVTranscoder::AVTranscoder() : content_(std::make_unique<Content>()) {}

AVTranscoder::~AVTranscoder() = default;

AVTranscoder::AVTranscoder(AVTranscoder&& other) noexcept = default;

AVTranscoder& AVTranscoder::operator=(AVTranscoder&& other) noexcept = default;

SettingsFault AVTranscoder::start(Config config, VideoMediaInfo video, AudioMediaInfo audio)
{
    return content_->start(std::move(config), video, audio);
}

int AVTranscoder::stop()
{
    content_->lifecycle.requestStop(false);
    return 0;
}

void AVTranscoder::stopAndWait()
{
    content_->lifecycle.requestStop(true);
}

int AVTranscoder::pause(bool pause)
{
    Content* content = content_.get();
    content->lifecycle.requestPause(pause, [content](int32_t state) { content->cbState(state, kSubStateNone); });
    return 0;
}

void AVTranscoder::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                               ProgressCallback progress, int userData)
{
    content_->callbacks_.update([&](Content::Callbacks& cb) {
        cb.state = state;
        cb.setReports(notify, error, progress, userData);
    });
}

void AVTranscoder::setCallback2(CommonStateCallback commonState, NotifyCallback notify, ErrorCallback error,
                                ProgressCallback progress, int userData)
{
    content_->callbacks_.update([&](Content::Callbacks& cb) {
        cb.commonState = commonState;
        cb.setReports(notify, error, progress, userData);
    });
}

}  // namespace multimedia
