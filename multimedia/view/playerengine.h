#pragma once

#include "multimedia/filters/audiotranscoder.h"
#include "multimedia/codec/decoder.h"
#include "multimedia/io/fileinput.h"
#include "multimedia/io/mediaduration.h"
#include "multimedia/filters/soundprocessor.h"
#include "multimedia/base/frame.h"
#include "multimedia/filters/videotranscoder.h"
#include "multimedia/view/soundoutput.h"
#include "multimedia/base/worker.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

class QEvent;

namespace multimedia {

// What the two preview players share: the state machine, the control steps,
// the clock, the sound device and the stop sequence. Each player adds how it
// reads and decodes (its loops).
//
// Threads: the owner's thread (public operations, the stop sequence and the
// end-of-media event) and four serial Workers on the pool: read, control,
// video decode, audio decode. Locks: `stateLock_` guards `state_`;
// `clockLock_` guards `startTime_`; `nameLock_` guards `fileName_`; no two
// of them are held together. `reportLock_` is taken before `stateLock_` and
// held until the change of state is announced.
// The input and decoders belong to whichever worker runs the current stage:
// the control worker while no loop runs, the loops' workers afterwards.
class PlayerEngine : public QObject {
    Q_OBJECT
public:
    enum State : int { kStopped = 0, kOpening = 1, kPlaying = 2, kPaused = 3, kSeeking = 4, kStopping = 5 };

    ~PlayerEngine() override;

    void play(const QString& path, qint64 pos);
    // Blocks until every worker has drained; acts in states 1 to 4.
    void stop();
    void pause(bool pause);
    // Once the end of the media has stopped the player, a seek opens the
    // file again, paused on the picture at the target (states 1, 3, 4, 3).
    void seekPos(qint64 ms);
    void setVolume(float volume);
    void setMute(bool mute);
    void setSpeed(float speed);
    int getDuration();
    QSize getSize();
    // Pictures of this playback left out because they came too late to keep
    // the clock (a machine too busy to decode in time).
    int droppedPictures() const { return droppedPictures_; }
    void breakPlay(const QString& url, qint64 duration);
    void handleDeviceChanged();
    int state();

signals:
    void statusChanged(int state);
    void updateFrameSig(QImage image);
    void updateCurrentTimeSig(int msCurTime);
    void errorNotifySig(int errNo);

protected:
    static constexpr int kEndOfMediaEvent = 1000;

    struct Channel {
        bool enabled = false;
        Decoder decoder;
        Worker decodeWorker;
        int streamIndex = -1;
        AVRational timeBase{0, 1};
        std::atomic<int64_t> lastMs{0};
        std::atomic<bool> ended{false};
        // The decoder gave up the frames it held back at the end of the input.
        std::atomic<bool> drained{false};
    };
    struct VideoConfig : Channel {
        VideoTranscoder transcoder;
        int rotation = 0;
    };
    struct AudioConfig : Channel {
        SoundProcessor speedProcessor;
        AudioTranscoder transcoder;
        SoundOutput output;
        AudioInfo outputFormat;
    };

    PlayerEngine();
    void customEvent(QEvent* event) override;

    // Hooks of the two players.
    virtual void clearStreams() = 0;  // empty the queues or caches
    virtual void streamsOpened() {}   // decoders are open, before the loops
    virtual void startLoops() = 0;
    virtual void closeStreams() {}  // the last stop step's extra objects
    virtual void requestSeek(qint64 ms) = 0;

    // Sets the state; true when it changed (then it was announced).
    bool setState(int state);
    // Asked by the input while it waits on the network: a stop does not wait
    // for its timeout.
    bool stopAsked();
    // Sets `to` only while the state is `from`.
    bool moveState(int from, int to);
    void post(Worker& worker, std::function<void()> task);
    void postEndOfMedia();

    int64_t elapsedMs();
    void setClockOrigin(int64_t playedMs);  // start time = now - playedMs
    void rebaseClock(int64_t positionMs);
    double speed() const { return speed_.load(); }

    // The channel's frame times in ms, remembered as its last milliseconds.
    int64_t frameMs(Channel& channel, int64_t pts);
    // Sleeps in short slices while the player keeps playing; false when it
    // was stopped meanwhile.
    bool sleepWhilePlaying(int64_t ms);
    static void sleepMs(int ms);
    // A decode loop's pass that found nothing to play: at the end of the
    // input it ends the loop (posting the end of media once the other
    // channel has ended too), else it looks again a little later.
    void endPass(Channel& channel, Channel& other, std::function<void()> next);
    // The picture of a BGRA frame as the owner gets it.
    QImage frameImage(const AVFrame& frame);
    enum class Shown { kNo, kYes, kEndingSeek };
    // Hands a picture to the owner while playing or seeking; a picture in
    // state 4 ends the seek (state 3). The check and the hand-over are one
    // step under the state lock, so no picture judged before a pause or a
    // seek goes out after the report of that state. Owners take the pictures
    // queued: a receiver called directly must not call back into the player.
    Shown showPicture(const QImage& picture);
    // Layout fix, conversion, speed change and output of one decoded frame.
    void playAudioFrame(FramePtr frame);
    void playConverted(FramePtr frame);
    // Plays what the speed processor still holds (audio decode worker).
    void playSpeedTail();
    // At the end of the sound: what the converter and the speed processor
    // still hold.
    void playSoundTail();

    FileInput input_;
    Worker readWorker_;
    Worker controlWorker_;
    VideoConfig video_;
    AudioConfig audio_;
    std::atomic<int> readState_{0};
    std::atomic<int64_t> playedMs_{0};
    std::atomic<int64_t> pendingSeek_{-1};
    std::atomic<int64_t> seekBase_{0};
    std::atomic<int> droppedPictures_{0};

private:
    void start(const QString& path, qint64 pos, bool paused);
    bool startStep();
    bool openAudio();
    bool openVideo(const std::string& path);
    void setupSoundDevice();
    void speedStep(float speed);
    void fileSwitchStep(const QString& url);
    void closeAll(bool drain);

    // Held from a change of state until its report has gone out, so that
    // owners hear the states in the order they were taken: a seek's end
    // reported before the seek itself left a paused player seen as seeking.
    // Recursive, for a receiver called directly that starts or stops the
    // player. Taken before the state lock, never after it.
    std::recursive_mutex reportLock_;
    std::mutex stateLock_;
    int state_ = kStopped;
    std::mutex nameLock_;
    QString fileName_;
    std::atomic<double> speed_{1.0};
    std::mutex clockLock_;
    std::chrono::steady_clock::time_point startTime_;
    std::atomic<int> durationMs_{0};
    std::atomic<int> width_{0};
    // Counts the playbacks, so that an end-of-media event left over from an
    // earlier one does not stop the next; one event per playback.
    std::atomic<int> generation_{0};
    std::atomic<bool> endPosted_{false};
    std::atomic<int> height_{0};
    // The next start step ends paused, seeking to the pending seek.
    std::atomic<bool> startPaused_{false};
    // The last playback ended at the end of the media, not by a stop of the
    // owner's (owner's thread only).
    bool endReached_ = false;
};

}  // namespace multimedia
