/*
 * Opens a media file, runs its playback on serial workers and keeps the state and the clock they
 * share. `start` queues `startStep` on the control worker, which opens the input, the decoders and
 * the sound device before it starts the loops. Pause, speed and file switches are queued on the
 * same worker, so they run one after another. Decoded sound passes through the converter, then the
 * speed processor, then the output. `stop` sets the state first and then waits for each worker, so
 * nothing is closed while a task still uses it.
 */
#include "multimedia/view/playerengine.h"

#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/base/streaminfo.h"

#include <QAudioDeviceInfo>
#include <QCoreApplication>
#include <QEvent>
#include <QTransform>

#include <algorithm>
#include <thread>

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/mathematics.h>
}

namespace multimedia {

namespace {

// The longest a sleeping loop takes to notice that the state has changed.
constexpr int kSleepSliceMs = 50;
constexpr int kStarvedSleepMs = 5;
constexpr int kMaxDecoderThreads = 16;
constexpr int kOutputFrameSize = 1024;
// Floats, as the speed comes: 0.2f is a little above the double 0.2, and
// compared with it a speed of 0.2 was taken.
constexpr float kMinSpeed = 0.2f;
constexpr float kMaxSpeed = 4.0f;

bool configureThreads(AVCodecContext* context)
{
    int cpus = av_cpu_count();
    // One CPU gets one thread, 8 get 9, and 32 are capped at 16.
    context->thread_count = cpus < 2 ? 1 : std::min(cpus + 1, kMaxDecoderThreads);
    return true;
}

void runAndWait(Worker& worker, std::function<void()> step)
{
    worker.invoke(std::packaged_task<void()>(std::move(step)));
    worker.wait();
}

// True when the video stream has at least one packet (a cover-less audio
// file may still declare a picture stream).
bool hasFirstPacket(const std::string& path, int streamIndex, std::function<bool()> interrupted)
{
    // A separate input is opened, so the read position of the one used for playback does not move.
    // Without a matching packet the whole file is read, which is why the interrupt callback is
    // handed on.
    FileInput probe(path, {}, std::move(interrupted));
    if (!probe.isOpened()) return false;
    while (PacketPtr packet = probe.read()) {
        if (packet->stream_index == streamIndex) return true;
    }
    return false;
}

}  // namespace

PlayerEngine::PlayerEngine() = default;

// Derived players stop in their own destructors, while their loops' hooks
// still exist; here every worker is idle.
PlayerEngine::~PlayerEngine() = default;

int PlayerEngine::state()
{
    std::lock_guard<std::mutex> guard(stateLock_);
    return state_;
}

// Given to the inputs as their interrupt check, so that a blocked open or read ends when `stop`
// sets the state.
bool PlayerEngine::stopAsked()
{
    const int current = state();
    return current == kStopping || current == kStopped;
}

bool PlayerEngine::setState(int state)
{
    // Held over both the change and the signal, so statuses are reported in the order they
    // happened. It is recursive because a directly connected slot may change the state again. The
    // state lock is released before the signal, which lets such a slot call `state()`.
    std::lock_guard<std::recursive_mutex> report(reportLock_);
    {
        std::lock_guard<std::mutex> guard(stateLock_);
        if (state_ == state) return false;
        state_ = state;
    }
    emit statusChanged(state);
    return true;
}

// Test and change happen under one lock, so of two callers competing for the same step one gets
// false. The start, pause and resume steps rely on this to give way to a stop.
bool PlayerEngine::moveState(int from, int to)
{
    std::lock_guard<std::recursive_mutex> report(reportLock_);
    {
        std::lock_guard<std::mutex> guard(stateLock_);
        if (state_ != from) return false;
        state_ = to;
    }
    emit statusChanged(to);
    return true;
}

void PlayerEngine::post(Worker& worker, std::function<void()> task)
{
    worker.invoke(std::packaged_task<void()>(std::move(task)));
}

namespace {
// Carries the generation it was posted in, which lets `customEvent` recognise an end that belongs
// to an earlier file.
class EndOfMediaEvent : public QEvent {
public:
    EndOfMediaEvent(int type, int generation) : QEvent(static_cast<QEvent::Type>(type)), generation(generation) {}
    const int generation;
};
}  // namespace

void PlayerEngine::postEndOfMedia()
{
    // Both decode loops can arrive here; the exchange lets one event through for each start.
    if (endPosted_.exchange(true)) return;
    // The stop has to run on the object's own thread: it waits for the decode workers, and one of
    // them may be the caller here.
    QCoreApplication::postEvent(this, new EndOfMediaEvent(kEndOfMediaEvent, generation_));
}

void PlayerEngine::customEvent(QEvent* event)
{
    if (event->type() != kEndOfMediaEvent) return;
    // An event queued in generation 3 is dropped once a new start or a file switch has made it 4;
    // otherwise it would stop the new playback.
    if (static_cast<EndOfMediaEvent*>(event)->generation != generation_) return;
    const int before = state();
    stop();
    // Set after `stop`, which clears the flag. `seekPos` uses it to tell a finished file from one
    // stopped on request.
    endReached_ = before != kStopped && before != kStopping;
}

int64_t PlayerEngine::elapsedMs()
{
    std::lock_guard<std::mutex> guard(clockLock_);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startTime_)
        .count();
}

// Puts the start moment into the past: with 2000 played, `elapsedMs` returns 2000 right
// afterwards.
void PlayerEngine::setClockOrigin(int64_t playedMs)
{
    std::lock_guard<std::mutex> guard(clockLock_);
    startTime_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(playedMs);
}

void PlayerEngine::rebaseClock(int64_t positionMs)
{
    // The clock counts real time and the position is that time multiplied by the speed: position
    // 10000 at speed 2 needs 5000 ms on the clock.
    setClockOrigin(static_cast<int64_t>(positionMs / speed()));
}

// Not the raw context's time base: the read loop decodes meanwhile, and the
// codec rewrites it during each decode (H.264 to half the frame time), which
// would halve the times of the frames judged then.
int64_t PlayerEngine::frameMs(Channel& channel, int64_t pts)
{
    int64_t ms = av_rescale_q(pts, channel.decoder.getTimeBase(), AVRational{1, 1000});
    // Remembered for `speedStep`, which sets the clock from the last frame's time.
    channel.lastMs = ms;
    return ms;
}

// Sleeps in slices and checks the state before each one: 120 ms become 50, 50 and about 20. False
// means that playback is ending or a file is being opened, and the caller should give up its
// frame.
bool PlayerEngine::sleepWhilePlaying(int64_t ms)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        int current = state();
        if (current != kPlaying && current != kPaused && current != kSeeking) return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return true;
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(kSleepSliceMs)));
    }
}

void PlayerEngine::sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

void PlayerEngine::endPass(Channel& channel, Channel& other, std::function<void()> next)
{
    if (readState_ == 2) {
        // The exchange plays the held-back sound once, although this pass repeats while the other
        // channel is still running.
        if (!channel.ended.exchange(true) && &channel == &audio_) playSoundTail();
        // The shorter channel must not end playback: the event waits until the other one has ended
        // too or was not enabled.
        if (!other.enabled || other.ended) {
            postEndOfMedia();
            return;
        }
    }
    // Rather than spinning on a pool thread.
    sleepMs(kStarvedSleepMs);
    post(channel.decodeWorker, std::move(next));
}

QImage PlayerEngine::frameImage(const AVFrame& frame)
{
    // Pixels in a row including the decoder's padding, at 4 bytes each: a stride of 7680 gives
    // 1920, even for a picture 1918 wide, and the padding is then cut off.
    int lineWidth = frame.linesize[0] / 4;
    QImage image(frame.data[0], lineWidth, frame.height, frame.linesize[0], QImage::Format_RGB32);
    if (frame.width != lineWidth) image = image.copy(0, 0, frame.width, frame.height);
    if (isVideoRotate(video_.rotation)) {
        return image.transformed(QTransform().rotate(video_.rotation), Qt::FastTransformation);
    }
    // Up to here the image may only wrap the frame's memory, so a copy is needed to outlive the
    // frame.
    return image.copy();
}

PlayerEngine::Shown PlayerEngine::showPicture(const QImage& picture)
{
    Shown shown = Shown::kYes;
    std::lock_guard<std::recursive_mutex> report(reportLock_);
    {
        std::lock_guard<std::mutex> guard(stateLock_);
        // A picture that comes late, after a pause or a stop, is dropped.
        if (state_ != kPlaying && state_ != kSeeking) return Shown::kNo;
        if (state_ == kSeeking) {
            // The first picture after a seek completes it, and the player rests in the paused
            // state. The caller learns this from `kEndingSeek`.
            state_ = kPaused;
            shown = Shown::kEndingSeek;
        }
        emit updateFrameSig(picture);
    }
    if (shown == Shown::kEndingSeek) emit statusChanged(kPaused);
    return shown;
}

void PlayerEngine::playAudioFrame(FramePtr frame)
{
    // A frame that does not say how its channels are laid out takes the output's layout, so the
    // converter has one to work with.
    if (frame->ch_layout.nb_channels == 0 || frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        AVChannelLayout layout = channelLayoutFromMask(audio_.outputFormat.channelLayout);
        av_channel_layout_uninit(&frame->ch_layout);
        frame->ch_layout = layout;
    }
    for (FramePtr& converted : audio_.transcoder.transcode(std::move(frame))) playConverted(std::move(converted));
}

void PlayerEngine::playConverted(FramePtr frame)
{
    FramePtr out = speed() != 1.0 ? audio_.speedProcessor.process(std::move(frame)) : std::move(frame);
    // The speed processor may keep the sound until it has enough, and then there is nothing to
    // write yet.
    if (out) audio_.output.write(std::move(out));
}

// The converter regroups the sound into whole output frames and holds back
// the rest, up to a frame and a half: the end of the sound.
void PlayerEngine::playSoundTail()
{
    // The converter's rest comes first and passes through the speed processor, which is flushed
    // afterwards; the other order would lose the end or play it out of turn.
    if (FramePtr held = audio_.transcoder.takeAll()) playConverted(std::move(held));
    playSpeedTail();
}

void PlayerEngine::playSpeedTail()
{
    for (FramePtr& held : audio_.speedProcessor.flush()) audio_.output.write(std::move(held));
}

void PlayerEngine::play(const QString& path, qint64 pos) { start(path, pos, false); }

void PlayerEngine::start(const QString& path, qint64 pos, bool paused)
{
    // A second call finds the state already changed and does nothing, so the fields below belong
    // to one start at a time.
    if (!moveState(kStopped, kOpening)) return;
    endReached_ = false;
    startPaused_ = paused;
    // Raised before the step is queued, so end events of the previous run are out of date from
    // here on.
    ++generation_;
    endPosted_ = false;
    droppedPictures_ = 0;
    {
        std::lock_guard<std::mutex> guard(nameLock_);
        fileName_ = path;
    }
    pendingSeek_ = pos < 0 ? -1 : pos;
    post(controlWorker_, [this] {
        if (!startStep()) {
            // A stop asked meanwhile reports the end itself.
            if (moveState(kOpening, kStopped)) emit errorNotifySig(0);
        }
    });
}

// Runs on the control worker with the state at `kOpening`. False means that nothing could be
// played, and the caller reports it; a stop during opening returns true, because it is no error.
bool PlayerEngine::startStep()
{
    std::string path;
    {
        std::lock_guard<std::mutex> guard(nameLock_);
        path = fileName_.toStdString();
    }
    input_ = FileInput(path, {}, [this] { return stopAsked(); });
    if (!input_.isOpened()) return false;
    readState_ = 1;
    video_.enabled = audio_.enabled = false;
    video_.streamIndex = audio_.streamIndex = -1;
    video_.ended = audio_.ended = false;
    video_.drained = audio_.drained = false;
    openAudio();
    // A file known as audio is not searched for video, so an embedded cover is not played as a
    // stream.
    if (!isAudioFile(path)) openVideo(path);
    if (audio_.enabled) {
        setupSoundDevice();
        audio_.speedProcessor = SoundProcessor(kTempo, audio_.outputFormat, static_cast<float>(speed()), true);
    }
    if (!video_.enabled && !audio_.enabled) return false;
    // Raw AAC has no header stating its length, so it is worked out separately. Other containers
    // give microseconds: 5000000 becomes 5000 ms.
    durationMs_ = getFileSuffix(path) == "aac" ? static_cast<int>(getAACDuration(path))
                                              : static_cast<int>(knownDuration(input_.getRawContext()->duration) / 1000);
    streamsOpened();
    const bool paused = startPaused_.exchange(false);
    // A stop asked while opening wins: no loop is started.
    if (!moveState(kOpening, paused ? kPaused : kPlaying)) return true;
    // Set only now, so the time spent on opening does not count as played.
    setClockOrigin(0);
    if (paused) {
        // Output and seek are prepared before the loops run, so no sound gets out ahead of the
        // target picture.
        audio_.output.pause(true);
        requestSeek(pendingSeek_);
    }
    startLoops();
    return true;
}

bool PlayerEngine::openAudio()
{
    int64_t index = input_.getBestAudioStream();
    if (index < 0) return false;
    AVStream* stream = input_.getStream(static_cast<size_t>(index));
    audio_.decoder = Decoder(stream, configureThreads, {});
    if (!audio_.decoder.isOpened()) return false;
    // Marked enabled only once the decoder is open; on failure the channel stays off and the file
    // can still play with the other one.
    audio_.enabled = true;
    audio_.streamIndex = static_cast<int>(index);
    audio_.timeBase = stream->time_base;
    return true;
}

bool PlayerEngine::openVideo(const std::string& path)
{
    int64_t index = input_.getBestVideoStream();
    if (index < 0 || !hasFirstPacket(path, static_cast<int>(index), [this] { return stopAsked(); })) return false;
    AVStream* stream = input_.getStream(static_cast<size_t>(index));
    video_.decoder = Decoder(stream, configureThreads, {});
    if (!video_.decoder.isOpened()) return false;
    video_.enabled = true;
    video_.streamIndex = static_cast<int>(index);
    video_.timeBase = stream->time_base;
    AVCodecContext* context = video_.decoder.getRawContext();
    VideoInfo target;
    target.codecId = context->codec_id;
    target.frameRate = AVRational{25, 1};
    target.timeBase = AVRational{1, 0};
    // Four bytes per pixel, which `frameImage` relies on when it wraps the data.
    target.pixelFormat = AV_PIX_FMT_BGRA;
    target.width = context->width;
    target.height = context->height;
    video_.transcoder = VideoTranscoder(target);
    video_.rotation = getStreamRotation(stream) % 360;
    width_ = context->width;
    height_ = context->height;
    return true;
}

void PlayerEngine::setupSoundDevice()
{
    AVCodecContext* context = audio_.decoder.getRawContext();
    QAudioFormat wanted;
    wanted.setCodec("audio/pcm");
    wanted.setSampleSize(16);
    wanted.setByteOrder(QAudioFormat::LittleEndian);
    wanted.setSampleType(QAudioFormat::SignedInt);
    wanted.setSampleRate(context->sample_rate);
    int channels = context->ch_layout.nb_channels;
    // Up to four channels are kept; a source with six is asked for as mono.
    wanted.setChannelCount(channels < 5 ? channels : 1);
    QAudioFormat format = SoundOutput::getFormat(wanted);
    // The converter is built for the format the device agreed to, which may differ from the one
    // wanted.
    audio_.outputFormat = getAudioInfo(format);
    audio_.outputFormat.frameSize = kOutputFrameSize;
    audio_.output.close(true);
    audio_.output = SoundOutput(format);
    audio_.transcoder = AudioTranscoder(audio_.outputFormat);
}

void PlayerEngine::stop()
{
    endReached_ = false;
    int current = state();
    if (current == kStopped || current == kStopping) return;
    // Only a playing output has sound left to play out; a paused one would
    // hold the stop for the whole drain limit.
    bool drain = current == kPlaying;
    // Comes before the waits, because the loops and the interrupt checks end only when they see
    // this state.
    setState(kStopping);
    // A start step in flight sees the stop and starts no loop.
    controlWorker_.wait();
    // Done on the read worker itself, so no read can be using the input at that moment.
    runAndWait(readWorker_, [this] {
        clearStreams();
        input_.close();
    });
    // An empty step on a serial worker finishes after the passes queued ahead of it, so both
    // decode loops are idle before `closeAll` takes their objects away.
    runAndWait(audio_.decodeWorker, [] {});
    runAndWait(video_.decodeWorker, [] {});
    runAndWait(controlWorker_, [this, drain] { closeAll(drain); });
    setState(kStopped);
}

void PlayerEngine::closeAll(bool drain)
{
    closeStreams();
    audio_.transcoder.close();
    audio_.speedProcessor.finish();
    // With `drain` the sound already queued plays out; without it the output closes at once.
    audio_.output.close(!drain);
    audio_.decoder.close();
    video_.decoder.close();
    // Its scaler keeps a pool of threads; the next start makes a new one.
    video_.transcoder.close();
    input_.close();
    playedMs_ = 0;
    pendingSeek_ = -1;
    seekBase_ = 0;
    durationMs_ = 0;
    width_ = height_ = 0;
}

void PlayerEngine::pause(bool pause)
{
    int current = state();
    if (current == kPlaying && pause) {
        post(controlWorker_, [this] {
            // Read before the state changes, so time spent in slots of `statusChanged` is not
            // added to the played time.
            const int64_t played = elapsedMs();
            // The state is tested again because the step may have waited behind a stop or another
            // pause.
            if (moveState(kPlaying, kPaused)) {
                playedMs_ = played;
                audio_.output.pause(true);
            }
        });
    } else if (current == kPaused && !pause) {
        post(controlWorker_, [this] {
            // The read loop holds the clock while paused only as often as it
            // runs: a busy machine would resume it from a moment long past.
            setClockOrigin(playedMs_);
            // The clock is set before the state turns to playing; otherwise the loops could
            // measure frames against the old origin.
            if (moveState(kPaused, kPlaying)) audio_.output.pause(false);
        });
    }
}

void PlayerEngine::seekPos(qint64 ms)
{
    if (state() == kStopped) {
        // After the end the screens' clock already stands at the target: the
        // picture must follow it there.
        if (!endReached_ || ms < 0) return;
        QString path;
        {
            std::lock_guard<std::mutex> guard(nameLock_);
            path = fileName_;
        }
        start(path, ms, true);
        return;
    }
    post(controlWorker_, [this, ms] { requestSeek(ms); });
}

void PlayerEngine::setVolume(float volume)
{
    if (!audio_.enabled) return;
    // Queued on the audio worker, which also writes to the output and replaces it.
    post(audio_.decodeWorker, [this, volume] { audio_.output.setVolume(volume); });
}

void PlayerEngine::setMute(bool mute) { setVolume(mute ? 0.0f : 1.0f); }

void PlayerEngine::setSpeed(float speed)
{
    post(controlWorker_, [this, speed] { speedStep(speed); });
}

void PlayerEngine::speedStep(float value)
{
    // Both limits are excluded, and the negated form also turns away NaN.
    if (!(value > kMinSpeed && value < kMaxSpeed)) return;
    speed_ = value;
    if (state() != kStopped && (audio_.decoder.isOpened() || video_.decoder.isOpened())) {
        // Without this the position would jump: 10 s played at speed 1 would read as 20 s at speed
        // 2. The sound's time is preferred when there is sound.
        rebaseClock(audio_.enabled ? audio_.lastMs.load() : video_.lastMs.load());
    }
    if (audio_.enabled) {
        // Replaced between two passes of the audio loop, which uses it; the
        // sound the old one still holds plays first.
        post(audio_.decodeWorker, [this, value] {
            playSpeedTail();
            audio_.speedProcessor = SoundProcessor(kSonicTempo, audio_.outputFormat, value, true);
        });
    }
}

int PlayerEngine::getDuration() { return durationMs_; }

QSize PlayerEngine::getSize() { return QSize(width_, height_); }

void PlayerEngine::breakPlay(const QString& url, qint64)
{
    int current = state();
    if (current != kPlaying && current != kPaused) return;
    post(controlWorker_, [this, url] { fileSwitchStep(url); });
}

// The loops end before their objects are replaced; a file that does not
// start leaves the player stopped with the error report.
void PlayerEngine::fileSwitchStep(const QString& url)
{
    int previous = state();
    if (previous != kPlaying && previous != kPaused) return;
    {
        std::lock_guard<std::mutex> guard(stateLock_);
        // Leaving the playing state makes the loops finish, as `sleepWhilePlaying` returns false
        // here. No signal is sent for this step.
        state_ = kOpening;
    }
    // The reader goes first, so it adds nothing more while the decode loops run out.
    readWorker_.wait();
    audio_.decodeWorker.wait();
    video_.decodeWorker.wait();
    clearStreams();
    closeAll(true);
    {
        std::lock_guard<std::mutex> guard(nameLock_);
        fileName_ = url;
    }
    // The old file may have posted its end already; that event must not stop the new one.
    ++generation_;
    endPosted_ = false;
    if (startStep()) return;
    if (moveState(kOpening, kStopped)) emit errorNotifySig(0);
}

void PlayerEngine::handleDeviceChanged()
{
    post(controlWorker_, [this] {
        if (state() != kPlaying || !audio_.enabled) return;
        // The state is checked in turn with pause and stop on the control worker, while the device
        // is exchanged on the audio worker, between two writes.
        post(audio_.decodeWorker, [this] { setupSoundDevice(); });
    });
}

}  // namespace multimedia
