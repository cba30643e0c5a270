/*
 * Joins a list of sources into one encoded file, as a job cut into small steps that post one
 * another. The first step opens the encoders and the output and loads the first source; each later
 * step takes one frame, shifts it to its place on the common timeline, then filters or converts,
 * encodes and writes it. When a source runs out, the timeline offset moves on by its length and
 * the next one is loaded, until the encoders are drained and the file is closed. Success, stop and
 * failure all release the media first and report afterwards.
 */
#include "multimedia/edittranscoder.h"

#include "multimedia/audiomixer.h"
#include "multimedia/audiotranscoder.h"
#include "multimedia/blankframes.h"
#include "multimedia/conversionparamscheck.h"
#include "multimedia/editenginesteps.h"
#include "multimedia/encoder.h"
#include "multimedia/enginelifecycle.h"
#include "multimedia/fileinput.h"
#include "multimedia/fileoutput.h"
#include "multimedia/framesyncreader.h"
#include "multimedia/outputfilterchain.h"
#include "multimedia/settingsjson.h"
#include "multimedia/tool.h"
#include "multimedia/videoencoderconfig.h"
#include "multimedia/videofilter.h"
#include "multimedia/videoedit/frameprocess.h"

extern "C" {
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

// Extra audio files mixed under a source's own track: the mixer list has
// four entries, the first of which drives the mix.
constexpr size_t kMixerSlots = 4;
constexpr size_t kExtraTracks = kMixerSlots - 1;

void reportEngineError(const std::string& message)
{
    printError("[EditTranscoder]" + message);
}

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

// Such an entry stands for the source's own sound: as the first entry it makes loadAudio read the
// source file, and in a later place loadExtraTrack skips it.
bool isOriginalTrack(const nlohmann::json& entry)
{
    return settingInt(entry, "original_track") == 1;
}

}  // namespace

// Locking: `callbackMutex_` guards `callbacks_`. Every other member belongs
// to the job: `start` writes them on the caller's thread once it has claimed
// the engine and before it posts the first step; from then on only the steps
// on the Worker touch them, one at a time.
struct EditTranscoder::Content {
    // One output stream.
    struct Channel {
        // Says that the export has this stream. It is set when the encoder is about to be made and
        // stays set for all sources until the next start, while inReader changes with each source.
        bool created = false;
        // The position of this encoder in the list given to FileOutput. The same number tags the
        // reader in the synchroniser and the packets in writePackets, so the three must agree.
        int32_t stream = -1;
        AVRational time_base{0, 1};
        Encoder encoder;
        FrameProcess reader;
        bool inReader = false;  // `reader` feeds the current source's synchroniser
    };

    struct AudioChannel : Channel {
        AudioMediaInfo audio_config_;
        AudioInfo encoder_info_;      // also the format every track is mixed in
        AudioTranscoder converter;    // the reader's frames to `encoder_info_`
        bool converterBuilt = false;  // built from the current source's first frame
    };

    // An extra audio file mixed under the current source's audio.
    struct ExtraTrack {
        bool active = false;
        FrameProcess reader;
        AudioTranscoder converter;
        std::deque<FramePtr> pending;  // converted, waiting to be mixed
    };

    struct Callbacks {
        StateCallback state = nullptr;
        NotifyCallback notify = nullptr;
        ErrorCallback error = nullptr;
        CombineProgressCallback combineProgress = nullptr;
        int32_t userData = -1;
    };

    Content() = default;
    // Posted steps hold a bare `this`, so the engine is shut down while every other member still
    // exists.
    ~Content() { lifecycle.shutdown(); }

    // --- caller's thread ---
    int start(EditConfig config);
    int paramsCheck();

    // --- reports (the Worker) ---
    Callbacks callbacks();
    void cbState(int32_t state, int32_t subState);
    void cbError(int32_t errorNo);
    void cbCombinProgress(int32_t index, float single, float total);

    // --- the job (the Worker) ---
    void editStart();
    int startEncodeAndOutput();
    int createVideoEncoder();
    int createAudioEncoder();
    int loadNext();
    void loadAudio(const SrcConfig& source);
    void loadExtraTrack(ExtraTrack& track, const nlohmann::json& entry, const SrcConfig& source);
    void editProc();
    bool handleFrame(FramePtr frame, int32_t stream);
    bool lazyInitDstVideoFilter(const AVFrame& frame);
    bool encodeVideo(FramePtr frame);
    void encodeAudio(FramePtr frame);
    FrameList getMixAudioFrame(FrameList frames);
    FramePtr nextExtraFrame(ExtraTrack& track);
    FrameList getNextFrames(ExtraTrack& track);
    void writeAudio(FramePtr frame);
    void writePackets(PacketList packets, int32_t stream);
    void sourceEnded();
    void padAudioTo(int64_t ms);
    void flushChannel(Channel& channel);
    int64_t longestReader();
    void updateProgress(bool final);
    void setCurPts(int64_t pts);

    // --- the end of a job (the Worker) ---
    bool outputFailed() const;
    bool finishOutput();
    void closeMedia();
    void endWithState(int32_t subState);
    void endFailed(int32_t errorNo);

    EditConfig config_;
    VideoMediaInfo video_config_;
    // Counts the sources loadNext has taken, so it is one past the current source: with two
    // sources it is 1 while the first plays and 2 while the second does.
    int32_t index_ = 0;
    int32_t count_ = 0;
    // Where the current source begins on the output's timeline, in milliseconds; handleFrame adds
    // it to each frame's pts.
    int64_t offset_ = 0;
    int64_t total_duration_ = 0;
    // The highest output pts seen so far, in milliseconds; it serves only the progress figures.
    int64_t cur_pts_ = 0;
    int64_t audioSamples_ = 0;  // samples handed to the audio encoder
    std::string format_;
    FileOutput output_;
    Channel video_;
    VideoFilter video_filter_;
    AudioChannel audio_;
    std::array<ExtraTrack, kExtraTracks> extras_;
    AudioMixer mixer_;
    bool mixing_ = false;  // an extra track is mixed into the current source
    FrameSyncReader<FrameProcess> reader_;
    ProgressThrottle progressThrottle_;
    std::chrono::steady_clock::time_point start_time_;

    std::mutex callbackMutex_;  // guards callbacks_
    Callbacks callbacks_;

    // Last member: its destructor runs first, after the explicit shutdown.
    EngineLifecycle lifecycle;
};

// ---------------------------------------------------------------- start

int EditTranscoder::Content::start(EditConfig config)
{
    // When the engine cannot be claimed, the call returns 0 and the new config is dropped. Nothing
    // may be written before this test, because the members could still be in use by a running job.
    if (!lifecycle.tryClaim()) {
        return 0;
    }
    index_ = 0;
    cur_pts_ = 0;
    offset_ = 0;
    total_duration_ = 0;
    audioSamples_ = 0;
    format_.clear();
    video_.created = false;
    audio_.created = false;
    config_ = std::move(config);
    count_ = static_cast<int32_t>(config_.src_configs.size());
    video_config_ = config_.video_config;
    audio_.audio_config_ = config_.audio_config;
    // Each non-zero code becomes -1 for the caller. The claim is given back so that a later start
    // can succeed, and no callback is called, since no job has begun.
    if (paramsCheck() != 0) {
        lifecycle.release();
        return -1;
    }
    lifecycle.post([this] { editStart(); });
    return 0;
}

int EditTranscoder::Content::paramsCheck()
{
    if (config_.src_configs.empty()) {
        reportEngineError("src is 0");
        return -1;
    }
    // The writer removes an existing destination first.
    for (const SrcConfig& source : config_.src_configs) {
        if (isSameFile(source.filename, config_.filename)) {
            reportEngineError("dst is one of the srcs: " + config_.filename);
            return -1;
        }
        // Mixer files are read during the job as well, so the destination may not be one of them
        // either.
        for (const nlohmann::json& entry : mixerEntries(source.audio)) {
            if (isSameFile(settingString(entry, "file_path").value_or(""), config_.filename)) {
                reportEngineError("dst is one of the audio files: " + config_.filename);
                return -1;
            }
        }
    }
    for (size_t i = 0; i < config_.src_configs.size(); ++i) {
        SrcConfig& s = config_.src_configs[i];
        if (checkEditExportSourceTexts(i, s.special_effect, s.audio, s.add_watermark, s.cut, s.subtitles) != 0) {
            return -3;
        }
    }
    // Replaces whatever the caller set; createVideoEncoder hands this value to the encoder
    // settings.
    config_.compress_profile = 1;
    // The check is given the working copies, not the ones inside config_, because these are what
    // the two encoders are later made from.
    return checkDestinationSettings(config_.filename, 1, 1, video_config_, audio_.audio_config_,
                                    kEditExportDestinationCheck);
}

// ---------------------------------------------------------------- reports

EditTranscoder::Content::Callbacks EditTranscoder::Content::callbacks()
{
    // Returns a copy, so the callbacks are called with the mutex free and may themselves call
    // setCallback without a deadlock.
    std::lock_guard<std::mutex> lock(callbackMutex_);
    return callbacks_;
}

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
        // The text lives in this local string, so the pointer is good only during the call; a
        // callback that wants to keep the name must copy it.
        std::string name = engineErrorName(errorNo);
        cb.error(errorNo, name.data(), cb.userData);
    }
}

// The index a callback receives counts from 1, because loadNext has already stepped index_ past
// the current source.
void EditTranscoder::Content::cbCombinProgress(int32_t index, float single, float total)
{
    Callbacks cb = callbacks();
    if (cb.combineProgress) {
        cb.combineProgress(index, single, total, count_, cb.userData);
    }
}

// ---------------------------------------------------------------- set-up

void EditTranscoder::Content::editStart()
{
    if (startEncodeAndOutput() != 0) {
        endFailed(kErrFileOpen);
        return;
    }
    // The first source has to yield a reader: -2 fails the job here, whereas sourceEnded passes
    // over a later source with the same result.
    if (loadNext() != 0) {
        endFailed(kErrLoadNext);
        return;
    }
    // Set before the stop test below, because endWithState measures the elapsed time from it. The
    // failures above go through endFailed, which does not read it.
    start_time_ = std::chrono::steady_clock::now();
    if (!lifecycle.beginRunning()) {
        endWithState(kSubStateStopped);
        return;
    }
    // Steps run one at a time, so the posted step waits for this one to return and the running
    // state is still reported before any progress.
    lifecycle.post([this] { editProc(); });
    cbState(kEngineRunning, kSubStateNone);
}

int EditTranscoder::Content::startEncodeAndOutput()
{
    // Opens each source once, just to add up the durations and to learn which streams the export
    // needs; loadNext opens them again for reading. A source that does not open adds no duration
    // and does not fail the job here.
    total_duration_ = 0;
    std::vector<AVCodecContext*> streams;
    for (const SrcConfig& source : config_.src_configs) {
        FileInput input(source.filename, {});
        if (!input.isOpened()) {
            continue;
        }
        total_duration_ += editSourceDuration(source, input, 437, 444);
        std::fprintf(stderr, "%s - %d total_duration_:%lld\n", "startEncodeAndOutput", 460,
                     static_cast<long long>(total_duration_));
        // The first source that has a video stream creates the encoder, and likewise for audio
        // below. Stream numbers follow that order: if the first source has only sound and the
        // second has both, audio becomes stream 0 and video stream 1.
        if (!video_.created && input.getBestVideoStream() >= 0) {
            video_.stream = static_cast<int32_t>(streams.size());
            if (createVideoEncoder() != 0) {
                return -3;
            }
            streams.push_back(video_.encoder.getRawContext());
        }
        if (!audio_.created && input.getBestAudioStream() >= 0) {
            audio_.stream = static_cast<int32_t>(streams.size());
            if (createAudioEncoder() != 0) {
                return -3;
            }
            streams.push_back(audio_.encoder.getRawContext());
        }
    }
    // No source that opened had a picture or a sound stream, so there is nothing to write.
    if (streams.empty()) {
        return -2;
    }
    initFormatConfigure(config_.filename, format_);
    output_ = FileOutput(config_.filename, streams, [](AVStream*) { return true; }, format_);
    if (!output_.isOpened()) {
        reportEngineError("the output could not be opened: " + config_.filename);
        return -4;
    }
    return 0;
}

int EditTranscoder::Content::createVideoEncoder()
{
    video_.created = true;
    // A rate given only as a float still yields a time base.
    AVRational frameRate = video_config_.frameRateFraction;
    // The limit of 120 holds for both terms of the fraction: 12.5 becomes 25/2, which gives a time
    // base of 2/25, and 25.0 gives 1/25. One tick is thus one output picture.
    if (frameRate.num <= 0 || frameRate.den <= 0) {
        frameRate = av_d2q(video_config_.frameRate, 120);
    }
    video_.time_base = av_inv_q(frameRate);

    VideoEncoderSettings settings;
    settings.destination = config_.filename;
    settings.video = video_config_;
    settings.timeBase = video_.time_base;
    settings.bitrateMode = config_.bitrate_mode;
    settings.compressProfile = config_.compress_profile;
    const VideoEncoderConfig encoderConfig(kEditTranscoderEncoderPolicy);

    VideoInfo info;
    info.codecId = video_config_.codecId;
    info.frameRate = av_d2q(video_config_.frameRate, 120);
    info.timeBase = AVRational{1, 25};
    // The output chain hands ".mxf" 4:2:2 pictures.
    info.pixelFormat = getFileSuffix(config_.filename) == "mxf" ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_YUV420P;
    info.width = video_config_.width;
    info.height = video_config_.height;
    video_.encoder = Encoder(
        info,
        [encoderConfig, settings](AVCodecContext* context) {
            // encodeVideo passes pts values counted in video_.time_base, so the context must count
            // in the same unit or the pictures would be timed wrongly.
            context->time_base = settings.timeBase;
            encoderConfig.configureVideoContext(context, settings);
            return true;
        },
        {}, false);
    if (!video_.encoder.isOpened() || !video_.encoder.getRawContext()) {
        reportEngineError("the video encoder could not be opened.");
        return -1;
    }
    return 0;
}

int EditTranscoder::Content::createAudioEncoder()
{
    audio_.created = true;
    audio_.time_base = AVRational{1, audio_.audio_config_.sampleRate};
    return openEditAudioEncoder(audio_.audio_config_, "[EditTranscoder]", audio_.encoder, audio_.encoder_info_) ? 0
                                                                                                                  : -1;
}

// 0; -1 when every source is loaded; -2 when the source opened no reader of
// a stream the export writes (it then adds nothing to the export).
int EditTranscoder::Content::loadNext()
{
    if (index_ == count_) {
        return -1;
    }
    const SrcConfig& source = config_.src_configs[static_cast<size_t>(index_)];
    // The synchroniser holds pointers to the two channel readers, so it is emptied before they are
    // replaced. Closing the filter and clearing converterBuilt makes the first frames of the new
    // source build a chain and a converter that suit it.
    reader_.clear();
    video_filter_.close();
    audio_.converterBuilt = false;
    video_.inReader = false;
    audio_.inReader = false;
    std::fprintf(stderr, "filename:%s\n", source.filename.c_str());

    // Only the streams the export writes are read.
    if (video_.created) {
        video_.reader = FrameProcess(FrameProcess::kVideo, source.filename);
        if (video_.reader.isOpened()) {
            reader_.add(&video_.reader, video_.stream);
            video_.inReader = true;
            video_.reader.setVideoCrop(source.cut_out);
            video_.reader.setVideoEffect(source.special_effect);
            video_.reader.setWatermark(source.add_watermark);
            video_.reader.setCut(source.cut);
            video_.reader.setSubtitle(source.subtitles);
            video_.reader.setSpeed(source.speed);
        }
    }
    if (audio_.created) {
        loadAudio(source);
    }
    // Steps on even when the source opened no reader; otherwise the loop in sourceEnded would try
    // the same source again without end.
    ++index_;
    return video_.inReader || audio_.inReader ? 0 : -2;
}

// The source's audio and the tracks mixed under it. The first mixer entry
// is the track the synchroniser reads (the source's own track, or an extra
// file standing in for it); the others are extra files read alongside.
void EditTranscoder::Content::loadAudio(const SrcConfig& source)
{
    // The previous source's extra tracks are dropped before anything can return early, so a source
    // without readable audio does not inherit them.
    mixing_ = false;
    for (ExtraTrack& track : extras_) {
        track.active = false;
        track.reader = FrameProcess();
        track.converter.close();
        track.pending.clear();
    }
    const std::vector<nlohmann::json> entries = mixerEntries(source.audio);
    const nlohmann::json first = entries.empty() ? nlohmann::json() : entries.front();
    // A null first entry counts as the source's own track, just like one marked original_track, so
    // the source file is read and its cut applies.
    const bool firstIsFile = !first.is_null() && !isOriginalTrack(first);
    const std::string path = firstIsFile ? settingString(first, "file_path").value_or("") : source.filename;

    audio_.reader = FrameProcess(FrameProcess::kAudio, path);
    if (!audio_.reader.isOpened()) {
        return;
    }
    reader_.add(&audio_.reader, audio_.stream);
    audio_.inReader = true;
    // Without a mixer list the whole audio text is the effect setting of the source's own sound.
    // With a list, each entry's own text is given to the reader it belongs to.
    if (entries.empty()) {
        audio_.reader.setAudioEffect(source.audio);
        audio_.reader.setCut(source.cut);
        audio_.reader.setSpeed(source.speed);
        return;
    }
    // An extra file is not cut: it plays from its beginning for every source.
    if (!firstIsFile) {
        audio_.reader.setCut(source.cut);
    }
    if (!first.is_null()) {
        audio_.reader.setAudioEffect(first.dump());
    }
    audio_.reader.setSpeed(source.speed);

    unsigned int inputs = 1;
    // Entry 1 goes to extras_[0] and entry 3 to extras_[2]; further entries are ignored. If entry
    // 1 cannot be read but entry 2 can, extras_[0] stays inactive and inputs ends at 2, which
    // matches the frames getMixAudioFrame collects from active tracks only.
    for (size_t slot = 1; slot < kMixerSlots && slot < entries.size(); ++slot) {
        ExtraTrack& track = extras_[slot - 1];
        loadExtraTrack(track, entries[slot], source);
        inputs += track.active ? 1 : 0;
    }
    // A single input needs no mixer, so encodeAudio then passes the converted frames straight to
    // the encoder.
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
    // An unreadable extra file is reported but does not fail the job; the mix goes on without this
    // track.
    if (!track.reader.isOpened()) {
        reportEngineError("the audio file could not be opened: " + *path);
        track.reader = FrameProcess();
        return;
    }
    track.reader.setAudioEffect(entry.dump());
    // The source's speed applies to the extra file too, so it keeps pace with the pictures above
    // it.
    track.reader.setSpeed(source.speed);
    // Converts to the same format as the main track, because the mixer combines frames of one
    // format and size.
    track.converter = AudioTranscoder(audio_.encoder_info_);
    track.active = true;
}

// ---------------------------------------------------------------- main loop

void EditTranscoder::Content::editProc()
{
    // Asked before each frame, so a stop or pause request takes effect between two frames and no
    // frame is left half handled.
    switch (lifecycle.nextStep()) {
    case EngineLifecycle::Step::Stop:
        endWithState(kSubStateStopped);
        return;
    case EngineLifecycle::Step::Pause:
        // Nothing is taken while paused, so nothing is lost.
        lifecycle.pausedWait();
        lifecycle.post([this] { editProc(); });
        return;
    case EngineLifecycle::Step::Run:
        break;
    }
    int32_t stream = -1;
    FramePtr frame = reader_.getNext(stream);
    if (frame) {
        if (!handleFrame(std::move(frame), stream) || outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
        updateProgress(false);
        lifecycle.post([this] { editProc(); });
        return;
    }
    // A null frame does not yet mean the end: as long as a reader in use has more to give, the
    // step is simply repeated. Readers that did not open for this source are left out, or the job
    // would wait for them for ever.
    const bool pending =
        (video_.inReader && !video_.reader.isAtEnd()) || (audio_.inReader && !audio_.reader.isAtEnd());
    if (pending) {
        lifecycle.post([this] { editProc(); });
        return;
    }
    sourceEnded();
}

// False when the source's pictures cannot be brought to the destination.
bool EditTranscoder::Content::handleFrame(FramePtr frame, int32_t stream)
{
    // Clears the picture type of the source so that the encoder chooses its own. The pts moves to
    // the output's timeline: after a first source of 4000 ms, a frame at 40 ms in the second
    // becomes 4040. The old dts would not fit that timeline, so it is unset.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    frame->pts += offset_;
    frame->pkt_dts = AV_NOPTS_VALUE;
    setCurPts(frame->pts);
    if (video_.created && stream == video_.stream) {
        return encodeVideo(std::move(frame));
    }
    if (audio_.created && stream == audio_.stream) {
        encodeAudio(std::move(frame));
    }
    return true;
}

// The chain is described by the source's first frame, so that it fits the
// pictures whatever the pipeline announced; the picture fills the
// destination size.
bool EditTranscoder::Content::lazyInitDstVideoFilter(const AVFrame& frame)
{
    // One chain serves all pictures of a source; loadNext closes it, which brings the next
    // source's first frame back here.
    if (video_filter_.isValid()) {
        return true;
    }
    VideoInfo input = video_.reader.getVideoInfo();
    // The pts values coming in are milliseconds. The rate declared below is the destination's, the
    // inverse of the encoder's time base, and the Fps step is given the same one.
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
        // This file type gets the format step in every case; for the others it is added only when
        // the source's pixels differ from what the encoder takes.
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

bool EditTranscoder::Content::encodeVideo(FramePtr frame)
{
    if (!lazyInitDstVideoFilter(*frame)) {
        return false;
    }
    const AVRational filterTimeBase = video_filter_.getOutTimeBase();
    // One picture in may give none, one or several out, each with its own pts. The rescaling turns
    // it into encoder ticks: 4040 in units of 1/1000 becomes 101 in units of 1/25.
    for (FramePtr& filtered : video_filter_.process2(std::move(frame))) {
        filtered->pict_type = AV_PICTURE_TYPE_NONE;
        const int64_t pts = av_rescale_q(filtered->pts, filterTimeBase, video_.time_base);
        writePackets(video_.encoder.encode(std::move(filtered), pts), video_.stream);
    }
    return true;
}

void EditTranscoder::Content::encodeAudio(FramePtr frame)
{
    // Has to come first, because the converter below is chosen by the channel count of the
    // source's first frame.
    giveDefaultChannelLayout(*frame);
    if (!audio_.converterBuilt) {
        audio_.converter = makeOutputAudioConverter(audio_.encoder_info_, frame->ch_layout.nb_channels);
        audio_.converterBuilt = true;
    }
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
        // The main track's frame goes in first, followed by one frame of each active extra track,
        // the number of inputs the mixer was built for. Three converted frames with two active
        // extras make three mixes of three inputs each.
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
    // Silence keeps the number of mixer inputs right when the rounds above brought nothing. It
    // covers this one frame only; the next call tries the file again.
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
    // A null from getNext only means that no frame is ready yet, so the end is tested on each
    // round. After the end, blank frames take over and pass through the same converter, which
    // gives them the size the mix needs; without one, the empty list leads to silence.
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

void EditTranscoder::Content::writeAudio(FramePtr frame)
{
    // Counted before the frame is moved into the encoder; padAudioTo relies on this sum to know
    // how far the sound reaches.
    audioSamples_ += frame->nb_samples;
    writePackets(audio_.encoder.encode(std::move(frame)), audio_.stream);
}

void EditTranscoder::Content::writePackets(PacketList packets, int32_t stream)
{
    for (PacketPtr& packet : packets) {
        // A refused packet is not reported from here: output_ counts it, and outputFailed looks at
        // that count after each step and at the end of each source.
        packet->stream_index = stream;
        output_.write(std::move(packet));
    }
}

// Moves to the next source that opens; a source that opens no reader ends
// at once and adds nothing to the timeline.
void EditTranscoder::Content::sourceEnded()
{
    // Measured while the finished source's readers are still loaded. The longer stream decides:
    // with 4000 ms of picture and 3900 ms of sound, the next source starts 4000 ms later, and the
    // audio track needs about 100 ms of silence, or 4800 samples at 48000 Hz, to reach that point.
    offset_ += longestReader();
    padAudioTo(offset_);
    for (;;) {
        if (outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
        if (index_ == count_) {
            break;
        }
        // Reported before loadNext, while index_ still names the source that has just ended.
        updateProgress(true);
        if (loadNext() == 0) {
            lifecycle.post([this] { editProc(); });
            return;
        }
    }
    // Encoders hold back packets until they are drained, so both are flushed before the output is
    // closed. Completion is reported only after the closing has gone through without a write
    // error.
    flushChannel(video_);
    flushChannel(audio_);
    if (!finishOutput()) {
        endFailed(kErrFileOpen);
        return;
    }
    updateProgress(true);
    endWithState(kSubStateFinished);
}

void EditTranscoder::Content::padAudioTo(int64_t ms)
{
    if (audio_.created) {
        encodeSilenceUntil(audio_.encoder, audio_.encoder_info_, ms, audioSamples_,
                           [this](PacketList packets) { writePackets(std::move(packets), audio_.stream); });
    }
}

void EditTranscoder::Content::flushChannel(Channel& channel)
{
    if (!channel.created) {
        return;
    }
    // The packets that reset() gives back are the last of the stream and must be written before
    // the encoder is closed.
    writePackets(channel.encoder.reset(), channel.stream);
    channel.encoder.close();
}

int64_t EditTranscoder::Content::longestReader()
{
    int64_t longest = 0;
    if (video_.inReader) {
        longest = std::max(longest, video_.reader.getDuration());
    }
    if (audio_.inReader) {
        longest = std::max(longest, audio_.reader.getDuration());
    }
    return longest;
}

void EditTranscoder::Content::updateProgress(bool final)
{
    // The closing report of a finished job skips the throttle, so 100 percent is not held back.
    if (final && index_ == count_) {
        cbCombinProgress(index_, 100.0f, 100.0f);
        return;
    }
    if (!progressThrottle_.due(final)) {
        return;
    }
    // With the offset at 4000, the current pts at 5000, a source of 2000 ms and 6000 ms in total,
    // the source stands at 1000 of 2000 and the job at 5000 of 6000. For a final report offset_
    // has already moved past the source, so its share is set to 100 outright.
    const float single = final ? 100.0f : capProgress(percentOf(cur_pts_ - offset_, longestReader()));
    const float total = capProgress(percentOf(cur_pts_, total_duration_));
    cbCombinProgress(index_, single, total);
}

void EditTranscoder::Content::setCurPts(int64_t pts)
{
    // Picture and sound frames do not arrive in strict pts order, and the maximum keeps the
    // progress from running backwards.
    cur_pts_ = std::max(cur_pts_, pts);
}

// ---------------------------------------------------------------- end of a job

// One packet the muxer refuses fails the job: a file with a hole in a track
// is no result.
bool EditTranscoder::Content::outputFailed() const
{
    return output_.getWriteErrorCount() != 0;
}

bool EditTranscoder::Content::finishOutput()
{
    output_.close();
    return !outputFailed();
}

void EditTranscoder::Content::closeMedia()
{
    output_.close();
    // Emptied before the readers it points to are closed below.
    reader_.clear();
    video_filter_.close();
    audio_.converter.close();
    audio_.converterBuilt = false;
    // AudioChannel derives from Channel, and the casts give the list one element type so that both
    // can share the loop.
    for (Channel* channel : {static_cast<Channel*>(&video_), static_cast<Channel*>(&audio_)}) {
        channel->reader.close();
        channel->encoder.close();
        channel->inReader = false;
    }
    for (ExtraTrack& track : extras_) {
        track.active = false;
        track.reader = FrameProcess();
        track.converter.close();
        track.pending.clear();
    }
    mixer_ = AudioMixer();
    mixing_ = false;
    format_.clear();
}

void EditTranscoder::Content::endWithState(int32_t subState)
{
    // The output is closed before the report goes out, so a callback finds the file no longer held
    // open by this job.
    closeMedia();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start_time_)
                             .count();
    lifecycle.endJob([this, subState, elapsed] {
        // The notify callback comes before the stopped state and receives 1 for a finished job and
        // 0 for a stopped one. A failed job takes the path through endFailed and calls only the
        // error callback.
        Callbacks cb = callbacks();
        if (cb.notify) {
            cb.notify(subState == kSubStateFinished ? 1 : 0, cb.userData);
        }
        cbState(kEngineStopped, subState);
        std::fprintf(stderr, "over ... past duration:%lld\n", static_cast<long long>(elapsed));
    });
}

void EditTranscoder::Content::endFailed(int32_t errorNo)
{
    closeMedia();
    lifecycle.endJob([this, errorNo] { cbError(errorNo); });
}

// ---------------------------------------------------------------- handle

EditTranscoder::EditTranscoder() : content_(std::make_unique<Content>()) {}

// Defined here, where Content is a complete type, because unique_ptr needs that to delete it.
EditTranscoder::~EditTranscoder() = default;

// Posted steps point to the Content, not to this handle, so moving the handle leaves a running job
// undisturbed.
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
    // Captures the Content pointer instead of `this`, so the state report still works if the
    // handle is moved meanwhile.
    content->lifecycle.requestPause(pause, [content](int32_t state) { content->cbState(state, kSubStateNone); });
    return 0;
}

void EditTranscoder::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                                 CombineProgressCallback combineProgress, int userData)
{
    std::lock_guard<std::mutex> lock(content_->callbackMutex_);
    // Replaces the whole set under the lock, so a report sees either all old or all new values. A
    // report that has already taken its copy can still call the old functions after this returns.
    content_->callbacks_ = Content::Callbacks{state, notify, error, combineProgress, userData};
}

int EditTranscoder::stopEidt()
{
    return 0;
}

}  // namespace multimedia
