#include "multimedia/engines/edittranscoder.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/videoencoderconfig.h"
#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/engines/editenginecore.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/filters/audiomixer.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/readers/blankframes.h"
#include "multimedia/videoedit/frameprocess.h"
#include "multimedia/videoedit/settingsjson.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <array>
#include <deque>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

// Extra audio files mixed under a source's own track: the mixer list has
// four entries, the first of which drives the mix.
constexpr size_t kMixerSlots = 4;
constexpr size_t kExtraTracks = kMixerSlots - 1;

// The entries of a mixer list: a list's elements, an object's values, any
// other value alone; none for null or a missing list.
std::vector<nlohmann::json> mixerEntries(const std::string& audioText)
{
    const nlohmann::json document = parseSettings(audioText);
    const nlohmann::json& mixers = settingMember(document, "mixers");
    std::vector<nlohmann::json> entries;
    if (mixers.is_array() || mixers.is_object()) {
        for (const nlohmann::json& entry : mixers) {
            entries.push_back(entry);
        }
    } else if (!mixers.is_null()) {
        entries.push_back(mixers);
    }
    return entries;
}

bool isOriginalTrack(const nlohmann::json& entry)
{
    return settingInt(entry, "original_track") == 1;
}

}  // namespace

// The job state beyond the shared core (see editenginecore.h for the
// locking): the extra audio files mixed under a source.
struct EditTranscoder::Content : EditEngineCore<FrameProcess, EditTranscoder> {
    // An extra audio file mixed under the current source's audio.
    struct ExtraTrack {
        bool active = false;
        FrameProcess reader;
        AudioTranscoder converter;
        std::deque<FramePtr> pending;  // converted, waiting to be mixed
    };

    Content() : EditEngineCore(kEditTranscoderTraits) {}
    ~Content() override { lifecycle.shutdown(); }

    // --- caller's thread ---
    int start(EditConfig config);
    SettingsFault paramsCheck();

    // --- reports (the Worker) ---
    void cbState(int32_t state, int32_t subState);
    void cbError(int32_t errorNo);
    void reportState(int32_t state) override;

    // --- the job (the Worker) ---
    int createVideoEncoder() override;
    void loadAudio(const SrcConfig& source) override;
    void loadExtraTrack(ExtraTrack& track, const nlohmann::json& entry, const SrcConfig& source);
    bool handleFrame(FramePtr frame, int32_t stream) override;
    bool lazyInitDstVideoFilter(const AVFrame& frame) override;
    void encodeAudio(FramePtr frame) override;
    FrameList getMixAudioFrame(FrameList frames);
    FramePtr nextExtraFrame(ExtraTrack& track);
    FrameList getNextFrames(ExtraTrack& track);
    void sourceEnded() override;

    // --- the end of a job (the Worker) ---
    void closeExtraTracks();
    void closeMedia();
    void endWithState(int32_t subState) override;
    void endFailed(int32_t errorNo) override;

    std::array<ExtraTrack, kExtraTracks> extras_;
    AudioMixer mixer_;
    bool mixing_ = false;  // an extra track is mixed into the current source
};

// ---------------------------------------------------------------- start

int EditTranscoder::Content::start(EditConfig config)
{
    if (!lifecycle.tryClaim()) {
        return 0;
    }
    beginJob(std::move(config));
    if (paramsCheck() != SettingsFault::None) {
        lifecycle.release();
        return -1;
    }
    lifecycle.post([this] { editStart(); });
    return 0;
}

SettingsFault EditTranscoder::Content::paramsCheck()
{
    if (config_.src_configs.empty()) {
        reportEngineError("src is 0");
        return SettingsFault::BadSourceOrDestination;
    }
    // The writer removes an existing destination first.
    for (const SrcConfig& source : config_.src_configs) {
        if (isSameFile(source.filename, config_.filename)) {
            reportEngineError("dst is one of the srcs: " + config_.filename);
            return SettingsFault::BadSourceOrDestination;
        }
        for (const nlohmann::json& entry : mixerEntries(source.audio)) {
            if (isSameFile(settingString(entry, "file_path").value_or(""), config_.filename)) {
                reportEngineError("dst is one of the audio files: " + config_.filename);
                return SettingsFault::BadSourceOrDestination;
            }
        }
    }
    for (size_t i = 0; i < config_.src_configs.size(); ++i) {
        SrcConfig& s = config_.src_configs[i];
        SettingsFault fault = checkEditExportSourceTexts(i, s.special_effect, s.audio, s.add_watermark, s.cut, s.subtitles);
        if (fault != SettingsFault::None) {
            return fault;
        }
    }
    config_.compress_profile = 1;
    return checkDestinationSettings(config_.filename, 1, 1, video_config_, audio_.audio_config_,
                                    kEditExportDestinationCheck);
}

// ---------------------------------------------------------------- reports

void EditTranscoder::Content::cbState(int32_t state, int32_t subState)
{
    Callbacks cb = callbacks();
    printStateLine(kEditTranscoderLines, state, subState, cb.userData);
    if (cb.state) {
        cb.state(state, subState, cb.userData);
    }
}

void EditTranscoder::Content::cbError(int32_t errorNo)
{
    Callbacks cb = callbacks();
    printErrorLine(kEditTranscoderLines, errorNo, cb.userData);
    if (cb.error) {
        std::string name = engineErrorName(errorNo);
        cb.error(errorNo, name.data(), cb.userData);
    }
}

void EditTranscoder::Content::reportState(int32_t state)
{
    cbState(state, kSubStateNone);
}

// ---------------------------------------------------------------- set-up

int EditTranscoder::Content::createVideoEncoder()
{
    video_.valid = true;
    // A rate given only as a float still yields a time base.
    AVRational frameRate = video_config_.frameRateFraction;
    if (frameRate.num <= 0 || frameRate.den <= 0) {
        frameRate = av_d2q(video_config_.frameRate, 120);
    }
    video_.time_base = av_inv_q(frameRate);

    VideoInfo info;
    info.codecId = video_config_.codecId;
    info.frameRate = av_d2q(video_config_.frameRate, 120);
    info.timeBase = AVRational{1, 25};
    // The output chain hands ".mxf" 4:2:2 pictures.
    info.pixelFormat = getFileSuffix(config_.filename) == "mxf" ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_YUV420P;
    info.width = video_config_.width;
    info.height = video_config_.height;
    return openVideoEncoder(info, VideoEncoderConfig(kEditTranscoderEncoderPolicy), encoderSettings(), false);
}

// The source's audio and the tracks mixed under it. The first mixer entry
// is the track the synchroniser reads (the source's own track, or an extra
// file standing in for it); the others are extra files read alongside.
void EditTranscoder::Content::loadAudio(const SrcConfig& source)
{
    mixing_ = false;
    closeExtraTracks();
    const std::vector<nlohmann::json> entries = mixerEntries(source.audio);
    const nlohmann::json first = entries.empty() ? nlohmann::json() : entries.front();
    const bool firstIsFile = !first.is_null() && !isOriginalTrack(first);
    const std::string path = firstIsFile ? settingString(first, "file_path").value_or("") : source.filename;

    audio_.process = FrameProcess(FrameProcess::kAudio, path);
    if (!audio_.process.isOpened()) {
        return;
    }
    reader_.add(&audio_.process, audio_.out_stream);
    audio_.inReader = true;
    if (entries.empty()) {
        audio_.process.setAudioEffect(source.audio);
        audio_.process.setCut(source.cut);
        audio_.process.setSpeed(source.speed);
        return;
    }
    // An extra file is not cut: it plays from its beginning for every source.
    if (!firstIsFile) {
        audio_.process.setCut(source.cut);
    }
    if (!first.is_null()) {
        audio_.process.setAudioEffect(first.dump());
    }
    audio_.process.setSpeed(source.speed);

    unsigned int inputs = 1;
    for (size_t slot = 1; slot < kMixerSlots && slot < entries.size(); ++slot) {
        ExtraTrack& track = extras_[slot - 1];
        loadExtraTrack(track, entries[slot], source);
        inputs += track.active ? 1 : 0;
    }
    if (inputs > 1) {
        mixer_ = AudioMixer(audio_.encoder_info_, inputs);
        mixing_ = true;
    }
}

// Only an entry naming a readable file adds a track: the source's own track
// is read once, by the synchroniser.
void EditTranscoder::Content::loadExtraTrack(ExtraTrack& track, const nlohmann::json& entry, const SrcConfig& source)
{
    if (entry.is_null() || isOriginalTrack(entry)) {
        return;
    }
    std::optional<std::string> path = settingString(entry, "file_path");
    if (!path) {
        return;
    }
    track.reader = FrameProcess(FrameProcess::kAudio, *path);
    if (!track.reader.isOpened()) {
        reportEngineError("the audio file could not be opened: " + *path);
        track.reader = FrameProcess();
        return;
    }
    track.reader.setAudioEffect(entry.dump());
    track.reader.setSpeed(source.speed);
    track.converter = AudioTranscoder(audio_.encoder_info_);
    track.active = true;
}

// ---------------------------------------------------------------- main loop

// False when the source's pictures cannot be brought to the destination.
bool EditTranscoder::Content::handleFrame(FramePtr frame, int32_t stream)
{
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    frame->pts += offset_;
    frame->pkt_dts = AV_NOPTS_VALUE;
    return encodeFrame(std::move(frame), stream);
}

// The chain is described by the source's first frame, so that it fits the
// pictures whatever the pipeline announced; the picture fills the
// destination size.
bool EditTranscoder::Content::lazyInitDstVideoFilter(const AVFrame& frame)
{
    if (video_filter_.isValid()) {
        return true;
    }
    VideoInfo input = videoInfo_;
    input.timeBase = AVRational{1, 1000};
    input.frameRate = av_inv_q(video_.time_base);
    input.width = frame.width;
    input.height = frame.height;
    input.pixelFormat = static_cast<AVPixelFormat>(frame.format);

    const auto width = static_cast<unsigned>(video_config_.width);
    const auto height = static_cast<unsigned>(video_config_.height);
    std::list<FilterInfo> filters;
    filters.push_back(VideoFilter::getScaleInfo("Scale", width, height, ""));
    filters.push_back(VideoFilter::getPadInfo("Pad", 0, 0, width, height, ""));
    filters.push_back(VideoFilter::getFpsInfo("Fps", static_cast<float>(av_q2d(input.frameRate)), ""));
    const AVPixelFormat encoderFormat = video_.encoder.getRawContext()->pix_fmt;
    if (getFileSuffix(config_.filename) == "mxf") {
        filters.push_back(VideoFilter::getFormatInfo("Format", AV_PIX_FMT_YUV422P, ""));
    } else if (input.pixelFormat != encoderFormat) {
        filters.push_back(VideoFilter::getFormatInfo("Format", encoderFormat, ""));
    }
    video_filter_ = VideoFilter(input, std::move(filters));
    if (!video_filter_.isValid()) {
        reportEngineError("the output video chain to " + std::to_string(width) + "x" + std::to_string(height) +
                          " can not be built.");
    }
    return video_filter_.isValid();
}

void EditTranscoder::Content::encodeAudio(FramePtr frame)
{
    giveDefaultChannelLayout(*frame);
    lazyInitDstAudioFilter(*frame);
    // The converter hands out frames of the encoder's frame size, so every
    // mix step takes one such frame of each track.
    FrameList converted = audio_.converter.transcode(std::move(frame));
    if (mixing_) {
        converted = getMixAudioFrame(std::move(converted));
    }
    for (FramePtr& ready : converted) {
        writeAudio(std::move(ready));
    }
}

FrameList EditTranscoder::Content::getMixAudioFrame(FrameList frames)
{
    FrameList mixed;
    for (FramePtr& frame : frames) {
        FrameList inputs;
        inputs.push_back(std::move(frame));
        for (ExtraTrack& track : extras_) {
            if (track.active) {
                inputs.push_back(nextExtraFrame(track));
            }
        }
        mixed.splice(mixed.end(), mixer_.mix(std::move(inputs)));
    }
    return mixed;
}

// The next frame of an extra track in the mix format; silence once the file
// has ended or when it yields nothing.
FramePtr EditTranscoder::Content::nextExtraFrame(ExtraTrack& track)
{
    // A file's frames may all be shorter than one encoder frame; a few
    // rounds always fill one.
    for (int round = 0; track.pending.empty() && round < 64; ++round) {
        for (FramePtr& frame : getNextFrames(track)) {
            track.pending.push_back(std::move(frame));
        }
    }
    if (track.pending.empty()) {
        return makeSilentFrame(audio_.encoder_info_);
    }
    FramePtr frame = std::move(track.pending.front());
    track.pending.pop_front();
    return frame;
}

FrameList EditTranscoder::Content::getNextFrames(ExtraTrack& track)
{
    FramePtr frame;
    while (!frame) {
        if (track.reader.isAtEnd()) {
            frame = track.reader.getBlankFrame();
            if (!frame) {
                return {};
            }
        } else {
            frame = track.reader.getNext();
        }
    }
    giveDefaultChannelLayout(*frame);
    return track.converter.transcode(std::move(frame));
}

// Moves to the next source that opens; a source that opens no reader ends
// at once and adds nothing to the timeline.
void EditTranscoder::Content::sourceEnded()
{
    if (endIfSourceCutShort()) {
        return;
    }
    endSourcePictures();
    if (endIfStopped()) {
        return;
    }
    if (index_ == count_) {
        finishAudio(offset_);
    } else {
        padAudioTo(offset_);
    }
    for (;;) {
        if (outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
        if (index_ == count_) {
            break;
        }
        updateProgress(true);
        if (loadNext() == 0) {
            lifecycle.post([this] { editProc(); });
            return;
        }
    }
    finishJob();
}

// ---------------------------------------------------------------- end of a job

void EditTranscoder::Content::closeExtraTracks()
{
    for (ExtraTrack& track : extras_) {
        track.active = false;
        track.reader = FrameProcess();
        track.converter.close();
        track.pending.clear();
    }
}

void EditTranscoder::Content::closeMedia()
{
    closeChannels();
    closeExtraTracks();
    mixer_ = AudioMixer();
    mixing_ = false;
}

void EditTranscoder::Content::endWithState(int32_t subState)
{
    if (subState != kSubStateFinished) {
        // A stopped job's part never takes the output's name.
        output_.discard();
    }
    closeMedia();
    endJobWithState(subState, true, [this, subState] { cbState(kEngineStopped, subState); });
}

void EditTranscoder::Content::endFailed(int32_t errorNo)
{
    // A stop ends the open or probe of a slow source as a failure: the job
    // ends as stopped.
    if (lifecycle.stopRequested()) {
        endWithState(kSubStateStopped);
        return;
    }
    // A failed job's output is no result, however well its part was written.
    output_.discard();
    closeMedia();
    lifecycle.endJob([this, errorNo] { cbError(errorNo); });
}

// ---------------------------------------------------------------- handle

EditTranscoder::EditTranscoder() : content_(std::make_unique<Content>()) {}

EditTranscoder::~EditTranscoder() = default;

EditTranscoder::EditTranscoder(EditTranscoder&& other) noexcept = default;

EditTranscoder& EditTranscoder::operator=(EditTranscoder&& other) noexcept = default;

int EditTranscoder::start(EditConfig config)
{
    return content_->start(std::move(config));
}

int EditTranscoder::stop()
{
    content_->lifecycle.requestStop(true);
    return 0;
}

int EditTranscoder::pause(bool pause)
{
    Content* content = content_.get();
    content->lifecycle.requestPause(pause, [content](int32_t state) { content->reportState(state); });
    return 0;
}

void EditTranscoder::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                                 CombineProgressCallback combineProgress, int userData)
{
    content_->setCallbacks({state, notify, error, combineProgress, userData});
}

int EditTranscoder::stopEidt()
{
    return 0;
}

}  // namespace multimedia
