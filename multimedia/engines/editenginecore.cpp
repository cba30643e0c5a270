/*
 * Runs an edit job as a chain of short steps, from the first source to the closed output. beginJob
 * resets the timeline, setUpJob opens the output and loads the first source, and editProc then
 * takes one frame from the reader per run and posts itself again. Pictures go through the filter
 * chain and sound through the converter to an encoder, whose packets meet in writePackets. Both
 * kinds move cur_pts_, from which progress is told, while offset_ marks where the current source
 * begins on the output timeline. The encoders must be open before a source is loaded, because
 * loadNext reads just the streams whose channel is valid.
 */
#include "multimedia/engines/editenginecore.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/engines/editenginesteps.h"
#include "multimedia/engines/edittranscoder.h"
#include "multimedia/engines/edittranscoder2.h"
#include "multimedia/engines/transcodesteps.h"
#include "multimedia/filters/outputfilterchain.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/sourcedataend.h"
#include "multimedia/videoedit/frameprocess.h"
#include "multimedia/videoedit/frameprocess2.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/mathematics.h>
}

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace multimedia {

namespace {

// How long one step hands pictures of a long gap to the encoder before it
// lets the next step (or a pause or stop) come.
constexpr auto kFilterSlice = std::chrono::milliseconds(100);

}  // namespace

// Values stand in the field order of EditEngineTraits. With streamChoice false, b_has_video and
// b_has_audio are ignored and both kinds of stream are wanted; the three numbers end up in trace
// lines.
const EditEngineTraits kEditTranscoderTraits{"[EditTranscoder]", false, 437, 444, 460, false};
const EditEngineTraits kEditTranscoder2Traits{"[EditTranscoder2]", true, 349, 363, 391, true};

// traits_ is a reference, so the object passed in must outlive the engine, as the two constants
// above do.
template <class Process, class Handle>
EditEngineCore<Process, Handle>::EditEngineCore(const EditEngineTraits& traits) : traits_(traits)
{
}

template <class Process, class Handle>
EditEngineCore<Process, Handle>::~EditEngineCore() = default;

// ---------------------------------------------------------------- caller's thread

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::beginJob(EditConfig config)
{
    // index_ counts the sources loaded so far. While a source plays, it is therefore one past that
    // source's position in src_configs.
    index_ = 0;
    cur_pts_ = 0;
    offset_ = 0;
    total_duration_ = 0;
    audioSamples_ = 0;
    // encodeFiltered drops each picture at or before this stamp, so the lowest value lets the
    // first picture of a job through whatever its stamp, and no stamp of an earlier job blocks it.
    lastVideoPts_ = INT64_MIN;
    format_.clear();
    // startEncodeAndOutput creates an encoder just for a channel that is not valid; a flag left
    // over from the previous job would keep that stream out of the new output.
    video_.valid = false;
    audio_.valid = false;
    // config is moved from here on, so the lines below must read config_.
    config_ = std::move(config);
    count_ = static_cast<int32_t>(config_.src_configs.size());
    video_config_ = config_.video_config;
    audio_.audio_config_ = config_.audio_config;
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::setCallbacks(const Callbacks& callbacks)
{
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callbacks_ = callbacks;
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::reportEngineError(const std::string& message) const
{
    printError(traits_.logPrefix + message);
}

// ---------------------------------------------------------------- reports

template <class Process, class Handle>
typename EditEngineCore<Process, Handle>::Callbacks EditEngineCore<Process, Handle>::callbacks()
{
    // The set is copied under the lock and called after its release. A callback may thus call
    // setCallbacks without a deadlock, and a slow one does not hold up the caller's thread.
    std::lock_guard<std::mutex> lock(callbackMutex_);
    return callbacks_;
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::cbCombinProgress(int32_t index, float single, float total)
{
    Callbacks cb = callbacks();
    if (cb.combineProgress) {
        cb.combineProgress(index, single, total, count_, cb.userData);
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::reportProgress(bool finished, int64_t sourceLength)
{
    // index_ reaches count_ as soon as the last source is loaded, so finished is needed too. This
    // report goes round the throttle and cannot be swallowed by it.
    if (finished && index_ == count_) {
        cbCombinProgress(index_, 100.0f, 100.0f);
        return;
    }
    if (!progressThrottle_.due(finished)) {
        return;
    }
    // With offset_ 10000, cur_pts_ 12500 and a source of 5000 ms, the single figure comes from
    // 2500 of 5000, the total from 12500 of total_duration_.
    const float single = finished ? 100.0f : capProgress(percentOf(cur_pts_ - offset_, sourceLength));
    const float total = capProgress(percentOf(cur_pts_, total_duration_));
    cbCombinProgress(index_, single, total);
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::updateProgress(bool finished)
{
    reportProgress(finished, longestPipeline());
}

// ---------------------------------------------------------------- set-up

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::editStart()
{
    setUpJob([this] { return startEncodeAndOutput(); }, [this] { return loadNext(); }, [this] { editProc(); });
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::setUpJob(const std::function<int()>& openOutput,
                                               const std::function<int()>& loadFirst, std::function<void()> firstStep)
{
    // The output comes first because it sets valid and out_stream of each channel, and loading the
    // first source depends on both.
    if (openOutput() != 0) {
        endFailed(kErrFileOpen);
        return;
    }
    if (loadFirst() != 0) {
        endFailed(kErrLoadNext);
        return;
    }
    // The clock starts after the set-up, so the time logged for a job that ran leaves out opening
    // the encoders and the first source.
    start_time_ = std::chrono::steady_clock::now();
    if (!lifecycle.beginRunning()) {
        endWithState(kSubStateStopped);
        return;
    }
    // The set-up itself runs on the Worker, where steps run one at a time, so the posted step
    // cannot begin before the running state below has been reported.
    lifecycle.post(std::move(firstStep));
    reportState(kEngineRunning);
}

// Goes through all sources even when both encoders exist, because each one's length counts towards
// total_duration_. A source that does not open adds no length and does not fail the job here.
template <class Process, class Handle>
int EditEngineCore<Process, Handle>::startEncodeAndOutput()
{
    const bool wantVideo = !traits_.streamChoice || config_.b_has_video != 0;
    const bool wantAudio = !traits_.streamChoice || config_.b_has_audio != 0;
    total_duration_ = 0;
    std::vector<AVCodecContext*> streams;
    for (const SrcConfig& source : config_.src_configs) {
        FileInput input(source.filename, {});
        if (!input.isOpened()) {
            continue;
        }
        const int64_t duration = editSourceDuration(source, input, traits_.cutTraceLine, traits_.speedTraceLine);
        total_duration_ += duration;
        if (traits_.traceSourceLength) {
            logFormat(LogLevel::Debug, "editenginecore", "%s - %d total_duration_:%lld curDuration:%lld\n", "startEncodeAndOutput",
                         traits_.totalTraceLine, static_cast<long long>(total_duration_),
                         static_cast<long long>(duration));
        } else {
            logFormat(LogLevel::Debug, "editenginecore", "%s - %d total_duration_:%lld\n", "startEncodeAndOutput", traits_.totalTraceLine,
                         static_cast<long long>(total_duration_));
        }
        // The stream number is the count of encoders already in the list. If the first source has
        // only sound and the second brings pictures, audio becomes stream 0 and video stream 1.
        if (!video_.valid && wantVideo && input.getBestVideoStream() >= 0) {
            video_.out_stream = static_cast<int32_t>(streams.size());
            if (createVideoEncoder() != 0) {
                return -3;
            }
            // The list holds plain pointers; the encoder stays owned by its channel.
            streams.push_back(video_.encoder.getRawContext());
        }
        if (!audio_.valid && wantAudio && input.getBestAudioStream() >= 0) {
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
    output_ = FileOutput(config_.filename, streams, [](AVStream*) { return true; }, format_);
    if (!output_.isOpened()) {
        reportEngineError("the output could not be opened: " + config_.filename);
        return -4;
    }
    return 0;
}

template <class Process, class Handle>
VideoEncoderSettings EditEngineCore<Process, Handle>::encoderSettings() const
{
    VideoEncoderSettings settings;
    settings.destination = config_.filename;
    settings.video = video_config_;
    settings.timeBase = video_.time_base;
    settings.bitrateMode = config_.bitrate_mode;
    settings.compressProfile = config_.compress_profile;
    return settings;
}

template <class Process, class Handle>
int EditEngineCore<Process, Handle>::openVideoEncoder(const VideoInfo& info, const VideoEncoderConfig& config,
                                                      const VideoEncoderSettings& settings, bool hardware)
{
    // The callback captures config and settings by value, so it does not depend on the caller's
    // objects. The time base is put in before configureVideoContext, which can therefore see it.
    video_.encoder = Encoder(
        info,
        [config, settings](AVCodecContext* context) {
            context->time_base = settings.timeBase;
            config.configureVideoContext(context, settings);
            return true;
        },
        {}, hardware);
    if (!video_.encoder.isOpened() || !video_.encoder.getRawContext()) {
        reportEngineError("the video encoder could not be opened.");
        return -1;
    }
    return 0;
}

template <class Process, class Handle>
int EditEngineCore<Process, Handle>::createAudioEncoder()
{
    audio_.valid = true;
    // One tick is one sample: at 48000 Hz a second is 48000 ticks.
    audio_.time_base = AVRational{1, audio_.audio_config_.sampleRate};
    return openEditAudioEncoder(audio_.audio_config_, traits_.logPrefix, audio_.encoder, audio_.encoder_info_) ? 0
                                                                                                              : -1;
}

// Replaces the pipelines of the previous source with those of the next. The encoders, the output
// and the timeline carry on, which is what joins the sources into one file.
template <class Process, class Handle>
int EditEngineCore<Process, Handle>::loadNext()
{
    if (index_ == count_) {
        return -1;
    }
    const SrcConfig& source = config_.src_configs[static_cast<size_t>(index_)];
    sourceWatch_ = SourceFileWatch(source.filename);
    // The reader holds a pointer to video_.process and may be reading it ahead, so it has to let
    // go before that object is replaced below.
    reader_.clear();
    // Closing the chain and clearing converterBuilt make both get built anew from the next
    // source's first frames, whose size or channel count may differ.
    video_filter_.close();
    audio_.converterBuilt = false;
    video_.inReader = false;
    audio_.inReader = false;
    logFormat(LogLevel::Debug, "editenginecore", "filename:%s\n", source.filename.c_str());

    // Only the streams the job writes are read.
    if (video_.valid) {
        video_.process = Process(Process::kVideo, source.filename);
        if (video_.process.isOpened()) {
            reader_.add(&video_.process, video_.out_stream);
            video_.inReader = true;
            // The edits are set before the length is asked for, since a cut or a speed changes it,
            // and before readAhead starts working on the pipeline.
            video_.process.setVideoCrop(source.cut_out);
            video_.process.setVideoEffect(source.special_effect);
            video_.process.setWatermark(source.add_watermark);
            video_.process.setCut(source.cut);
            video_.process.setSubtitle(source.subtitles);
            video_.process.setSpeed(source.speed);
            videoInfo_ = video_.process.getVideoInfo();
            videoLength_ = video_.process.getDuration();
            // Decoding and editing the pictures overlap their encoding.
            reader_.readAhead(&video_.process);
        }
    }
    if (audio_.valid) {
        loadAudio(source);
    }
    // Advanced even when no pipeline opened, so after -2 another call goes on to the following
    // source instead of trying the same one again.
    ++index_;
    return video_.inReader || audio_.inReader ? 0 : -2;
}

// ---------------------------------------------------------------- main loop

template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::stepMayRun(std::function<void()> again)
{
    return lifecycle.stepMayRun([this] { endWithState(kSubStateStopped); }, std::move(again));
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::editProc()
{
    if (!stepMayRun([this] { editProc(); })) {
        return;
    }
    // A missing frame does not yet mean the end. Just when the reader is also at its end does the
    // source count as played; otherwise the step is posted again.
    int32_t stream = -1;
    FramePtr frame = reader_.getNext(stream);
    if (frame) {
        // Writing packets returns no result, so a refused packet shows up only in the output's
        // error count, which is looked at after each frame.
        if (!handleFrame(std::move(frame), stream) || outputFailed()) {
            endFailed(kErrFileOpen);
            return;
        }
        updateProgress(false);
        lifecycle.post([this] { editProc(); });
        return;
    }
    if (!reader_.atEnd()) {
        lifecycle.post([this] { editProc(); });
        return;
    }
    sourceEnded();
}

// A frame of neither stream is passed over and counts as success. Sound has no result of its own
// here; trouble in writing it is found by outputFailed.
template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::encodeFrame(FramePtr frame, int32_t stream)
{
    if (video_.valid && stream == video_.out_stream) {
        return encodeVideo(std::move(frame));
    }
    if (audio_.valid && stream == audio_.out_stream) {
        encodeAudio(std::move(frame));
    }
    return true;
}

template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::encodeVideo(FramePtr frame)
{
    if (!lazyInitDstVideoFilter(*frame)) {
        return false;
    }
    // The reference is taken before the frame is moved into the chain, and flushVideoFilter later
    // repeats it. If it cannot be taken, the source ends without that repeat, but the job goes on.
    lastPicture_ = makeFrame();
    if (lastPicture_ && av_frame_ref(lastPicture_.get(), frame.get()) < 0) {
        lastPicture_.reset();
    }
    if (video_filter_.push(std::move(frame))) {
        encodeFiltered(false);
    }
    return true;
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::encodeFiltered(bool toEnd)
{
    const AVRational filterTimeBase = video_filter_.getOutTimeBase();
    const auto sliceEnd = std::chrono::steady_clock::now() + kFilterSlice;
    while (!lifecycle.stopRequested() && (toEnd || std::chrono::steady_clock::now() < sliceEnd)) {
        FramePtr picture = video_filter_.pull();
        if (!picture) {
            return;
        }
        // A type left over from decoding would tell the encoder which kind of picture to make;
        // with none set it chooses for itself.
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        // In a time base of 1/25, a picture at 2000 ms gets stamp 50. If 50 was the last one
        // encoded, it is skipped, and the next accepted stamp is 51 or later.
        const int64_t pts = av_rescale_q(picture->pts, filterTimeBase, video_.time_base);
        // A slot already taken (the repeat that ends a source may meet the
        // next source's first picture) would reach the muxer twice.
        if (pts <= lastVideoPts_) {
            continue;
        }
        lastVideoPts_ = pts;
        writePackets(video_.encoder.encode(std::move(picture), pts), video_.out_stream);
        setCurPts(av_rescale_q(pts, video_.time_base, AVRational{1, 1000}));
        updateProgress(false);
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::flushVideoFilter(int64_t endMs)
{
    // Without a chain nothing is held back, but the reference must still go, or the next source's
    // flush could repeat a picture of this one.
    if (!video_.valid || !video_filter_.isValid()) {
        lastPicture_.reset();
        return;
    }
    // The frame-rate step shows a picture only once the next one arrives:
    // the same picture one output frame later (the chain takes ms) lets the
    // last one out and stays in the chain, unseen.
    if (lastPicture_) {
        // With a last picture at 1960 ms and a time base of 1/25, the repeat is due at 2000 ms at
        // the earliest. An endMs of 3000 moves it to 3000, so the last picture fills the time up
        // to there; an endMs of 0 leaves it at 2000.
        lastPicture_->pts =
            std::max(lastPicture_->pts + av_rescale_q(1, video_.time_base, AVRational{1, 1000}), endMs);
        video_filter_.push(std::move(lastPicture_));
    }
    // No time slice applies here, because the chain is closed next and pictures still inside would
    // be lost. A stop request still ends the loop.
    encodeFiltered(true);
    video_filter_.close();
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::endSourcePictures()
{
    // With offset_ 4000, 3000 ms of pictures and 3200 ms of sound, the source ends at 7200 and its
    // last picture is held until then. This must run before loadNext, which replaces the lengths
    // it is worked out from.
    const int64_t sourceEnd = offset_ + longestPipeline();
    flushVideoFilter(sourceEnd);
    offset_ = sourceEnd;
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::lazyInitDstAudioFilter(const AVFrame& frame)
{
    // Built once per source, with the channel count of the frame at hand; loadNext clears the
    // flag.
    if (!audio_.converterBuilt) {
        audio_.converter = makeOutputAudioConverter(audio_.encoder_info_, frame.ch_layout.nb_channels);
        audio_.converterBuilt = true;
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::writeAudio(FramePtr frame)
{
    // Counted before the frame is moved away. The frame must already have the encoder's sample
    // rate, since the count is turned into time with it: 96000 samples at 48000 Hz are 2000 ms.
    audioSamples_ += frame->nb_samples;
    writePackets(audio_.encoder.encode(std::move(frame)), audio_.out_stream);
    if (audio_.encoder_info_.sampleRate > 0) {
        setCurPts(av_rescale(audioSamples_, 1000, audio_.encoder_info_.sampleRate));
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::writePackets(PacketList packets, int32_t stream)
{
    for (PacketPtr& packet : packets) {
        // Packets from either encoder pass here; the stream number given at set-up tells the
        // output which track each belongs to.
        packet->stream_index = stream;
        output_.write(std::move(packet));
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::padAudioTo(int64_t ms)
{
    if (audio_.valid) {
        // These packets go straight to writePackets and not through writeAudio, so the silence
        // itself does not move cur_pts_.
        encodeSilenceUntil(audio_.encoder, audio_.encoder_info_, ms, audioSamples_,
                           [this](PacketList packets) { writePackets(std::move(packets), audio_.out_stream); });
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::finishAudio(int64_t ms)
{
    if (!audio_.valid) {
        return;
    }
    FramePtr tail = audio_.converterBuilt ? audio_.converter.takeAll() : nullptr;
    const int64_t held = tail ? tail->nb_samples : 0;
    // For ms 2000 at 48000 Hz the target is 96000 samples. With 95000 already encoded, 1000 are
    // wanted; if the converter holds 600, the remaining 400 are silence. When more is held than
    // wanted, the held count wins and no sound is cut off.
    const int64_t wanted = av_rescale(ms, audio_.encoder_info_.sampleRate, 1000) - audioSamples_;
    for (FramePtr& frame : lastAudioFrames(audio_.encoder.getRawContext(), audio_.encoder_info_, std::move(tail),
                                           std::max(held, wanted))) {
        writeAudio(std::move(frame));
    }
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::flushChannel(Channel& channel)
{
    if (!channel.valid) {
        return;
    }
    // The encoder gives up the packets it still holds before it is closed; output_ must still be
    // open to take them.
    writePackets(channel.encoder.reset(), channel.out_stream);
    channel.encoder.close();
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::finishJob()
{
    // Both encoders are emptied before the output closes, and 100 % is told only once the trailer
    // is known to be written.
    flushChannel(video_);
    flushChannel(audio_);
    if (!finishOutput()) {
        endFailed(kErrFileOpen);
        return;
    }
    updateProgress(true);
    endWithState(kSubStateFinished);
}

template <class Process, class Handle>
int64_t EditEngineCore<Process, Handle>::longestPipeline()
{
    // A pipeline that is not in the reader is left out, so a stale videoLength_ of an earlier
    // source does not count. With neither in the reader the length is 0.
    int64_t longest = 0;
    if (video_.inReader) {
        longest = std::max(longest, videoLength_);
    }
    if (audio_.inReader) {
        longest = std::max(longest, audio_.process.getDuration());
    }
    return longest;
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::setCurPts(int64_t pts)
{
    // Pictures and sound report in turn and may lag behind each other; taking the larger value
    // keeps progress from stepping back.
    cur_pts_ = std::max(cur_pts_, pts);
}

template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::endIfSourceCutShort()
{
    // index_ is already past the source being read, hence the 1 taken off; the lower bound of 0
    // keeps the position from going negative.
    const std::string& source = config_.src_configs[static_cast<size_t>(std::max(index_ - 1, 0))].filename;
    // The picture pipeline is asked first, and the sound pipeline only when that gives no answer.
    std::optional<int64_t> dataEnd = video_.inReader ? video_.process.getShortDataEndMs() : std::nullopt;
    if (!dataEnd && audio_.inReader) {
        dataEnd = audio_.process.getShortDataEndMs();
    }
    if (sourceWatch_.shrank()) {
        reportEngineError("the source lost data while it was read: " + source);
    } else if (dataEnd) {
        reportEngineError(shortDataEndText(source, *dataEnd));
    } else {
        return false;
    }
    // What was read goes out: the picture the chain holds back (one frame
    // long) and the sound the converter holds, nothing after them.
    flushVideoFilter(0);
    // A length of 0 makes the wanted count zero or negative, so exactly the samples still held go
    // out, without added silence.
    finishAudio(0);
    flushChannel(video_);
    flushChannel(audio_);
    endFailed(kErrLoadNext);
    return true;
}

template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::endIfStopped()
{
    // encodeFiltered returns without a word when a stop comes, so a caller that flushed pictures
    // has to ask here before it goes on to the next source.
    if (!lifecycle.stopRequested()) {
        return false;
    }
    endWithState(kSubStateStopped);
    return true;
}

// ---------------------------------------------------------------- end of a job

// One packet the muxer refuses fails the job, as it stops FFmpeg's own
// command line: a file with a hole in a track (or an empty one) is no result.
template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::outputFailed() const
{
    return output_.getWriteErrorCount() != 0;
}

// Writes the trailer, which may flush queued packets the muxer then refuses;
// false when any packet or the trailer was lost.
template <class Process, class Handle>
bool EditEngineCore<Process, Handle>::finishOutput()
{
    output_.close();
    return !outputFailed();
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::closeChannels()
{
    output_.close();
    // The reader goes before the pipelines it points to are closed. The encoders are closed
    // without being emptied, so flushChannel has to come earlier where their last packets matter.
    reader_.clear();
    video_filter_.close();
    lastPicture_.reset();
    audio_.converter.close();
    audio_.converterBuilt = false;
    for (Channel* channel : {static_cast<Channel*>(&video_), static_cast<Channel*>(&audio_)}) {
        channel->process.close();
        channel->encoder.close();
        channel->inReader = false;
    }
    format_.clear();
}

template <class Process, class Handle>
void EditEngineCore<Process, Handle>::endJobWithState(int32_t subState, bool reportOver,
                                                      std::function<void()> reportState)
{
    // Measured before the end is handed over, so time spent in the callbacks is not included.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start_time_)
                             .count();
    // reportState is the function passed in, not the virtual member of the same name. It is moved
    // into the closure so that it lives as long as the report needs it; the callbacks are fetched
    // when the report runs, so the latest set is used.
    lifecycle.endJob([this, subState, reportOver, elapsed, reportState = std::move(reportState)] {
        Callbacks cb = callbacks();
        if (cb.notify) {
            // Only a finished job gives 1; a stopped or failed one gives 0.
            cb.notify(subState == kSubStateFinished ? 1 : 0, cb.userData);
        }
        reportState();
        if (reportOver) {
            logFormat(LogLevel::Debug, "editenginecore", "over ... past duration:%lld\n", static_cast<long long>(elapsed));
        }
    });
}

// The member bodies live in this source file, so the two pairs used are instantiated here. A
// further engine needs its own line, or its calls will not link.
template class EditEngineCore<FrameProcess, EditTranscoder>;
template class EditEngineCore<FrameProcess2, EditTranscoder2>;

}  // namespace multimedia
