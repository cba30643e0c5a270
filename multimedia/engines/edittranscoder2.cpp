/*
 * Runs an edit job in one of two ways: re-encoding an ordered list of sources into one output, or,
 * for mode 1 with a single suitable source, copying its packets as they are. `start` claims the
 * lifecycle, checks the settings and posts the first step; later steps post their successor, so
 * pause tasks get a turn between them. index_ is counted up when a source is loaded, and offset_
 * is the output time in ms at which a source begins. The job ends in endWithState or endFailed,
 * which close the media before the lifecycle makes the final report.
 */
#include "multimedia/engines/edittranscoder2.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"
#include "multimedia/codec/videoencoderconfig.h"
#include "multimedia/engines/conversionparamscheck.h"
#include "multimedia/engines/editenginecore.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/engines/transcodesteps.h"
#include "multimedia/filters/outputfilterchain.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/sourcedataend.h"
#include "multimedia/videoedit/frameprocess2.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <functional>
#include <utility>

namespace multimedia {

namespace {

// offset_, copy_duration_ and the current position are in this unit; packet stamps are rescaled to
// and from it.
constexpr AVRational kMilliseconds{1, 1000};
// A copy step moves at most this many packets, so that pause and stop
// requests queued behind it are served within a few milliseconds.
constexpr int kPacketsPerCopyStep = 64;

using ParametersPtr = std::unique_ptr<AVCodecParameters, std::function<void(AVCodecParameters*)>>;

// A copy of a stream's codec parameters; empty when it cannot be made.
ParametersPtr copyParameters(const AVCodecParameters* source)
{
    // The free function wants the address of a pointer, so the deleter passes that of its own
    // parameter.
    ParametersPtr copy(avcodec_parameters_alloc(), [](AVCodecParameters* p) { avcodec_parameters_free(&p); });
    // A half-filled copy is dropped, so that an empty pointer is the one sign of failure; the
    // output's stream set-up tests for it.
    if (copy && avcodec_parameters_copy(copy.get(), source) < 0) {
        copy.reset();
    }
    return copy;
}

}  // namespace

// The job state beyond the shared core (see editenginecore.h for the
// locking): the stream copy of one source.
struct EditTranscoder2::Content : EditEngineCore<FrameProcess2, EditTranscoder2> {
    // What a stream-copy output stream takes from its source stream.
    struct CopiedStream {
        ParametersPtr parameters;
        // Unset until a stream is chosen.
        AVRational timeBase{0, 1};
        std::vector<uint8_t> displayMatrix;
    };

    // Where a copied stream comes from and its last decoding time.
    struct CopyState {
        // Compared with a packet's stream number while the channel is valid.
        int32_t src_stream = -1;
        // In the source stream's time base, after the offset. It starts at 0 and each written
        // packet must lie above it.
        int64_t last_dts = 0;
    };

    Content() : EditEngineCore(kEditTranscoder2Traits) {}
    // Ends the job and waits for queued steps while the members and overrides they use still
    // exist.
    ~Content() override { lifecycle.shutdown(); }

    // --- caller's thread ---
    int start(EditConfig config);
    // Opens and probes the source on the caller's thread, so `start` waits for it.
    bool isSupportFastMode();

    // --- reports (the Worker) ---
    void cbState(int32_t state, int32_t subState, int32_t index);
    // Index and progress are handed in, because the job's fields may already belong to a new job
    // when this runs.
    void cbError(int32_t errorNo, int32_t index, float progress);
    float errorProgress() const;
    void reportState(int32_t state) override;

    // --- re-encoding (the Worker) ---
    int createVideoEncoder() override;
    void loadAudio(const SrcConfig& source) override;
    bool handleFrame(FramePtr frame, int32_t stream) override;
    bool lazyInitDstVideoFilter(const AVFrame& frame) override;
    void encodeAudio(FramePtr frame) override;
    void sourceEnded() override;

    // --- stream copy (the Worker) ---
    void fastEditStart();
    // 0, or -1 without a source, -2 when no wanted stream exists, -3 when the output does not
    // open.
    int fastStartEncodeAndOutput();
    int fastLoadNext();
    void fastEditProc();
    // False when the packet was left out, true when it was handed to the output.
    bool copyPacket(PacketPtr packet);

    // --- the end of a job (the Worker) ---
    void closeMedia();
    void endWithState(int32_t subState) override;
    void endFailed(int32_t errorNo) override;

    FileInput input_;
    // -1 until the job's first frame; afterwards the latest stamp given to an encoder, video or
    // audio.
    int64_t last_pts_ = -1;
    CopyState video_copy_;
    CopyState audio_copy_;
    int64_t copy_duration_ = 0;  // ms of the source being copied
};

// ---------------------------------------------------------------- start

int EditTranscoder2::Content::start(EditConfig config)
{
    // Nothing of the job may be touched before the claim succeeds: the Worker may still be reading
    // config_ and the other fields.
    if (!lifecycle.tryClaim()) {
        return 0;
    }
    beginJob(std::move(config));
    last_pts_ = -1;
    progressThrottle_.reset();

    if (conversionParamsCheck(config_.src_configs, config_.filename, config_.b_has_video, config_.b_has_audio,
                              video_config_, audio_.audio_config_) != SettingsFault::None) {
        // Without this the engine would stay busy and later starts would return 0 without doing
        // anything. A refusal makes no report.
        lifecycle.release();
        return -1;
    }
    if (config_.mode == 1) {
        if (isSupportFastMode()) {
            lifecycle.post([this] { fastEditStart(); });
            return 0;
        }
        // Must be changed before the step is posted: the end of the job looks at the mode again to
        // tell a copy from a re-encoded job.
        config_.mode = 0;
    }
    lifecycle.post([this] { editStart(); });
    return 0;
}

// ---------------------------------------------------------------- reports

void EditTranscoder2::Content::cbState(int32_t state, int32_t subState, int32_t index)
{
    // A failure reaches the caller through the error callback, so a state report here would be a
    // second final report.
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
        // The name lives in this local buffer until the callback returns; a receiver that needs it
        // longer has to copy it.
        std::string message = engineErrorName(errorNo);
        cb.error(errorNo, message.data(), cb.userData, index, progress);
    }
}

float EditTranscoder2::Content::errorProgress() const
{
    // At 3000 ms of 12000 ms this gives 25. A failure at the very end gives 99.99, not 100.
    return capProgress(percentOf(cur_pts_, total_duration_));
}

void EditTranscoder2::Content::reportState(int32_t state)
{
    cbState(state, kSubStateNone, index_);
}

// ---------------------------------------------------------------- re-encoding

int EditTranscoder2::Content::createVideoEncoder()
{
    video_.valid = true;
    // The inverse of the frame rate: 30000/1001 frames a second gives ticks of 1001/30000 s.
    video_.time_base = av_inv_q(video_config_.frameRateFraction);
    const VideoEncoderConfig encoderConfig(kEditTranscoder2EncoderPolicy);
    VideoEncoderSettings settings = encoderSettings();
    // May adjust the settings, so picture settings and time base are both read back before
    // anything below uses them.
    encoderConfig.initVideoConfigure(settings);
    video_config_ = settings.video;
    video_.time_base = settings.timeBase;

    const std::string suffix = getFileSuffix(config_.filename);
    AVPixelFormat pixelFormat = suffix == "mxf" ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_YUV420P;
    // Tested after the suffix, so the 10-bit format replaces either choice above.
    if (config_.compress_profile >= 2 && video_config_.codecId == AV_CODEC_ID_HEVC) {
        pixelFormat = AV_PIX_FMT_YUV420P10LE;
    }
    // There is no hardware encoder on this platform; the encoder then runs
    // the software one, so the output keeps its video.
    const bool hardware =
        config_.mode == 2 && video_config_.width <= 3840 && video_config_.height <= 2160 && suffix != "mxf";

    VideoInfo info;
    info.codecId = video_config_.codecId;
    // Numerator and denominator are limited to 120: 12.5 becomes 25/2.
    info.frameRate = av_d2q(video_config_.frameRate, 120);
    info.timeBase = video_.time_base;
    info.pixelFormat = pixelFormat;
    info.width = video_config_.width;
    info.height = video_config_.height;
    return openVideoEncoder(info, encoderConfig, settings, hardware);
}

void EditTranscoder2::Content::loadAudio(const SrcConfig& source)
{
    // Replaces the previous source's pipeline in place; the reader is given the address of this
    // member, which has to stay valid while it reads. Sound that does not open is no failure, and
    // the source then runs without an audio pipeline.
    audio_.process = FrameProcess2(FrameProcess2::kAudio, source.filename);
    if (audio_.process.isOpened()) {
        reader_.add(&audio_.process, audio_.out_stream);
        audio_.inReader = true;
        audio_.process.setAudioEffect(source.audio);
        audio_.process.setCut(source.cut);
        audio_.process.setSpeed(source.speed);
    }
}

// False when the source's frames cannot be brought to the destination.
bool EditTranscoder2::Content::handleFrame(FramePtr frame, int32_t stream)
{
    // The reader ends a source with a frame past its length (silence, or
    // the last picture again); the last picture lasts until the source's
    // end (flushVideoFilter) and the sound keeps the source's length.
    if (frame->pts > longestPipeline()) {
        // Dropping the frame counts as success; false would mean a failed source.
        return true;
    }
    // A decoded frame still carries the source's picture type, which an encoder would take as a
    // request for that type.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    // From source time to output time: 400 ms into a source that begins at 10000 becomes 10400.
    frame->pts += offset_;
    frame->pkt_dts = 0;
    // Stamps never go back, also across a change of source. The mark is shared by both streams:
    // after a frame at 10400, one at 10380 is moved to 10400, whichever stream it belongs to.
    if (last_pts_ == -1 || frame->pts >= last_pts_) {
        last_pts_ = frame->pts;
    } else {
        frame->pts = last_pts_;
    }
    return encodeFrame(std::move(frame), stream);
}

// The chain is described by the first frame of the source itself, so that
// it fits the frames whatever the pipeline announced.
bool EditTranscoder2::Content::lazyInitDstVideoFilter(const AVFrame& frame)
{
    // The first frame of a source builds the chain; its later frames pass here.
    if (video_filter_.isValid()) {
        return true;
    }
    video_filter_ = makeOutputVideoFilter(outputVideoChainRequest(videoInfo_, frame,
                                                                  video_config_.width, video_config_.height,
                                                                  video_config_.frameRate, config_.filename,
                                                                  video_.encoder));
    return video_filter_.isValid();
}

void EditTranscoder2::Content::encodeAudio(FramePtr frame)
{
    // Comes first, because the filter set up next is described by this frame and so needs a
    // channel layout.
    giveDefaultChannelLayout(*frame);
    lazyInitDstAudioFilter(*frame);
    const AVCodecID codec = audio_.encoder_info_.codecId;
    const bool fixedFrameSize = codec == AV_CODEC_ID_AC3 || codec == AV_CODEC_ID_WMAV2;
    // One frame may give none or several, as the converter regroups samples.
    for (FramePtr& converted : audio_.converter.transcode(std::move(frame))) {
        // These two codecs get each frame brought to the encoder's frame size; others get it as
        // the converter delivers it.
        if (fixedFrameSize) {
            fitFrameSize(converted.get(), audio_.encoder_info_.frameSize);
        }
        writeAudio(std::move(converted));
    }
}

void EditTranscoder2::Content::sourceEnded()
{
    // This check and endIfStopped end the job themselves when they return true, so nothing may
    // follow but a return.
    if (endIfSourceCutShort()) {
        return;
    }
    // Each source gets a chain of its own: the picture the chain holds back
    // goes out now, lasting until the source's end.
    endSourcePictures();
    // Encoding the held-back pictures takes time, in which a stop may have come in.
    if (endIfStopped()) {
        return;
    }
    // The current source is already counted: with three sources index_ is 3 while the last one
    // plays.
    if (index_ == count_) {
        // The last source's sound ends by its length.
        finishAudio(offset_);
        finishJob();
        return;
    }
    // Fills the gap before the next source is loaded, so that its sound starts at the same offset
    // as its pictures.
    padAudioTo(offset_);
    // A failed write is noticed here, so that it is reported as an output error and not as a
    // failure of the next source.
    if (outputFailed()) {
        endFailed(kErrFileOpen);
        return;
    }
    updateProgress(true);
    if (loadNext() != 0) {
        endFailed(kErrLoadNext);
        return;
    }
    // Posted, not called, so that a pause task already in the queue runs before the next source's
    // first step.
    lifecycle.post([this] { editProc(); });
}

// ---------------------------------------------------------------- stream copy

bool EditTranscoder2::Content::isSupportFastMode()
{
    // A copy keeps the source's codec parameters for the whole output, so it is limited to one
    // source.
    if (config_.src_configs.size() != 1) {
        return false;
    }
    const std::string& path = config_.src_configs.front().filename;
    FileInput input(path, {});
    if (!input.isOpened()) {
        // `start` then takes the re-encoding path.
        return false;
    }
    const std::string source = getFileSuffix(path);
    const std::string destination = getFileSuffix(config_.filename);
    // Any 3g2 or mxf source and any m4v destination is re-encoded. A 3gp source is refused for
    // avi, while 3gp to mp4 may still be copied.
    if (source == "3g2" || source == "mxf" || destination == "m4v" || (source == "3gp" && destination == "avi")) {
        return false;
    }
    const int64_t audio = input.getBestAudioStream();
    if (audio >= 0) {
        // Opus is copied into mp4 alone, IMA ADPCM into anything but mp4: an Opus mkv going to mov
        // is re-encoded.
        const AVCodecID codec = input.getStream(static_cast<size_t>(audio))->codecpar->codec_id;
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
    // Both channels stay off until fastLoadNext finds their streams.
    video_.valid = false;
    audio_.valid = false;
    video_copy_.last_dts = 0;
    audio_copy_.last_dts = 0;
    format_.clear();
    setUpJob([this] { return fastStartEncodeAndOutput(); },
             [this] {
                 const int result = fastLoadNext();
                 // Read after a successful load. 0 stands for an unknown length and turns off the
                 // length check in copyPacket.
                 copy_duration_ = result == 0 ? containerDurationMs(input_) : 0;
                 return result;
             },
             [this] { fastEditProc(); });
}

int EditTranscoder2::Content::fastStartEncodeAndOutput()
{
    if (config_.src_configs.empty()) {
        return -1;
    }
    total_duration_ = 0;
    std::vector<CopiedStream> chosen;
    // Opened to describe the streams and closed again on return; fastLoadNext opens the source
    // anew for reading.
    FileInput input(config_.src_configs.front().filename, {});
    auto choose = [&](int64_t index, Channel& channel) {
        const AVStream* stream = input.getStream(static_cast<size_t>(index));
        CopiedStream copied;
        copied.parameters = copyParameters(stream->codecpar);
        copied.timeBase = stream->time_base;
        size_t size = 0;
        // The matrix belongs to the input's stream, so its bytes are copied out; a stream without
        // one leaves the vector empty.
        const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
        if (matrix) {
            copied.displayMatrix.assign(matrix, matrix + size);
        }
        // Output numbers follow the order of choosing: video 0 and audio 1, or audio 0 when there
        // is no video.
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
    // Also reached when the source did not open.
    if (chosen.empty()) {
        return -2;
    }
    initFormatConfigure(config_.filename, format_);
    // The callback refers to the local `chosen`, so it must not be called after this function
    // returns. It finds a stream's description by the stream's number, which is why `chosen` is
    // kept in output order.
    output_ = FileOutput(
        config_.filename, chosen.size(),
        [&chosen](AVStream* stream) {
            const CopiedStream& copied = chosen[static_cast<size_t>(stream->index)];
            if (!copied.parameters || avcodec_parameters_copy(stream->codecpar, copied.parameters.get()) < 0) {
                return false;
            }
            // The tag belongs to the source's container and may be refused by another one; 0 lets
            // the muxer pick its own.
            stream->codecpar->codec_tag = 0;
            // A wish: the muxer may settle on another base when it writes the header.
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
    video_.valid = false;
    audio_.valid = false;
    if (index_ == count_) {
        return -1;
    }
    // Set up before the source is opened, so that the end of the copy can tell a file that shrank
    // from one read to its end.
    sourceWatch_ = SourceFileWatch(config_.src_configs[static_cast<size_t>(index_)].filename);
    input_ = FileInput(config_.src_configs[static_cast<size_t>(index_)].filename, {});
    const int64_t video = input_.getBestVideoStream();
    const int64_t audio = input_.getBestAudioStream();
    if (video >= 0 && config_.b_has_video != 0) {
        video_.valid = true;
        video_copy_.src_stream = static_cast<int32_t>(video);
    }
    if (audio >= 0 && config_.b_has_audio != 0) {
        audio_.valid = true;
        audio_copy_.src_stream = static_cast<int32_t>(audio);
    }
    if (!video_.valid && !audio_.valid) {
        return -2;
    }
    // Counted after success: reports during the copy carry index 1, a failed load reports 0.
    ++index_;
    return 0;
}

void EditTranscoder2::Content::fastEditProc()
{
    for (int copied = 0; copied < kPacketsPerCopyStep; ++copied) {
        // Asked before each packet. On false the job has ended or this step is queued again, so
        // the loop must be left at once.
        if (!stepMayRun([this] { fastEditProc(); })) {
            return;
        }
        // A read error ends the input as the end of the file does.
        PacketPtr packet = input_.read();
        // The end of the input is not yet success. The source must not have shrunk, its data must
        // reach its announced end, and the output must be completed, in this order; otherwise the
        // job fails.
        if (!packet) {
            const std::string& source = config_.src_configs.front().filename;
            if (sourceWatch_.shrank()) {
                reportEngineError("the source lost data while it was read: " + source);
                endFailed(kErrLoadNext);
                return;
            }
            if (const std::optional<int64_t> dataEnd = shortDataEndMs(input_)) {
                reportEngineError(shortDataEndText(source, *dataEnd));
                endFailed(kErrLoadNext);
                return;
            }
            // Comes before the final report, since completing the file can still fail.
            if (!finishOutput()) {
                endFailed(kErrFileOpen);
                return;
            }
            offset_ += copy_duration_;
            // Forced past the throttle, and made before the final state because nothing may follow
            // that.
            reportProgress(true, copy_duration_);
            endWithState(kSubStateFinished);
            return;
        }
        // A packet left out neither moves the progress nor needs a look at the output.
        if (copyPacket(std::move(packet))) {
            if (outputFailed()) {
                endFailed(kErrFileOpen);
                return;
            }
            reportProgress(false, copy_duration_);
        }
    }
    // Goes to the back of the queue, behind tasks that came in during these packets.
    lifecycle.post([this] { fastEditProc(); });
}

bool EditTranscoder2::Content::copyPacket(PacketPtr packet)
{
    const Channel* channel = nullptr;
    CopyState* copy = nullptr;
    if (video_.valid && packet->stream_index == video_copy_.src_stream) {
        channel = &video_;
        copy = &video_copy_;
    } else if (audio_.valid && packet->stream_index == audio_copy_.src_stream) {
        channel = &audio_;
        copy = &audio_copy_;
    } else {
        // Packets of streams that were not chosen are dropped.
        return false;
    }
    const AVRational timeBase = input_.getStream(static_cast<size_t>(packet->stream_index))->time_base;
    // A packet stamped after the source's length (a damaged or far-off
    // stamp) would stretch the copy to its time.
    const int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    // With a 1/90000 base a stamp of 900000 is 10000 ms; in a source that starts at 0 and lasts
    // 8000 ms the packet is dropped. Packets without any stamp pass.
    if (copy_duration_ > 0 && stamp != AV_NOPTS_VALUE &&
        av_rescale_q(stamp, timeBase, kMilliseconds) - input_.getStartMs() > copy_duration_) {
        return false;
    }
    const int64_t offset = av_rescale_q(offset_, kMilliseconds, timeBase);
    // A missing decoding time takes the last one and is then raised by one tick below.
    int64_t dts = packet->dts == AV_NOPTS_VALUE ? copy->last_dts : packet->dts + offset;
    // A presentation time before the decoding time is lifted to it. AV_NOPTS_VALUE is the smallest
    // 64-bit number, so with a missing decoding time a given presentation time is kept here.
    int64_t pts = packet->pts == AV_NOPTS_VALUE || packet->pts < packet->dts ? dts : packet->pts + offset;
    // Muxers refuse decoding times that do not grow. After 3000, a packet with both times at 3000
    // gets 3001 for both; with a presentation time of 6000 that one stays.
    if (dts <= copy->last_dts) {
        dts = copy->last_dts + 1;
        pts = std::max(pts, dts);
    }
    copy->last_dts = dts;
    packet->dts = dts;
    packet->pts = pts;
    setCurPts(av_rescale_q(pts, timeBase, kMilliseconds));
    // Changed last, because the time base above is looked up by the source's number.
    packet->stream_index = channel->out_stream;
    output_.write(std::move(packet));
    return true;
}

// ---------------------------------------------------------------- end of a job

void EditTranscoder2::Content::closeMedia()
{
    closeChannels();
    input_.close();
}

void EditTranscoder2::Content::endWithState(int32_t subState)
{
    if (subState != kSubStateFinished) {
        // A stopped job's part never takes the output's name.
        output_.discard();
    }
    // Must be done before the job is ended: from then on a new `start` may claim the engine and
    // use these members.
    closeMedia();
    // Copied now, because the report runs when the engine is no longer busy and a new job may have
    // reset index_.
    const int32_t index = index_;
    endJobWithState(subState, config_.mode != 1, [this, subState, index] { cbState(kEngineStopped, subState, index); });
}

void EditTranscoder2::Content::endFailed(int32_t errorNo)
{
    // A stop ends the open or probe of a slow source as a failure: the job
    // ends as stopped.
    if (lifecycle.stopRequested()) {
        endWithState(kSubStateStopped);
        return;
    }
    // A failed job's output is no result, however well its part was written.
    output_.discard();
    // Media first, then copies of the values to report, then the end of the job, for the same
    // reasons as in endWithState.
    closeMedia();
    const int32_t index = index_;
    const float progress = errorProgress();
    lifecycle.endJob([this, errorNo, index, progress] { cbError(errorNo, index, progress); });
}

// ---------------------------------------------------------------- handle

EditTranscoder2::EditTranscoder2() : content_(std::make_unique<Content>()) {}

// Defaulted here, where Content is complete, so that it can be deleted; its destructor ends a
// running job.
EditTranscoder2::~EditTranscoder2() = default;

// A running job goes on undisturbed, as its steps refer to the Content and not to this handle. The
// handle moved from may just be destroyed or assigned to.
EditTranscoder2::EditTranscoder2(EditTranscoder2&& other) noexcept = default;

// The job of the handle assigned to is stopped and waited for first.
EditTranscoder2& EditTranscoder2::operator=(EditTranscoder2&& other) noexcept = default;

int EditTranscoder2::start(EditConfig config)
{
    return content_->start(std::move(config));
}

int EditTranscoder2::stop()
{
    // true waits for the final report, except on the engine's own Worker thread.
    content_->lifecycle.requestStop(true);
    return 0;
}

int EditTranscoder2::pause(bool pause)
{
    Content* content = content_.get();
    // The task may run after this call; it holds the Content's address, which stays valid because
    // shutdown waits for queued tasks.
    content->lifecycle.requestPause(pause, [content](int32_t state) { content->reportState(state); });
    return 0;
}

void EditTranscoder2::setCallback(StateCallback state, NotifyCallback notify, ErrorCallback error,
                                  CombineProgressCallback combineProgress, int userData)
{
    content_->setCallbacks({state, notify, error, combineProgress, userData});
}

int EditTranscoder2::stopEidt()
{
    return 0;
}

}  // namespace multimedia
