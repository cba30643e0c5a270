#include "multimedia/view/framegenerator.h"
#include "multimedia/base/log.h"

#include "multimedia/filters/audiofilter.h"
#include "multimedia/filters/audiomixer.h"
#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/filters/soundprocessor.h"
#include "multimedia/filters/videofilter.h"
#include "multimedia/io/iointerrupt.h"
#include "multimedia/readers/blankframes.h"
#include "multimedia/videoedit/editprocess.h"
#include "multimedia/videoedit/imageprocess.h"
#include "multimedia/videoedit/settingsjson.h"
#include "multimedia/videoedit/videoedit.h"
#include "multimedia/view/editsettings.h"
#include "multimedia/view/framelistcache.h"
#include "multimedia/view/soundoutput.h"
#include "multimedia/base/worker.h"

#include <QCoreApplication>
#include <QEvent>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/mathematics.h>
#include <libavutil/samplefmt.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace multimedia {

namespace {

constexpr int kEndOfMediaEvent = 1000;
constexpr int kPauseSeek = 1;  // PauseState_seek
constexpr int kPauseTaken = 2;
constexpr int kSleepSliceMs = 50;
// A decode loop with nothing ready looks again after this long rather than
// spinning on a pool thread.
constexpr int kStarvedMs = 3;
constexpr int kCachePauseMs = 30;
constexpr int kEndPauseMs = 5;
constexpr int64_t kEndThresholdMs = 1999;
constexpr int kMixWaitMs = 30;
constexpr int kMixWaitTries = 4;
constexpr int kMixFillTries = 8;
// How long a follower waits for its source's first time before it plays on
// its own clock (a source that never plays).
constexpr int kSourceWaitMs = 5000;
const AVRational kMilliseconds{1, 1000};

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void post(Worker& worker, std::function<void()> task) { worker.invoke(std::packaged_task<void()>(std::move(task))); }

// Runs the task on the worker and waits for this task only: the loops keep
// re-posting, so the worker's queue never drains while they run.
void postAndWait(Worker& worker, std::function<void()> task)
{
    std::packaged_task<void()> packaged(std::move(task));
    std::future<void> done = packaged.get_future();
    worker.invoke(std::move(packaged));
    done.wait();
}

template <class Result>
Result callOn(Worker& worker, std::function<Result()> task)
{
    std::packaged_task<Result()> packaged(std::move(task));
    std::future<Result> result = packaged.get_future();
    worker.invoke(std::packaged_task<void()>([&packaged] { packaged(); }));
    return result.get();
}

class EndOfMediaEvent : public QEvent {
public:
    explicit EndOfMediaEvent(int generation)
        : QEvent(static_cast<QEvent::Type>(kEndOfMediaEvent)), generation(generation)
    {
    }
    const int generation;
};

// Working values of one audio track's settings.
struct TrackValues {
    std::string filePath;
    int fadeIn = 0;
    int fadeOut = 0;
    int denoise = 0;
    int volume = 100;
};

AudioFilter makeTrackFilter(const TrackValues& values, const AudioInfo& info, int64_t durationMs)
{
    std::list<FilterInfo> filters;
    filters.push_back(AudioFilter::getVolumeFilterInfo("volume", static_cast<float>(values.volume) / 100.0f));
    if (values.fadeIn != 0) filters.push_back(AudioFilter::getAfadeFilterInfo("afade-in", "in", 1, 2));
    if (values.fadeOut != 0) {
        filters.push_back(AudioFilter::getAfadeFilterInfo("afade-out", "out", durationMs / 1000 - 1, 1));
    }
    if (values.denoise != 0) {
        filters.push_back(AudioFilter::getLowPassFilterInfo("lowpass", 3000));
        filters.push_back(AudioFilter::getHighPassFilterInfo("highpass", 500));
    }
    filters.push_back(AudioFilter::getFormatFilterInfo("format", info));
    return AudioFilter(info, kMilliseconds, std::move(filters));
}

// The pictures a video channel hands out, converted into buffers that no one
// holds any more where there is one (the scene keeps the picture it shows
// until the next arrives): a fresh picture buffer for every frame costs more
// in page faults than its conversion.
class PictureSlots {
public:
    QImage convert(const FramePtr& frame)
    {
        if (!frame) return {};
        QImage* slot = nullptr;
        for (QImage& each : slots_) {
            if (each.isDetached()) {
                slot = &each;
                break;
            }
        }
        if (slot == nullptr) {
            slot = &slots_[next_];
            next_ = (next_ + 1) % slots_.size();
        }
        if (!ImageProcess::frame2QImage(*frame, *slot)) return {};
        // Columns the conversion leaves out (past a multiple of 16) are black.
        if (slot->width() != frame->width) return slot->copy(0, 0, frame->width, frame->height);
        return *slot;
    }

    void clear() { slots_ = {}; }

private:
    std::array<QImage, 3> slots_;
    size_t next_ = 0;
};

// Another reference to the frame's buffers: the video path only reads them.
FramePtr shareFrame(const AVFrame& frame)
{
    FramePtr reference = makeFrame();
    if (!reference || av_frame_ref(reference.get(), &frame) < 0) return nullptr;
    return reference;
}

// Samples held back between calls so that every frame handed on has exactly
// `samples` samples.
struct CarryBuffer {
    FramePtr held;  // nb_samples is the capacity; `count` are in use
    int count = 0;
    int samples = 0;

    void prepare(const AudioInfo& info)
    {
        held.reset();
        count = 0;
        samples = editsettings::equalFrameSamples(info.sampleRate);
    }

    bool fits(const AVFrame& frame) const
    {
        return held && held->format == frame.format && held->ch_layout.nb_channels == frame.ch_layout.nb_channels;
    }

    FramePtr shaped(const AVFrame& like) const
    {
        FramePtr frame = makeFrame();
        if (!frame) return nullptr;
        frame->format = like.format;
        frame->sample_rate = like.sample_rate;
        frame->nb_samples = samples;
        if (av_channel_layout_copy(&frame->ch_layout, &like.ch_layout) < 0 ||
            av_frame_get_buffer(frame.get(), 32) < 0) {
            return nullptr;
        }
        av_frame_copy_props(frame.get(), &like);
        return frame;
    }

    FrameList split(FramePtr frame)
    {
        FrameList out;
        if (!frame || samples <= 0) return out;
        const auto format = static_cast<AVSampleFormat>(frame->format);
        const int channels = frame->ch_layout.nb_channels;
        if (!fits(*frame)) {
            held = shaped(*frame);
            count = 0;
            if (!held) return out;
        }
        const int input = frame->nb_samples;
        if (count + input < samples) {
            av_samples_copy(held->extended_data, frame->extended_data, count, 0, input, channels, format);
            count += input;
            return out;
        }
        int offset = 0;
        if (count > 0) {
            FramePtr first = shaped(*frame);
            if (!first) return out;
            av_samples_copy(first->extended_data, held->extended_data, 0, 0, count, channels, format);
            offset = samples - count;
            av_samples_copy(first->extended_data, frame->extended_data, count, 0, offset, channels, format);
            count = 0;
            out.push_back(std::move(first));
        }
        while (input - offset >= samples) {
            FramePtr next = shaped(*frame);
            if (!next) return out;
            av_samples_copy(next->extended_data, frame->extended_data, 0, offset, samples, channels, format);
            offset += samples;
            out.push_back(std::move(next));
        }
        count = input - offset;
        av_samples_copy(held->extended_data, frame->extended_data, 0, offset, count, channels, format);
        return out;
    }
};

}  // namespace

struct FrameGenerator::Content {
    struct Channel {
        std::atomic<bool> opened{false};
        std::atomic<bool> ended{false};
        std::atomic<int64_t> lastTime{0};
        std::mutex readerLock;
        FrameReader reader;
        FrameListCache2 cache;
        Worker worker;
    };
    struct VideoConfig : Channel {
        VideoFilter filter;
        FramePtr lastShown;
        // After a seek that read the file again: the newest frame not after
        // the target so far, which is the one shown at the target once a
        // later one shows it ends there. Read worker only.
        bool aimPending = false;
        FramePtr leadIn;
        // The source time of the last seek's target, -1 when it has none: a
        // paused seek's picture is the frame that plays at the target, and
        // it shows the subtitles of that time, not those of the frame's
        // start a little before. Written by the read worker.
        std::atomic<int64_t> aimSourceTime{-1};
        PictureSlots sourcePictures;
        PictureSlots effectPictures;
        std::string subtitle;
        int canvasWidth = 0;
        int canvasHeight = 0;
        int inverseTelecine = 0;
    };
    struct AudioConfig : Channel {
        SoundProcessor processor;
        AudioTranscoder converter;
        SoundOutput output;
        AudioInfo outputFormat;
        AudioFilter filter;
        std::string text;
        std::string previousText;
        std::atomic<bool> enabled{false};
        int index = 0;
        bool changed = false;
        CarryBuffer carry;
        std::atomic<bool> dropCarry{false};
        double moveTime = 0;
        std::optional<FrameList> mixQueue;
    };

    Content(FrameGenerator* generator, Type generatorType);

    // State.
    int readState() const { return state.load(); }
    void setState(int next);
    // Only from `from`: false, and nothing changed, when a stop came first.
    bool moveState(int from, int to);
    void setStateSilently(int next);
    // What FFmpeg asks while the start opens the source and while the reader
    // reads it: a stop need not wait for a silent server's timeout.
    bool stopAsked() const;
    // Ends a seek in state 4 with a frame (or the end of the input) the loop
    // looked for when `seen` seeks had begun; false when another has begun
    // since: that frame belongs before it, and neither shows nor ends it.
    bool finishSeek(int seen);
    void cacheVideoFrame(FramePtr frame);
    int64_t leadInSpan();
    int64_t aimedSourceTime(int64_t target);
    void resume();
    void fulfilPromise();

    // Clock.
    // countsAt: a new speed the played time counts at, set with it.
    void setPlayedTime(int64_t played, std::optional<double> countsAt = std::nullopt);
    // The clock told by the source (or by a caller of the slot).
    void followClock(int64_t played, std::optional<double> countsAt);
    void syncClockByMode(int64_t played);
    bool seekAskedSinceTaken();
    int64_t currentPlayed();
    int64_t playPosition();
    void startClock(bool paused);
    void pauseClock();
    void resumeClock();
    void stopClock();
    bool waitWhileNotSeeking(int64_t ms);
    bool syncSleep(Channel& channel, int64_t time);
    void speedTask(float value);

    // Start, loops and stop.
    bool startSequence(bool paused);
    void startTask(bool paused);
    void applyPlayConfig();
    void readTurn();
    bool readStep();
    void seekStep();
    void endTest();
    void videoTurn();
    void audioTurn();
    FramePtr takeFrame(Channel& channel, int limit);
    bool holdForSource();
    void trim(Channel& channel, int limit);
    void postEndOfMedia();
    void stopStep(bool now);
    void resetChannels(bool now);
    void endLoops();
    Channel& active() { return type == kVideo ? static_cast<Channel&>(video) : static_cast<Channel&>(tracks[0]); }
    int64_t activeDuration();

    // Audio path.
    void resetDevice();
    void resetAudioMix();
    void clearTrack(AudioConfig& track);
    void lazyInitAudioFilter();
    void reinitTrack(AudioConfig& track, TrackValues& values, bool& fileChanged);
    FrameList audioPath(FramePtr frame);
    FrameList getMixAudioFrame(FrameList frames);
    FrameList getNextFrames(AudioConfig& track);
    FrameList trackFrames(AudioConfig& track, FramePtr frame);
    bool anyMixQueue() const;

    // Video path.
    void renderFrame(FramePtr frame);
    bool lazyInitVideoFilter(const AVFrame& rendered);

    // Timeline.
    void resetPlayedTime(int64_t position, bool clearCache);
    int setter(Worker& worker, bool wait, std::function<void()> task);
    // One clip edit of the active reader on the read worker, waited for;
    // a result that is not negative is the position the play restarts at.
    int clipEdit(std::function<int(FrameReader&)> edit, bool clearCache);

    FrameGenerator* owner;
    const Type type;
    Worker readWorker;
    Worker controlWorker;
    // Taken before `stateLock` and held until a change of state is
    // announced: changes made on different workers are heard in the order
    // they were made, so the last state heard is the state.
    std::recursive_mutex reportLock;
    std::mutex stateLock;
    std::mutex startLock;
    std::atomic<int> state{kStopped};
    std::atomic<int> pauseState{0};
    // A resume asked while a paused seek runs, taken when it ends; under the
    // state lock.
    bool resumeAfterSeek = false;
    // The seeks begun, clip edits included; counted under the state lock. A
    // loop reads it before the state: a frame it took before a later seek
    // began (the next picture waits for its time, up to a second) is then
    // known as one from before that seek.
    std::atomic<int> seeks{0};
    std::atomic<int> endFlag{1};
    // The read loop met the end of the input while seeking: a seek that has
    // found no frame by then never will (pictures that do not decode), and
    // ends there. Read worker writes; cleared by each seek and clip edit.
    std::atomic<bool> seekFoundEnd{false};
    QString filename;
    std::atomic<int64_t> pendingSeek{-1};
    std::atomic<int64_t> lastSeekTarget{0};
    std::atomic<double> speed{1.0};

    std::mutex clockLock;
    int clockState = 0;
    Clock::time_point clockStart;
    int64_t playedTime = 0;
    // The speed the played time counts at, written with it under the clock
    // lock. A follower takes its source's with each announcement, whose time
    // counts at that speed, and keeps it through its own speed change: the
    // two generators' changes never land together, and in between the
    // pictures ran twice as far ahead (all dropped as late, up to the end of
    // the clip, which then stopped the video) or half as far.
    std::atomic<double> clockSpeed{1.0};
    // The follower's clock is its source's since its first announcement in
    // this run; under the clock lock.
    bool clockFromSource = false;
    // Given for the next start only; a start without one starts the clock
    // at its own moment.
    std::optional<Clock::time_point> startPoint;
    std::atomic<int> syncMode{0};
    // Set on a generator that follows another's clock (sync mode 1 with a
    // source): its seeks, speed changes and timeline changes leave the clock
    // to the source's announcements, which come from the source's own seek.
    // Setting it here as well would put it behind by however long its own
    // (slower, exact video) seek took.
    std::atomic<bool> follows{false};
    std::atomic<FrameGenerator*> source{nullptr};
    // The source's clock announcements, called on the source's workers.
    QMetaObject::Connection syncConnection;
    // A follower's clock runs from the start point while its source still
    // opens; until the source tells it the time, its pictures would all be
    // dropped as late and then stand still while the sound catches up. The
    // video loop holds its pictures until then (holdSince: its own).
    std::atomic<bool> awaitingSource{false};
    std::optional<Clock::time_point> holdSince;
    // The source tells its time with its first frame of each playback; a
    // follower started after that does not wait.
    std::atomic<bool> announced{false};

    VideoConfig video;
    std::array<AudioConfig, 4> tracks;
    EditProcess editProcess;
    AudioMixer mixer;
    AudioInfo mixFormat;
    std::string previousAudioFile;
    std::string playConfig;
    std::atomic<int> videoLimit{33};
    std::atomic<int> audioLimit{66};
    std::promise<int>* promise = nullptr;
    std::atomic<int64_t> lastAudioTime{-1};
    // Counts the playbacks so that an end event of an earlier one is ignored.
    std::atomic<int> generation{0};
    std::atomic<bool> endPosted{false};
};

FrameGenerator::Content::Content(FrameGenerator* generator, Type generatorType) : owner(generator), type(generatorType)
{
    mixFormat.codecId = AV_CODEC_ID_NONE;
    mixFormat.sampleFormat = AV_SAMPLE_FMT_S16P;
    mixFormat.channelLayout = AV_CH_LAYOUT_STEREO;
    mixFormat.sampleRate = 44100;
    mixFormat.frameSize = 1024;
    for (size_t i = 0; i < tracks.size(); ++i) {
        tracks[i].index = static_cast<int>(i);
        tracks[i].outputFormat = mixFormat;
        tracks[i].converter = AudioTranscoder(mixFormat);
    }
}

// ---- state ----

void FrameGenerator::Content::setState(int next)
{
    std::lock_guard<std::recursive_mutex> report(reportLock);
    {
        std::lock_guard<std::mutex> guard(stateLock);
        if (state.exchange(next) == next) return;
    }
    if (owner) emit owner->statusChanged(next);
}

bool FrameGenerator::Content::moveState(int from, int to)
{
    std::lock_guard<std::recursive_mutex> report(reportLock);
    {
        std::lock_guard<std::mutex> guard(stateLock);
        if (state != from) return false;
        state = to;
    }
    if (owner) emit owner->statusChanged(to);
    return true;
}

bool FrameGenerator::Content::stopAsked() const
{
    const int current = state.load();
    return current == kStopping || current == kStopped;
}

void FrameGenerator::Content::setStateSilently(int next)
{
    std::lock_guard<std::mutex> guard(stateLock);
    state = next;
}

void FrameGenerator::Content::fulfilPromise()
{
    std::lock_guard<std::mutex> guard(stateLock);
    if (promise) {
        promise->set_value(1);
        promise = nullptr;
    }
}

// A frame taken before a seek asked while paused was performed is from the
// old position: it must not end that seek, nor move the follower's clock
// back there.
bool FrameGenerator::Content::seekAskedSinceTaken()
{
    return readState() == kSeeking && pauseState == kPauseSeek;
}

bool FrameGenerator::Content::finishSeek(int seen)
{
    std::unique_lock<std::recursive_mutex> report(reportLock);
    bool resumeNow = false;
    {
        std::lock_guard<std::mutex> guard(stateLock);
        if (seeks != seen) return false;
        if (state != kSeeking) return true;
        if (promise) {
            promise->set_value(1);
            promise = nullptr;
        }
        state = kPaused;
        pauseState = 0;
        resumeNow = std::exchange(resumeAfterSeek, false);
    }
    if (owner) emit owner->statusChanged(kPaused);
    report.unlock();
    // Seeks end on the loops' workers; a resume belongs to the control worker.
    if (resumeNow) post(controlWorker, [this] { resume(); });
    return true;
}

void FrameGenerator::Content::resume()
{
    std::unique_lock<std::recursive_mutex> report(reportLock);
    {
        std::lock_guard<std::mutex> guard(stateLock);
        // A seek posted before this resume may have started meanwhile.
        if (state == kSeeking) resumeAfterSeek = true;
        if (state != kPaused) return;
        state = kPlaying;
    }
    if (owner) emit owner->statusChanged(kPlaying);
    report.unlock();
    tracks[0].output.pause(false);
    resumeClock();
}

// ---- clock ----

void FrameGenerator::Content::setPlayedTime(int64_t played, std::optional<double> countsAt)
{
    std::lock_guard<std::mutex> guard(clockLock);
    if (countsAt) clockSpeed = *countsAt;
    playedTime = std::max<int64_t>(played, 0);
    clockStart = Clock::now() - std::chrono::milliseconds(playedTime);
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d pos:%d\n", "setPlayedTime", __LINE__,
                          static_cast<int>(playedTime));
}

void FrameGenerator::Content::followClock(int64_t played, std::optional<double> countsAt)
{
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d type%d\n", "syncClockSlot", __LINE__, type);
    {
        std::lock_guard<std::mutex> guard(clockLock);
        if (countsAt) {
            clockSpeed = *countsAt;
            clockFromSource = true;
        }
    }
    setPlayedTime(played);
    awaitingSource = false;
}

void FrameGenerator::Content::syncClockByMode(int64_t played)
{
    if (type != kAudio || syncMode != 1) return;
    setPlayedTime(played);
    if (owner) emit owner->syncClockSig(played);
}

int64_t FrameGenerator::Content::currentPlayed()
{
    std::lock_guard<std::mutex> guard(clockLock);
    if (clockState == 1) {
        playedTime = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clockStart).count();
    }
    return playedTime;
}

int64_t FrameGenerator::Content::playPosition()
{
    std::lock_guard<std::mutex> guard(clockLock);
    if (clockState == 1) {
        playedTime = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clockStart).count();
    }
    return static_cast<int64_t>(static_cast<double>(playedTime) * clockSpeed.load());
}

// A generator started paused starts with its clock paused: it runs from the
// first resume.
void FrameGenerator::Content::startClock(bool paused)
{
    std::lock_guard<std::mutex> guard(clockLock);
    if (clockState != 0) return;
    playedTime = 0;
    clockSpeed = speed.load();
    clockFromSource = false;
    clockStart = startPoint.value_or(Clock::now());
    startPoint.reset();
    clockState = paused ? 2 : 1;
}

// A source tells where it stopped, so that its follower, paused a moment
// earlier or later, stands at the same time.
void FrameGenerator::Content::pauseClock()
{
    currentPlayed();
    int64_t played = 0;
    {
        std::lock_guard<std::mutex> guard(clockLock);
        clockState = 2;
        played = playedTime;
    }
    syncClockByMode(played);
}

void FrameGenerator::Content::resumeClock()
{
    int64_t played = 0;
    {
        std::lock_guard<std::mutex> guard(clockLock);
        clockStart = Clock::now() - std::chrono::milliseconds(playedTime);
        clockState = 1;
        played = playedTime;
    }
    syncClockByMode(played);
}

void FrameGenerator::Content::stopClock()
{
    std::lock_guard<std::mutex> guard(clockLock);
    if (clockState == 1 || clockState == 2) {
        clockState = 0;
        playedTime = 0;
    }
}

// Waits in short slices; false when the state turned 0, 4 or 5 meanwhile
// (a stop on the owner's thread must not wait for a long early wait).
bool FrameGenerator::Content::waitWhileNotSeeking(int64_t ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        const int current = readState();
        if (current == kStopped || current == kSeeking || current == kStopping) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return true;
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(kSleepSliceMs)));
    }
}

// True when the frame is late (video only: the caller drops it).
bool FrameGenerator::Content::syncSleep(Channel& channel, int64_t time)
{
    if (static_cast<uint32_t>(time) == 0) {
        sleepMs(30);
        return false;
    }
    channel.lastTime = time;
    const int64_t position = playPosition();
    const int current = readState();
    const double factor = clockSpeed.load();
    const int64_t distance = std::llabs(time - position);
    if (type == kAudio) {
        if (current == kSeeking) {
            if (position >= time && !seekAskedSinceTaken()) {
                syncClockByMode(static_cast<int64_t>(static_cast<double>(time) / factor));
            }
            return false;
        }
        if (distance <= 50) return false;
        if (position < time) {
            const int64_t step = distance > 8000 ? 7000
                                 : distance > 6000 ? 4000
                                 : distance > 4000 ? 2000
                                 : distance > 1000 ? 400
                                 : distance > 300  ? 100
                                                   : 10;
            waitWhileNotSeeking(step);
            channel.lastTime = time;
            return false;
        }
        syncClockByMode(static_cast<int64_t>(static_cast<double>(time) / factor));
        return false;
    }
    // Seeking, the cache hands out the frame shown at the target first.
    if (current == kSeeking) return false;
    if (position >= time) return distance > 50;
    // An early frame waits for its time, also when it is less than 50 ms
    // early: at 25 frames a second that is more than a frame, and every
    // second picture went out right behind the one before it.
    const auto wait = static_cast<int64_t>(static_cast<double>(std::min<int64_t>(distance, 1000)) / factor);
    if (wait > 0) waitWhileNotSeeking(wait);
    channel.lastTime = time;
    return false;
}

void FrameGenerator::Content::speedTask(float value)
{
    if (!(value > 0.2f && value < 4.0f)) return;
    if (readState() == kStopped) {
        std::lock_guard<std::mutex> guard(clockLock);
        speed = value;
        clockSpeed = value;
        return;
    }
    if (follows) {
        // The source's clock changes with the source's own speed change.
        // Until the source has told one, the own clock changes pace where it
        // stands: the last frame's time is behind by however late the
        // pictures run.
        std::lock_guard<std::mutex> guard(clockLock);
        speed = value;
        if (!clockFromSource) {
            if (clockState == 1) {
                playedTime =
                    std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - clockStart).count();
            }
            const double position = static_cast<double>(playedTime) * clockSpeed.load();
            clockSpeed = value;
            playedTime = static_cast<int64_t>(position / value);
            clockStart = Clock::now() - std::chrono::milliseconds(playedTime);
        }
    } else {
        const int64_t last = tracks[0].opened ? tracks[0].lastTime.load() : video.lastTime.load();
        const auto played = static_cast<int64_t>(static_cast<double>(last) / value);
        speed = value;
        setPlayedTime(played, value);
        syncClockByMode(played);
    }
    for (AudioConfig& track : tracks) {
        if (!track.opened) continue;
        std::lock_guard<std::mutex> guard(track.readerLock);
        track.processor = SoundProcessor(kTempo, track.reader.getAudioInfo(), value, false);
    }
}

// ---- start ----

bool FrameGenerator::Content::startSequence(bool paused)
{
    std::lock_guard<std::mutex> start(startLock);
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "FrameGenerator built %s %s\n", __DATE__, __TIME__);
    endFlag = 1;
    seekFoundEnd = false;
    ++generation;
    endPosted = false;
    lastAudioTime = -1;
    lastSeekTarget = 0;
    video.aimPending = false;
    video.leadIn.reset();
    video.aimSourceTime = -1;
    pauseState = 0;
    {
        std::lock_guard<std::mutex> guard(stateLock);
        resumeAfterSeek = false;
    }
    FrameGenerator* leader = source.load();
    awaitingSource = type == kVideo && follows && !(leader && leader->content_->announced);
    holdSince.reset();
    announced = false;
    video.lastTime = 0;
    for (AudioConfig& track : tracks) track.lastTime = 0;
    if (owner) emit owner->updateCurrentTimeSig(0);
    const std::string path = filename.toStdString();
    // Opened before the reader lock is taken: the owner's thread asks the
    // reader for the clips and the length, and must not wait for the open.
    FrameReader opened;
    {
        IoInterrupt::Scope giveUp(std::make_shared<const IoInterrupt::Check>([this] { return stopAsked(); }));
        opened = FrameReader(type == kAudio ? FrameReader::kAudio : FrameReader::kVideo, path);
    }
    if (!opened.isOpened()) return false;
    if (type == kAudio) {
        resetAudioMix();
        AudioConfig& track = tracks[0];
        track.cache.clear();
        {
            std::lock_guard<std::mutex> guard(track.readerLock);
            if (track.reader.isOpened()) previousAudioFile = track.reader.getFilename();
            track.reader = std::move(opened);
            track.carry.prepare(track.reader.getAudioInfo());
        }
        track.opened = true;
        track.enabled = true;
        track.changed = true;
    } else {
        video.cache.clear();
        {
            std::lock_guard<std::mutex> guard(video.readerLock);
            video.reader = std::move(opened);
            const VideoInfo info = video.reader.getVideoInfo();
            const bool small = static_cast<int64_t>(info.width) * info.height < 4000001;
            videoLimit = small ? 33 : 20;
            audioLimit = small ? 66 : 33;
            multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d cache limits %d/%d for %dx%d\n",
                                  "startSequence", __LINE__, videoLimit.load(), audioLimit.load(), info.width,
                                  info.height);
            video.canvasWidth = info.width / 16 * 16;
            video.canvasHeight = info.height / 2 * 2;
        }
        video.opened = true;
        editProcess = EditProcess();
        video.filter.close();
        video.lastShown.reset();
    }
    if (tracks[0].opened) {
        resetDevice();
        std::lock_guard<std::mutex> guard(tracks[0].readerLock);
        tracks[0].processor =
            SoundProcessor(kTempo, tracks[0].reader.getAudioInfo(), static_cast<float>(speed.load()), true);
    }
    if (!tracks[0].opened && !video.opened) return false;
    // A stop asked meanwhile closes what opened.
    if (!moveState(kOpening, paused ? kPaused : kPlaying)) return false;
    applyPlayConfig();
    startClock(paused);
    post(readWorker, [this] { readTurn(); });
    if (video.opened) post(video.worker, [this] { videoTurn(); });
    if (tracks[0].opened) post(tracks[0].worker, [this] { audioTurn(); });
    return true;
}

void FrameGenerator::Content::startTask(bool paused)
{
    if (startSequence(paused)) {
        tracks[0].output.pause(paused);
        if (paused) moveState(kPaused, kSeeking);
        return;
    }
    // A start given up for a stop is no error: the stop reports the end.
    if (!moveState(kOpening, kStopped)) return;
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d stoped\n", "startTask", __LINE__);
    if (owner) emit owner->errorNotifySig(0);
}

void FrameGenerator::Content::applyPlayConfig()
{
    if (playConfig.empty()) return;
    const editsettings::PlayConfig config = editsettings::readPlayConfig(playConfig);
    if (type == kVideo) {
        owner->setCut(config.cut, true, false);
        owner->setVideoCrop(config.crop, true);
        owner->setVideoEffect(config.effect, true);
        owner->setSubtitle(config.subtitle, true);
        owner->setWatermark(config.watermark, true);
    } else {
        owner->setCut(config.cut, true, false);
        owner->setAudioEffect(config.audio, true);
    }
    owner->setSpeed(config.speed, true);
}

// ---- read loop ----

int64_t FrameGenerator::Content::activeDuration()
{
    Channel& channel = active();
    std::lock_guard<std::mutex> guard(channel.readerLock);
    return channel.opened ? channel.reader.getDuration() : 0;
}

void FrameGenerator::Content::readTurn()
{
    const int current = readState();
    if (current == kStopped || current == kStopping) {
        if (owner) emit owner->updateCurrentTimeSig(static_cast<int>(activeDuration()));
        return;
    }
    if (current == kOpening) return;
    auto next = [this] { post(readWorker, [this] { readTurn(); }); };
    if (current == kPlaying) {
        Channel& channel = active();
        if (!channel.opened) {
            sleepMs(kCachePauseMs);
            next();
            return;
        }
        const int64_t position = playPosition();
        int index = -1;
        int64_t offset = 0;
        int64_t duration = 0;
        int found = -1;
        {
            std::lock_guard<std::mutex> guard(channel.readerLock);
            found = channel.reader.timeRangeGetTimeRangeFromGlobalPts(position, &index, &offset);
            duration = channel.reader.getDuration();
        }
        if (found >= 0 && owner) emit owner->updateCurrentTimeRangeSig(index, static_cast<int>(offset));
        if (position <= duration && readState() == kPlaying && owner) {
            emit owner->updateCurrentTimeSig(static_cast<int>(position));
        }
        if (pendingSeek >= 0) seekStep();
        if (readStep()) {
            endTest();
            sleepMs(kEndPauseMs);
            multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d EndOfMedia\n", "readTurn", __LINE__);
        } else if (static_cast<int>(video.cache.size()) > videoLimit ||
                   static_cast<int>(tracks[0].cache.size()) > audioLimit) {
            sleepMs(kCachePauseMs);
        }
        next();
        return;
    }
    if (current == kPaused) {
        if (static_cast<int>(video.cache.size()) < videoLimit + 50 &&
            static_cast<int>(tracks[0].cache.size()) < audioLimit + 100 && readStep()) {
            endTest();
            sleepMs(kEndPauseMs);
        } else {
            sleepMs(kCachePauseMs);
        }
        next();
        return;
    }
    // Seeking.
    if (pendingSeek >= 0) {
        seekStep();
        if (owner) emit owner->updateCurrentTimeSig(static_cast<int>(playPosition()));
    }
    pauseState = kPauseTaken;
    if (readStep()) {
        seekFoundEnd = true;
        endTest();
        sleepMs(kEndPauseMs);
        multimedia::logFormat(multimedia::LogLevel::Info, "view", "[type%d]%s - %d over\n", type, "readTurn", __LINE__);
        fulfilPromise();
    } else if (static_cast<int>(video.cache.size()) > videoLimit ||
               static_cast<int>(tracks[0].cache.size()) > audioLimit) {
        sleepMs(kCachePauseMs);
    }
    next();
}

void FrameGenerator::Content::endTest()
{
    const auto duration = static_cast<double>(activeDuration());
    const auto played = static_cast<double>(currentPlayed());
    const double end = duration / clockSpeed.load();
    if (played >= end || std::fabs(played - end) <= kEndThresholdMs) endFlag = 2;
}

bool FrameGenerator::Content::readStep()
{
    if (video.opened && static_cast<int>(video.cache.size()) < videoLimit + 10) {
        std::lock_guard<std::mutex> guard(video.readerLock);
        FramePtr frame = video.reader.getNext();
        if (video.reader.isAtEnd()) {
            // A seek past the last frame shows the last frame.
            if (video.aimPending && video.leadIn) video.cache.pushAimed(std::move(video.leadIn));
            video.aimPending = false;
            return true;
        }
        if (frame) {
            // The source time of the frame, for the subtitles of the video
            // filter chain: looked up here, where the reader lives.
            frame->best_effort_timestamp = video.reader.timeRangeGetLocalByGlobalPts(frame->pts).second;
            cacheVideoFrame(std::move(frame));
        }
    }
    // The end of track 0 does not stop the reading of the mixed tracks: the
    // mix still takes their frames while track 0's cache drains.
    bool atEnd = false;
    for (AudioConfig& track : tracks) {
        if (!track.enabled || !track.opened || static_cast<int>(track.cache.size()) >= audioLimit + 10) continue;
        std::lock_guard<std::mutex> guard(track.readerLock);
        if (!track.reader.isOpened()) continue;
        if (track.index != 0 && track.reader.isAtEnd()) track.ended = true;
        FramePtr frame = track.reader.getNext();
        if (track.index == 0 && track.reader.isAtEnd()) {
            atEnd = true;
            continue;
        }
        if (frame) track.cache.push(std::move(frame), true);
    }
    return atEnd;
}

// Two frames' time (the stamps are whole milliseconds), and 200 ms where the
// rate is not known. Video reader lock held.
int64_t FrameGenerator::Content::leadInSpan()
{
    const AVRational rate = video.reader.getVideoInfo().frameRate;
    if (rate.num <= 0 || rate.den <= 0) return 200;
    return std::min<int64_t>(2 * av_rescale(1000, rate.den, rate.num) + 1, 2000);
}

// -1 past the end, where the last frame stands with its own subtitles.
int64_t FrameGenerator::Content::aimedSourceTime(int64_t target)
{
    std::lock_guard<std::mutex> guard(video.readerLock);
    if (!video.opened || target < 0 || target >= video.reader.getDuration()) return -1;
    return video.reader.timeRangeGetLocalByGlobalPts(target).second;
}

// After a seek, the first frame handed out is the one shown at the target:
// the frame before a later one, not the later one itself.
void FrameGenerator::Content::cacheVideoFrame(FramePtr frame)
{
    if (!video.aimPending) {
        if (frame->pts > lastSeekTarget) video.cache.push(std::move(frame), true);
        return;
    }
    if (frame->pts <= lastSeekTarget) {
        video.leadIn = std::move(frame);
        return;
    }
    video.aimPending = false;
    if (video.leadIn) {
        video.cache.pushAimed(std::move(video.leadIn));
        video.cache.push(std::move(frame), true);
    } else {
        video.cache.pushAimed(std::move(frame));
    }
}

void FrameGenerator::Content::seekStep()
{
    const int64_t target = pendingSeek.load();
    lastSeekTarget = target;
    seekFoundEnd = false;
    if (type == kVideo) {
        video.leadIn.reset();
        video.aimPending = false;
        video.aimSourceTime = aimedSourceTime(target);
        if (video.cache.isIn(target) == 0) {
            video.cache.aimAt(target);
            multimedia::logFormat(multimedia::LogLevel::Info, "view", "[=== mode ===][type:%d]seek cache:%d\n", type,
                                  static_cast<int>(target));
        } else {
            std::lock_guard<std::mutex> guard(video.readerLock);
            // The reader starts at the first frame from its target on: from
            // a little before, the frame shown at the target comes too.
            if (video.opened) video.reader.seek(std::max<int64_t>(target - leadInSpan(), 0));
            video.cache.clear();
            video.aimPending = true;
        }
    } else {
        for (AudioConfig& track : tracks) {
            if (!track.enabled || !track.opened) continue;
            std::lock_guard<std::mutex> guard(track.readerLock);
            track.reader.seek(target);
            track.cache.clear();
            track.dropCarry = true;
        }
        tracks[0].output.reset();
    }
    pendingSeek = -1;
    const auto played = static_cast<int64_t>(static_cast<double>(target) / clockSpeed.load());
    // Paused, a follower's clock stands where it was until its source's own
    // seek announces the target, which may come after this seek has judged
    // its pictures by the old time (and shown one there) and told that time.
    if (!follows || readState() == kSeeking) setPlayedTime(played);
    syncClockByMode(played);
    // A seek back before the end threshold plays on to the end again.
    const double end = static_cast<double>(activeDuration()) / clockSpeed.load();
    if (static_cast<double>(played) < end - kEndThresholdMs) endFlag = 1;
}

// ---- decode loops ----

void FrameGenerator::Content::trim(Channel& channel, int limit)
{
    if (limit <= 2) return;
    int before = 0;
    int after = 0;
    channel.cache.getSize(before, after);
    if (before <= limit / 2) return;
    for (int i = 0; i < limit / 3; ++i) channel.cache.pop(false);
}

FramePtr FrameGenerator::Content::takeFrame(Channel& channel, int limit)
{
    if (readState() == kPlaying || pauseState == kPauseTaken) trim(channel, limit);
    FramePtr frame = channel.cache.next();
    if (!frame && channel.cache.size() == 1) {
        frame = channel.cache.current();
        if (endFlag == 2) channel.cache.clear();
    }
    return frame;
}

bool FrameGenerator::Content::holdForSource()
{
    if (!awaitingSource) return false;
    const Clock::time_point now = Clock::now();
    if (!holdSince) holdSince = now;
    if (now - *holdSince < std::chrono::milliseconds(kSourceWaitMs)) return true;
    awaitingSource = false;
    return false;
}

void FrameGenerator::Content::postEndOfMedia()
{
    if (endPosted.exchange(true) || !owner) return;
    QCoreApplication::postEvent(owner, new EndOfMediaEvent(generation));
}

void FrameGenerator::Content::videoTurn()
{
    const int seen = seeks;
    const int current = readState();
    auto next = [this] { post(video.worker, [this] { videoTurn(); }); };
    if (current == kPlaying || current == kSeeking) {
        if (pauseState == kPauseSeek) {
            sleepMs(10);
            next();
            return;
        }
        if (current == kPlaying && holdForSource()) {
            // The first picture stands while the sound opens: the pictures'
            // one-time set-up is then done before the clock runs.
            if (!video.lastShown) {
                if (FramePtr first = takeFrame(video, videoLimit)) {
                    video.lastShown = shareFrame(*first);
                    renderFrame(std::move(first));
                }
            }
            sleepMs(kStarvedMs);
            next();
            return;
        }
        // Read before the cache: what was cached before the end is found.
        const bool foundEnd = seekFoundEnd;
        FramePtr frame = takeFrame(video, videoLimit);
        if (!frame) {
            if (current == kSeeking && (endFlag == 2 || foundEnd)) {
                multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d\n", "videoTurn", __LINE__);
                finishSeek(seen);
            } else if (current == kPlaying && endFlag == 2) {
                video.ended = true;
                multimedia::logFormat(multimedia::LogLevel::Info, "view", "%d notify stop\n", type);
                postEndOfMedia();
                return;
            } else {
                sleepMs(kStarvedMs);
            }
            next();
            return;
        }
        video.ended = false;
        if (!syncSleep(video, frame->pts)) {
            if (seekAskedSinceTaken() || !finishSeek(seen)) {
                next();
                return;
            }
            if (current == kSeeking && video.aimSourceTime >= 0) frame->best_effort_timestamp = video.aimSourceTime;
            video.lastShown = shareFrame(*frame);
            renderFrame(std::move(frame));
        }
        next();
        return;
    }
    if (current == kPaused) {
        if (video.lastShown) renderFrame(shareFrame(*video.lastShown));
        sleepMs(kCachePauseMs);
        next();
    }
}

void FrameGenerator::Content::audioTurn()
{
    const int seen = seeks;
    const int current = readState();
    AudioConfig& track = tracks[0];
    auto next = [this] { post(tracks[0].worker, [this] { audioTurn(); }); };
    if (current == kPlaying || current == kSeeking) {
        if (pauseState == kPauseSeek) {
            sleepMs(10);
            next();
            return;
        }
        const bool foundEnd = seekFoundEnd;
        FramePtr frame = takeFrame(track, audioLimit);
        if (frame && frame->pts == lastAudioTime) frame.reset();
        if (!frame) {
            if (current == kPlaying && endFlag == 2) {
                for (AudioConfig& each : tracks) {
                    if (each.enabled) each.ended = true;
                }
                multimedia::logFormat(multimedia::LogLevel::Info, "view", "%d notify stop\n", type);
                postEndOfMedia();
                return;
            }
            if (current == kSeeking && (endFlag == 2 || foundEnd)) finishSeek(seen);
            sleepMs(kStarvedMs);
            next();
            return;
        }
        if (seekAskedSinceTaken()) {
            next();
            return;
        }
        lastAudioTime = frame->pts;
        track.ended = false;
        syncSleep(track, frame->pts);
        if (syncMode == 1 && !announced.exchange(true) && owner) emit owner->syncClockSig(currentPlayed());
        if (!seekAskedSinceTaken() && !finishSeek(seen)) {
            next();
            return;
        }
        FrameList out = audioPath(std::move(frame));
        if (readState() == kPlaying) {
            for (FramePtr& each : out) track.output.write(std::move(each));
        }
        next();
        return;
    }
    if (current == kPaused) {
        sleepMs(kCachePauseMs);
        next();
    }
}

// ---- stop ----

void FrameGenerator::Content::resetChannels(bool now)
{
    if (type == kAudio) {
        for (AudioConfig& track : tracks) {
            track.converter.close();
            track.processor.finish();
            track.output.close(now);
            {
                std::lock_guard<std::mutex> guard(track.readerLock);
                track.reader.close();
            }
            track.cache.clear();
            track.text.clear();
            track.carry.held.reset();
            track.carry.count = 0;
            track.enabled = false;
            track.opened = false;
            track.mixQueue.reset();
            track.filter.close();
        }
        mixer.close();
        mixer = AudioMixer();
    } else {
        {
            std::lock_guard<std::mutex> guard(video.readerLock);
            video.reader.close();
        }
        video.cache.clear();
        video.opened = false;
        // The filter graph keeps a pool of threads: a stopped preview holds
        // none, and the next start builds the filter afresh anyway.
        video.filter.close();
        video.lastShown.reset();
        video.sourcePictures.clear();
        video.effectPictures.clear();
    }
}

void FrameGenerator::Content::stopStep(bool now)
{
    setState(kStopped);
    announced = false;
    resetChannels(now);
    stopClock();
    pendingSeek = -1;
}

// Ends every loop: each worker's queue drains once the state is 5.
void FrameGenerator::Content::endLoops()
{
    readWorker.wait();
    postAndWait(readWorker, [this] {
        for (AudioConfig& track : tracks) track.cache.clear();
        video.cache.clear();
    });
    readWorker.wait();
    post(tracks[0].worker, [this] { setStateSilently(kStopping); });
    tracks[0].worker.wait();
    post(video.worker, [this] { setStateSilently(kStopping); });
    video.worker.wait();
}

// ---- audio path ----

void FrameGenerator::Content::resetDevice()
{
    AudioConfig& track = tracks[0];
    AudioInfo source;
    {
        std::lock_guard<std::mutex> guard(track.readerLock);
        source = track.reader.getAudioInfo();
    }
    AVChannelLayout layout = channelLayoutFromMask(source.channelLayout);
    const int channels = layout.nb_channels;
    av_channel_layout_uninit(&layout);
    QAudioFormat wanted;
    wanted.setCodec("audio/pcm");
    wanted.setSampleSize(16);
    wanted.setByteOrder(QAudioFormat::LittleEndian);
    wanted.setSampleType(QAudioFormat::SignedInt);
    wanted.setSampleRate(source.sampleRate);
    wanted.setChannelCount(channels > 0 && channels < 5 ? channels : 1);
    const QAudioFormat format = SoundOutput::getFormat(wanted);
    track.outputFormat = getAudioInfo(format);
    track.outputFormat.sampleRate = 44100;
    track.outputFormat.frameSize = 1024;
    QAudioFormat played = format;
    played.setSampleRate(44100);
    track.output.close(true);
    track.output = SoundOutput(played);
    track.converter = AudioTranscoder(track.outputFormat);
}

void FrameGenerator::Content::clearTrack(AudioConfig& track)
{
    track.converter.close();
    {
        std::lock_guard<std::mutex> guard(track.readerLock);
        track.reader = FrameReader();
    }
    track.cache.clear();
    track.opened = false;
    track.enabled = false;
    track.mixQueue.reset();
}

void FrameGenerator::Content::resetAudioMix()
{
    for (size_t i = 1; i < tracks.size(); ++i) {
        clearTrack(tracks[i]);
        tracks[i].text.clear();
    }
    mixer.close();
    mixer = AudioMixer();
}

bool FrameGenerator::Content::anyMixQueue() const
{
    for (size_t i = 1; i < tracks.size(); ++i) {
        if (tracks[i].mixQueue) return true;
    }
    return false;
}

void FrameGenerator::Content::reinitTrack(AudioConfig& track, TrackValues& values, bool& fileChanged)
{
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "Reinit %d\n", track.index);
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d | %s\n", "lazyInitAudioFilter", __LINE__,
                          track.text.c_str());
    const nlohmann::json settings = parseSettings(track.text);
    // A missing key reads its default.
    values.filePath = settingString(settings, "file_path").value_or("");
    values.fadeIn = settingInt(settings, "fade_in").value_or(0);
    values.fadeOut = settingInt(settings, "fade_out").value_or(0);
    values.denoise = settingInt(settings, "eliminate_backgroud_noise").value_or(0);
    values.volume = settingInt(settings, "volume").value_or(100);
    const double requestedMove = settingNumber(settings, "audio_move_time").value_or(0.0);
    double earlierMove = 0;
    bool changedFile = false;
    bool rebuild = false;
    if (!track.previousText.empty()) {
        const nlohmann::json previous = parseSettings(track.previousText);
        changedFile = settingString(previous, "file_path").value_or("") != values.filePath;
        rebuild = changedFile;
        for (const char* key : {"volume", "fade_in", "fade_out", "eliminate_backgroud_noise"}) {
            if (settingMember(previous, key) != settingMember(settings, key)) rebuild = true;
        }
        earlierMove = settingNumber(previous, "audio_move_time").value_or(0.0);
    } else {
        changedFile = !values.filePath.empty();
        rebuild = true;
        if (values.filePath.empty() && track.index == 0) track.carry.prepare(track.reader.getAudioInfo());
    }
    track.changed = false;
    if (changedFile && !values.filePath.empty()) {
        std::lock_guard<std::mutex> guard(track.readerLock);
        track.reader = FrameReader(FrameReader::kAudio, values.filePath);
        track.cache.clear();
        if (track.reader.isOpened()) {
            track.opened = true;
            track.enabled = true;
            track.ended = false;
            track.reader.seek(tracks[0].lastTime);
            // Track 0 is mixed from the decode loop, never from a queue.
            if (track.index != 0) track.mixQueue.emplace();
            track.outputFormat = tracks[0].outputFormat;
            track.converter = AudioTranscoder(track.outputFormat);
            if (speed.load() != 1.0) {
                track.processor =
                    SoundProcessor(kTempo, track.reader.getAudioInfo(), static_cast<float>(speed.load()), false);
            }
        } else {
            track.opened = false;
            track.enabled = false;
            track.mixQueue.reset();
        }
    }
    if (changedFile) {
        std::lock_guard<std::mutex> guard(track.readerLock);
        track.carry.prepare(track.reader.getAudioInfo());
        fileChanged = true;
    }
    if (rebuild && track.opened) {
        std::lock_guard<std::mutex> guard(track.readerLock);
        track.filter = makeTrackFilter(values, track.reader.getAudioInfo(), track.reader.getDuration());
    }
    if (requestedMove != earlierMove && track.opened) {
        multimedia::logFormat(multimedia::LogLevel::Info, "view", "track %d move %f -> %f\n", track.index, earlierMove,
                              requestedMove);
        std::lock_guard<std::mutex> guard(track.readerLock);
        track.reader.timeRangeSetOutputOffset(static_cast<int64_t>(requestedMove * 1000));
        track.cache.clear();
        track.reader.seek(playPosition());
    }
    track.moveTime = requestedMove;
}

void FrameGenerator::Content::lazyInitAudioFilter()
{
    TrackValues defaults;
    bool fileChanged = false;
    for (AudioConfig& track : tracks) {
        TrackValues values;
        if (!track.enabled || track.text.empty()) {
            if (track.index != 0) {
                if (track.opened || track.mixQueue) clearTrack(track);
            } else if (!track.filter.isValid()) {
                std::lock_guard<std::mutex> guard(track.readerLock);
                track.filter = makeTrackFilter(defaults, track.reader.getAudioInfo(), track.reader.getDuration());
                track.carry.prepare(track.reader.getAudioInfo());
            }
            continue;
        }
        if (track.changed) {
            reinitTrack(track, values, fileChanged);
        } else if (track.index == 0 && !previousAudioFile.empty()) {
            std::lock_guard<std::mutex> guard(track.readerLock);
            if (previousAudioFile != track.reader.getFilename()) {
                track.converter = AudioTranscoder(track.outputFormat);
                previousAudioFile = track.reader.getFilename();
                track.filter = makeTrackFilter(defaults, track.reader.getAudioInfo(), track.reader.getDuration());
            }
        }
    }
    // The mixer takes track 0's frame and one from each track with a queue.
    unsigned inputs = 1;
    for (size_t i = 1; i < tracks.size(); ++i) {
        if (tracks[i].mixQueue) ++inputs;
    }
    if (inputs > 1 && (!mixer.isValid() || inputs != mixer.getMixCnt() || fileChanged)) {
        mixFormat = tracks[0].outputFormat;
        mixer = AudioMixer(mixFormat, inputs);
        for (AudioConfig& track : tracks) {
            std::lock_guard<std::mutex> guard(track.readerLock);
            if (track.opened) track.carry.prepare(track.reader.getAudioInfo());
        }
    }
}

FrameList FrameGenerator::Content::trackFrames(AudioConfig& track, FramePtr frame)
{
    if (track.dropCarry.exchange(false)) track.carry.count = 0;
    frame = track.filter.isValid() ? track.filter.process(std::move(frame)) : std::move(frame);
    if (frame && speed.load() != 1.0) frame = track.processor.process(std::move(frame));
    return track.carry.split(std::move(frame));
}

FrameList FrameGenerator::Content::audioPath(FramePtr frame)
{
    AudioConfig& track = tracks[0];
    if (frame->ch_layout.nb_channels == 0 || frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_uninit(&frame->ch_layout);
        frame->ch_layout = channelLayoutFromMask(track.outputFormat.channelLayout);
    }
    lazyInitAudioFilter();
    FrameList equal = trackFrames(track, std::move(frame));
    if (anyMixQueue()) return getMixAudioFrame(std::move(equal));
    FrameList out;
    for (FramePtr& each : equal) {
        if (FramePtr converted = track.converter.transcode2(std::move(each))) out.push_back(std::move(converted));
    }
    return out;
}

FrameList FrameGenerator::Content::getMixAudioFrame(FrameList frames)
{
    FrameList out;
    for (FramePtr& each : frames) {
        FramePtr converted = tracks[0].converter.transcode2(std::move(each));
        if (!converted) continue;
        FrameList inputs;
        inputs.push_back(std::move(converted));
        for (size_t i = 1; i < tracks.size(); ++i) {
            AudioConfig& track = tracks[i];
            if (!track.mixQueue) continue;
            for (int tries = 0; track.mixQueue->empty() && tries < kMixFillTries; ++tries) {
                track.mixQueue->splice(track.mixQueue->end(), getNextFrames(track));
            }
            if (track.mixQueue->empty()) {
                // Silence keeps the mix's pace when the track yields nothing.
                inputs.push_back(makeSilentFrame(track.outputFormat));
                continue;
            }
            inputs.push_back(std::move(track.mixQueue->front()));
            track.mixQueue->pop_front();
        }
        out.splice(out.end(), mixer.mix(std::move(inputs)));
    }
    return out;
}

FrameList FrameGenerator::Content::getNextFrames(AudioConfig& track)
{
    trim(track, audioLimit);
    FramePtr frame = track.cache.next();
    for (int tries = 1; !frame && !track.ended && tries < kMixWaitTries; ++tries) {
        const int current = readState();
        if (current == kStopped || current == kStopping) break;
        sleepMs(kMixWaitMs);
        frame = track.cache.next();
    }
    if (!frame) {
        std::lock_guard<std::mutex> guard(track.readerLock);
        frame = track.reader.getBlankFrame();
    }
    FrameList out;
    for (FramePtr& each : trackFrames(track, std::move(frame))) {
        if (FramePtr converted = track.converter.transcode2(std::move(each))) out.push_back(std::move(converted));
    }
    return out;
}

// ---- video path ----

bool FrameGenerator::Content::lazyInitVideoFilter(const AVFrame& rendered)
{
    if (video.filter.isValid()) return true;
    VideoInfo input;
    {
        std::lock_guard<std::mutex> guard(video.readerLock);
        input = video.reader.getVideoInfo();
    }
    // Described by the rendered frame itself: a description that differs
    // from the frames makes filters read past them.
    input.width = rendered.width;
    input.height = rendered.height;
    input.pixelFormat = static_cast<AVPixelFormat>(rendered.format);
    input.timeBase = kMilliseconds;
    std::list<FilterInfo> filters;
    if (video.inverseTelecine == 1) filters.push_back(VideoFilter::getYadifInfo("yadif", ""));
    int enable = 0;
    std::string file;
    std::string style;
    videoedit::SubtileJsonParser(video.subtitle, enable, file, style);
    if (enable != 0) filters.push_back(VideoFilter::getSubtitlesInfo("subtitles", file, style, ""));
    filters.push_back(VideoFilter::getFormatInfo("Format", AV_PIX_FMT_YUV420P, ""));
    video.filter = VideoFilter(input, std::move(filters));
    return video.filter.isValid();
}

void FrameGenerator::Content::renderFrame(FramePtr frame)
{
    if (!frame) return;
    const int64_t sourceTime = frame->best_effort_timestamp;
    FramePtr source = shareFrame(*frame);
    FramePtr rendered = editProcess.processImage(std::move(frame));
    if (!rendered || !lazyInitVideoFilter(*rendered)) return;
    rendered->pts = sourceTime;
    rendered->pkt_dts = sourceTime;
    std::list<FramePtr> filtered = video.filter.process2(std::move(rendered));
    if (filtered.empty()) return;
    QImage effect = video.effectPictures.convert(filtered.front());
    QImage original = video.sourcePictures.convert(source);
    if (owner) emit owner->updatePairFrameSig(original, effect);
}

// ---- timeline ----

void FrameGenerator::Content::resetPlayedTime(int64_t position, bool clearCache)
{
    seekFoundEnd = false;
    if (clearCache) active().cache.clear();
    const auto played = static_cast<int64_t>(static_cast<double>(position) / clockSpeed.load());
    if (!follows) setPlayedTime(played);
    syncClockByMode(played);
    std::unique_lock<std::recursive_mutex> report(reportLock);
    bool toSeeking = false;
    {
        std::lock_guard<std::mutex> guard(stateLock);
        ++seeks;
        if (state == kPaused) {
            if (clearCache) {
                multimedia::logFormat(multimedia::LogLevel::Info, "view",
                                      "-=-=-=-=-=--=Set %d's pause_state_ = PauseState_seek in resetCache.\n", type);
            }
            pauseState = kPauseSeek;
            state = kSeeking;
            toSeeking = true;
        }
    }
    if (owner && toSeeking) emit owner->statusChanged(kSeeking);
    report.unlock();
    if (owner) emit owner->updateCurrentTimeSig(static_cast<int>(played));
}

int FrameGenerator::Content::setter(Worker& worker, bool wait, std::function<void()> task)
{
    if (readState() == kStopped) return -1;
    if (wait) {
        postAndWait(worker, std::move(task));
    } else {
        post(worker, std::move(task));
    }
    return 0;
}

int FrameGenerator::Content::clipEdit(std::function<int(FrameReader&)> edit, bool clearCache)
{
    if (readState() == kStopped) return -1;
    postAndWait(readWorker, [this, &edit, clearCache] {
        int result = 0;
        {
            Channel& channel = active();
            std::lock_guard<std::mutex> guard(channel.readerLock);
            if (!channel.reader.isOpened()) return;
            result = edit(channel.reader);
        }
        if (result >= 0) resetPlayedTime(result, clearCache);
    });
    return 0;
}

// ---- public operations ----

FrameGenerator::FrameGenerator(Type type) : content_(std::make_unique<Content>(this, type)) {}

FrameGenerator::~FrameGenerator()
{
    Content& c = *content_;
    // A source still playing calls the slot from its own threads.
    disconnect(c.syncConnection);
    const int current = c.readState();
    if (current != kStopped) {
        c.setStateSilently(kStopping);
        c.controlWorker.wait();
        c.endLoops();
    }
    c.owner = nullptr;
    c.stopStep(true);
    c.controlWorker.wait();
    c.readWorker.wait();
}

int FrameGenerator::state() const { return content_->readState(); }

double FrameGenerator::speed() const { return content_->speed.load(); }

int64_t FrameGenerator::position() { return content_->playPosition(); }

void FrameGenerator::play(const QString& filePath, bool bPaused, const QString& config, qint64 seektime)
{
    Content& c = *content_;
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "type %d : config:\n%s\n", c.type,
                          config.toStdString().c_str());
    {
        std::lock_guard<std::recursive_mutex> report(c.reportLock);
        {
            std::lock_guard<std::mutex> guard(c.stateLock);
            if (c.state != kStopped) return;
            c.state = kOpening;
            c.filename = filePath;
            c.pendingSeek = seektime;
            c.playConfig = config.toStdString();
        }
        emit statusChanged(kOpening);
    }
    std::future<void> started;
    {
        // Posted under the lock: a stop either comes first and nothing
        // starts, or waits for the start on the control worker.
        std::lock_guard<std::mutex> guard(c.stateLock);
        if (c.state != kOpening) return;
        std::packaged_task<void()> task([&c, bPaused] { c.startTask(bPaused); });
        started = task.get_future();
        c.controlWorker.invoke(std::move(task));
    }
    started.wait();
}

void FrameGenerator::stop(bool now)
{
    Content& c = *content_;
    const int current = c.readState();
    if (current != kOpening && current != kPlaying && current != kPaused && current != kSeeking) return;
    c.setState(kStopping);
    c.controlWorker.wait();
    c.endLoops();
    postAndWait(c.controlWorker, [&c, now] { c.stopStep(now); });
    c.setState(kStopped);
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d stoped\n", "stop", __LINE__);
}

void FrameGenerator::pause(bool bPause)
{
    Content& c = *content_;
    {
        // A paused seek (a paused start's included) settles first; the
        // answer waits for its end rather than being lost.
        std::lock_guard<std::mutex> guard(c.stateLock);
        if (c.state == kSeeking) {
            c.resumeAfterSeek = !bPause;
            return;
        }
    }
    const int current = c.readState();
    if (current == kPlaying && bPause) {
        postAndWait(c.controlWorker, [this, &c] {
            {
                std::lock_guard<std::recursive_mutex> report(c.reportLock);
                {
                    std::lock_guard<std::mutex> guard(c.stateLock);
                    if (c.state != kPlaying) return;
                    c.state = kPaused;
                }
                emit statusChanged(kPaused);
            }
            c.tracks[0].output.pause(true);
            c.pauseClock();
        });
    } else if (current == kPaused && !bPause) {
        postAndWait(c.controlWorker, [&c] { c.resume(); });
    }
}

void FrameGenerator::seekPos(qint64 pos, std::promise<int>* promise)
{
    Content& c = *content_;
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d | seekPos:%d\n", "seekPos", __LINE__,
                          static_cast<int>(pos));
    if (c.readState() == kStopped) return;
    {
        std::lock_guard<std::mutex> guard(c.stateLock);
        c.promise = promise;
    }
    post(c.readWorker, [&c, pos] {
        c.pendingSeek = pos;
        std::unique_lock<std::recursive_mutex> report(c.reportLock);
        bool toSeeking = false;
        {
            std::lock_guard<std::mutex> guard(c.stateLock);
            ++c.seeks;
            if (c.state == kPaused) {
                c.pauseState = kPauseSeek;
                c.state = kSeeking;
                toSeeking = true;
            } else if (c.promise) {
                c.promise->set_value(1);
                c.promise = nullptr;
            }
        }
        if (toSeeking && c.owner) emit c.owner->statusChanged(kSeeking);
        report.unlock();
        if (c.type == kAudio) c.tracks[0].output.reset();
    });
}

void FrameGenerator::seekPos(int index, qint64 offset, std::promise<int>* promise)
{
    Content& c = *content_;
    multimedia::logFormat(multimedia::LogLevel::Info, "view", "%s - %d | index:%d offset:%d\n", "seekPos", __LINE__,
                          index, static_cast<int>(offset));
    if (c.readState() == kStopped) return;
    int64_t position = 0;
    {
        Content::Channel& channel = c.active();
        std::lock_guard<std::mutex> guard(channel.readerLock);
        position = channel.reader.timeRangeGetGlobalPtsByOffset(index, offset);
    }
    seekPos(position, promise);
}

void FrameGenerator::setMute(bool mute) { setVolume(mute ? 0.0f : 1.0f); }

void FrameGenerator::setVolume(float volume)
{
    Content& c = *content_;
    if (!c.tracks[0].opened) return;
    post(c.tracks[0].worker, [&c, volume] { c.tracks[0].output.setVolume(volume); });
}

void FrameGenerator::setSpeed(float value, bool wait)
{
    Content& c = *content_;
    if (wait) {
        postAndWait(c.tracks[0].worker, [&c, value] { c.speedTask(value); });
    } else {
        post(c.tracks[0].worker, [&c, value] { c.speedTask(value); });
    }
}

void FrameGenerator::setStartPointTime(Clock::time_point start)
{
    std::lock_guard<std::mutex> guard(content_->clockLock);
    content_->startPoint = start;
}

void FrameGenerator::setSyncMode(int mode, FrameGenerator* source)
{
    content_->syncMode = mode;
    content_->follows = mode == 1 && source != nullptr;
    content_->source = mode == 1 ? source : nullptr;
    disconnect(content_->syncConnection);
    if (mode == 1 && source) {
        disconnect(source, &FrameGenerator::syncClockSig, nullptr, nullptr);
        // Direct, so that the follower's clock moves at the moment the
        // source's does. Through the owner's event loop it moved only when
        // that thread came round to it: on a busy machine the pictures then
        // ran hundreds of milliseconds off the sound until the next move.
        // The time announced counts at the source's speed, read while it
        // announces (and so is alive).
        Content& follower = *content_;
        content_->syncConnection = connect(
            source, &FrameGenerator::syncClockSig, this,
            [&follower, leader = source->content_.get()](qint64 currentTime) {
                follower.followClock(currentTime, leader->clockSpeed.load());
            },
            Qt::DirectConnection);
    }
}

void FrameGenerator::syncClockSlot(qint64 currentTime) { content_->followClock(currentTime, std::nullopt); }

qint64 FrameGenerator::getDuration() { return content_->activeDuration(); }

int FrameGenerator::setVideoCrop(std::string json, bool wait)
{
    Content& c = *content_;
    return c.setter(c.video.worker, wait, [&c, json = std::move(json)] {
        editsettings::EngineCrop crop = editsettings::readEngineCrop(json);
        if (crop.canvasWidth) c.video.canvasWidth = *crop.canvasWidth;
        if (crop.canvasHeight) c.video.canvasHeight = *crop.canvasHeight;
        if (crop.complete) c.video.filter.close();
        c.editProcess.setVideoCrop(crop.text);
    });
}

int FrameGenerator::setVideoEffect(std::string json, bool wait)
{
    Content& c = *content_;
    return c.setter(c.video.worker, wait, [&c, json = std::move(json)] {
        auto inverseTelecine = settingInt(parseSettings(json), "inverse_telecine");
        if (inverseTelecine && *inverseTelecine != c.video.inverseTelecine) {
            c.video.inverseTelecine = *inverseTelecine;
            c.video.filter.close();
        }
        c.editProcess.setVideoEffect(json);
    });
}

int FrameGenerator::setWatermark(std::string json, bool wait)
{
    Content& c = *content_;
    return c.setter(c.video.worker, wait, [&c, json = std::move(json)] { c.editProcess.setWatermark(json); });
}

int FrameGenerator::setSubtitle(std::string json, bool wait)
{
    Content& c = *content_;
    return c.setter(c.video.worker, wait, [&c, json = std::move(json)] {
        c.video.subtitle = json;
        c.video.filter.close();
    });
}

int FrameGenerator::setAudioEffect(std::string json, bool wait)
{
    Content& c = *content_;
    // The tracks' texts are compared on track 0's worker, which alone writes
    // them, not copied on the caller's thread while an earlier change may
    // still be running there.
    return c.setter(c.tracks[0].worker, wait, [&c, json = std::move(json)] {
        auto mixers = editsettings::splitMixers(json);
        if (!mixers) return;
        for (size_t i = 0; i < c.tracks.size(); ++i) {
            Content::AudioConfig& track = c.tracks[i];
            const std::optional<std::string>& entry = (*mixers)[i];
            if (entry) {
                if (*entry == track.text) continue;
                track.enabled = true;
                track.changed = true;
                track.previousText = track.text;
                track.text = *entry;
            } else {
                track.enabled = false;
                track.changed = false;
                track.previousText = track.text;
                track.text.clear();
            }
        }
    });
}

int FrameGenerator::setCut(std::string json, bool wait, bool restart)
{
    Content& c = *content_;
    return c.setter(c.readWorker, wait, [&c, json = std::move(json), restart] {
        std::list<TimeRange> clips = editsettings::readCutList(json);
        if (clips.empty()) return;
        {
            Content::Channel& channel = c.active();
            std::lock_guard<std::mutex> guard(channel.readerLock);
            channel.reader.timeRangeUpdate(std::move(clips));
        }
        c.resetPlayedTime(0, false);
        if (restart) c.pendingSeek = 0;
    });
}

int FrameGenerator::timeRangeAdd(int index, qint64 begin, qint64 end)
{
    return content_->clipEdit([=](FrameReader& reader) { return reader.timeRangeAdd(index, begin, end); }, true);
}

int FrameGenerator::timeRangeRemove(int index)
{
    return content_->clipEdit([=](FrameReader& reader) { return reader.timeRangeRemove(index); }, true);
}

int FrameGenerator::timeRangeSplit(int index, qint64 offset)
{
    Content& c = *content_;
    if (c.readState() == kStopped || c.pauseState == kPauseSeek) return -1;
    return callOn<int>(c.readWorker, [&c, index, offset] {
        int position = -1;
        {
            Content::Channel& channel = c.active();
            std::lock_guard<std::mutex> guard(channel.readerLock);
            if (!channel.reader.isOpened()) return -1;
            const int supported = channel.reader.timeRangeSplitIsSupport(index, offset);
            if (supported != 0) return supported;
            position = channel.reader.timeRangeSplit(index, offset);
        }
        if (position < 0) return -1;
        c.resetPlayedTime(position, false);
        return 0;
    });
}

int FrameGenerator::timeRangeSplit(qint64 globalpts)
{
    Content& c = *content_;
    if (c.readState() == kStopped || c.pauseState == kPauseSeek) return -1;
    int index = -1;
    int64_t offset = 0;
    int found = -1;
    {
        Content::Channel& channel = c.active();
        found = callOn<int>(c.readWorker, [&channel, globalpts, &index, &offset] {
            std::lock_guard<std::mutex> guard(channel.readerLock);
            if (!channel.reader.isOpened()) return -1;
            return channel.reader.timeRangeGetTimeRangeFromGlobalPts(globalpts, &index, &offset);
        });
    }
    if (found < 0) {
        multimedia::logFormat(multimedia::LogLevel::Error, "view", "timeRangeSplit(int64_t globalpts) error\n");
        return -1;
    }
    return timeRangeSplit(index, offset);
}

int FrameGenerator::timeRangeMove(int index, int newIndex)
{
    return content_->clipEdit([=](FrameReader& reader) { return reader.timeRangeMove(index, newIndex); }, true);
}

int FrameGenerator::timeRangeUpdate(int index, qint64 begin, qint64 end)
{
    return content_->clipEdit([=](FrameReader& reader) { return reader.timeRangeUpdate(index, begin, end); },
                              false);
}

int FrameGenerator::timeRangeSetGlobalOffset(qint64 offset)
{
    Content& c = *content_;
    if (c.readState() == kStopped) return -1;
    postAndWait(c.readWorker, [&c, offset] {
        Content::Channel& channel = c.active();
        std::lock_guard<std::mutex> guard(channel.readerLock);
        if (channel.reader.isOpened()) channel.reader.timeRangeSetGlobalOffset(offset);
    });
    return 0;
}

std::pair<int, int64_t> FrameGenerator::timeRangeGetLocalByGlobalPts(qint64 pts)
{
    Content& c = *content_;
    if (c.readState() == kStopped) return {-1, -1};
    return callOn<std::pair<int, int64_t>>(c.readWorker, [&c, pts]() -> std::pair<int, int64_t> {
        Content::Channel& channel = c.active();
        std::lock_guard<std::mutex> guard(channel.readerLock);
        if (!channel.reader.isOpened()) return {-1, -1};
        return channel.reader.timeRangeGetLocalByGlobalPts(pts);
    });
}

int64_t FrameGenerator::timeRangeGetGlobalByFilePts(int index, qint64 pts)
{
    Content& c = *content_;
    if (c.readState() == kStopped) return -1;
    return callOn<int64_t>(c.readWorker, [&c, index, pts]() -> int64_t {
        Content::Channel& channel = c.active();
        std::lock_guard<std::mutex> guard(channel.readerLock);
        if (!channel.reader.isOpened()) return -1;
        return channel.reader.timeRangeGetGlobalByFilePts(index, pts);
    });
}

std::pair<int, FrameGenerator::TimeRange> FrameGenerator::timeRangeGet(int index)
{
    Content::Channel& channel = content_->active();
    std::lock_guard<std::mutex> guard(channel.readerLock);
    if (!channel.reader.isOpened()) return {-1, TimeRange{}};
    return channel.reader.timeRangeGet(index);
}

std::list<FrameGenerator::TimeRange> FrameGenerator::timeRangeGetAll()
{
    Content::Channel& channel = content_->active();
    std::lock_guard<std::mutex> guard(channel.readerLock);
    if (!channel.reader.isOpened()) return {};
    return channel.reader.timeRangeGetAll();
}

int64_t FrameGenerator::timeRangeGetTotalDuration()
{
    Content::Channel& channel = content_->active();
    std::lock_guard<std::mutex> guard(channel.readerLock);
    if (!channel.reader.isOpened()) return 0;
    return channel.reader.getDuration();
}

void FrameGenerator::breakPlay(const QString& newUrl, qint64)
{
    Content& c = *content_;
    const int current = c.readState();
    if (current != kPlaying && current != kPaused) return;
    post(c.controlWorker, [&c, newUrl] {
        const int previous = c.readState();
        if (previous != kPlaying && previous != kPaused) return;
        c.setStateSilently(kStopping);
        c.readWorker.wait();
        c.tracks[0].worker.wait();
        c.video.worker.wait();
        c.resetChannels(false);
        c.stopClock();
        c.pendingSeek = -1;
        c.setStateSilently(kOpening);
        c.filename = newUrl;
        if (c.startSequence(false)) {
            c.setState(kPlaying);
        } else {
            c.setStateSilently(kStopped);
        }
    });
}

void FrameGenerator::handleDeviceChanged()
{
    Content& c = *content_;
    post(c.controlWorker, [&c] {
        if (c.readState() != kPlaying || !c.tracks[0].opened) return;
        post(c.tracks[0].worker, [&c] { c.resetDevice(); });
    });
}

void FrameGenerator::customEvent(QEvent* event)
{
    if (event->type() != kEndOfMediaEvent) return;
    if (static_cast<EndOfMediaEvent*>(event)->generation == content_->generation) stop(false);
}

}  // namespace multimedia
