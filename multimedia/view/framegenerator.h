#pragma once

#include "multimedia/readers/framereader.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <utility>

class QEvent;

namespace multimedia {

// The engine of the edit preview: plays one source through the edit settings
// in real time. Type 0 renders the video through the picture pipeline and
// hands out image pairs (before and after the edit); type 1 mixes the
// source's sound with up to three further audio files and plays it. An audio
// generator in sync mode 1 carries the clock its video twin follows.
//
// Threads: the owner's thread calls the public operations and takes the
// end-of-media event; serial Workers on the pool run the work: read (read
// loop, timeline tasks), control (start, pause, resume, the stop step), the
// video channel's (video decode loop, picture settings) and track 0's (audio
// decode loop, the whole audio path, audio settings, speed, volume). A
// follower's clock is moved on its source's workers (a direct connection
// made by setSyncMode).
// Locks: the state lock guards the state writes and the start/seek promise
// (the loops read the atomic state without it); the clock lock guards the
// clock; each channel's reader lock guards its FrameReader; the start lock
// serialises start sequences. Order: start lock, reader lock, clock lock,
// state lock; the caches' own locks are taken last and alone.
class FrameGenerator : public QObject {
    Q_OBJECT
public:
    enum Type { kVideo = 0, kAudio = 1 };
    enum State : int { kStopped = 0, kOpening = 1, kPlaying = 2, kPaused = 3, kSeeking = 4, kStopping = 5 };
    using TimeRange = videoedit::TimeRange;
    using Clock = std::chrono::steady_clock;

    explicit FrameGenerator(Type type);
    ~FrameGenerator() override;
    FrameGenerator(const FrameGenerator&) = delete;
    FrameGenerator& operator=(const FrameGenerator&) = delete;

    // Waits for the start task; nothing unless stopped.
    void play(const QString& filePath, bool bPaused, const QString& config, qint64 seektime);
    // `now`: the sound output is closed at once instead of playing out.
    void stop(bool now);
    void pause(bool bPause);
    // A null promise is allowed; one given is fulfilled with 1 once the seek
    // is done (at once while playing).
    void seekPos(qint64 pos, std::promise<int>* promise);
    void seekPos(int index, qint64 offset, std::promise<int>* promise);
    void setMute(bool mute);
    void setVolume(float volume);
    void setSpeed(float speed, bool wait);
    void setStartPointTime(Clock::time_point start);
    void setSyncMode(int mode, FrameGenerator* source);
    qint64 getDuration();

    // 0, or -1 (nothing done) while stopped.
    int setVideoCrop(std::string json, bool wait);
    int setVideoEffect(std::string json, bool wait);
    int setWatermark(std::string json, bool wait);
    int setSubtitle(std::string json, bool wait);
    int setAudioEffect(std::string json, bool wait);
    int setCut(std::string json, bool wait, bool restart);

    int timeRangeAdd(int index, qint64 begin, qint64 end);
    int timeRangeRemove(int index);
    int timeRangeSplit(int index, qint64 offset);
    int timeRangeSplit(qint64 globalpts);
    int timeRangeMove(int index, int newIndex);
    int timeRangeUpdate(int index, qint64 begin, qint64 end);
    int timeRangeSetGlobalOffset(qint64 offset);
    std::pair<int, int64_t> timeRangeGetLocalByGlobalPts(qint64 pts);
    int64_t timeRangeGetGlobalByFilePts(int index, qint64 pts);
    std::pair<int, TimeRange> timeRangeGet(int index);
    std::list<TimeRange> timeRangeGetAll();
    int64_t timeRangeGetTotalDuration();

    void breakPlay(const QString& newUrl, qint64 duration);
    void handleDeviceChanged();

    int state() const;
    double speed() const;
    // The play position: played time × speed.
    int64_t position();

    struct Content;

signals:
    void statusChanged(int state);
    void eventNotifySig(int envent);
    void updateFrameSig(QImage image);
    void updatePairFrameSig(QImage srcImage, QImage effectImage);
    void updateCurrentTimeSig(int msCurTime);
    void updateCurrentTimeRangeSig(int index, int offset);
    void errorNotifySig(int errNo);
    void syncClockSig(qint64 currentTime);

public slots:
    void syncClockSlot(qint64 currentTime);

protected:
    void customEvent(QEvent* event) override;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
