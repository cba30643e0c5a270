#pragma once

#include "multimedia/base/frame.h"

#include <QAudioFormat>
#include <QByteArray>

#include <memory>

namespace multimedia {

// Plays interleaved PCM that callers hand over from their own threads. The
// Qt audio objects live on the "multimedia_thread"; writes only queue bytes
// and post, so a writer never waits for the sound card.
//
// Locking: the content's pending lock guards the bytes not yet moved to the
// device; its device lock guards the device pointer. Order: pending lock,
// device lock, the device's own lock.
class SoundOutput {
public:
    SoundOutput();
    // The bool is kept for callers of the older interface; it is not used.
    SoundOutput(AudioInfo info, bool unused);
    explicit SoundOutput(QAudioFormat format);
    ~SoundOutput();
    SoundOutput(SoundOutput&& other) noexcept;
    // Callers close an open handle before assigning over it.
    SoundOutput& operator=(SoundOutput&& other) noexcept;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    void write(FramePtr frame);
    void write(const char* data, qint64 count);
    void pause(bool pause);
    void setVolume(float volume);
    // Drops what the device holds; bytes still pending stay queued.
    void reset(bool unused = false);
    // Waits for the buffered sound to play (about 1 s at most) unless `now`.
    void close(bool now);
    bool isFinished() const;
    qint64 bufferSize() const;

    static QAudioFormat getFormat(QAudioFormat format);

    struct Content;

private:
    void open();
    std::unique_ptr<Content> content_;
};

QAudioFormat getAudioFormat(AudioInfo info);
AudioInfo getAudioInfo(QAudioFormat format);

}  // namespace multimedia
