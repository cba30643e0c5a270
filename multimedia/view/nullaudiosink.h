#pragma once

#include "multimedia/view/audiosink.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

namespace multimedia {

// Plays nothing, but takes bytes from its device as a sound card would: its
// buffer is refilled from the device and drained at the format's byte rate.
// With LUMET_AUDIO_SINK_CAPTURE set, what it "plays" (volume applied) is
// appended to that WAV file, so tests can measure the sound.
class NullAudioSink : public AudioSink {
public:
    explicit NullAudioSink(const QAudioFormat& format);
    ~NullAudioSink() override;

    void start(QIODevice* device) override;
    void stop() override;
    void suspend() override;
    void resume() override;
    void setVolume(qreal volume) override { volume_ = volume; }
    void setBufferSize(int bytes) override { bufferSize_ = bytes; }
    int bufferSize() const override { return bufferSize_; }
    int bytesFree() const override { return bufferSize_ - held_.size(); }
    void pump(bool refill) override;

    // True for the formats whose samples the volume can scale: 16-bit
    // signed little-endian PCM.
    static bool isS16(const QAudioFormat& format);

private:
    void play();
    void refill();

    QAudioFormat format_;
    QIODevice* device_ = nullptr;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 playedBytes_ = 0;  // since the clock was last started
    QByteArray held_;
    qreal volume_ = 1.0;
    int bufferSize_ = 40960;
    bool running_ = false;
};

}  // namespace multimedia
