#pragma once

#include <QAudioFormat>
#include <QIODevice>
#include <QObject>

#include <memory>

namespace multimedia {

// What the sound output asks of the thing that plays its bytes: Qt's audio
// output where a device exists, the null sink where none does. Lives on the
// audio thread; every call comes from there.
class AudioSink : public QObject {
public:
    ~AudioSink() override = default;
    virtual void start(QIODevice* device) = 0;
    virtual void stop() = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void setVolume(qreal volume) = 0;
    virtual void setBufferSize(int bytes) = 0;
    virtual int bufferSize() const = 0;
    virtual int bytesFree() const = 0;
    // Lets a sink that plays from the thread's own timer advance while the
    // thread waits for it to drain; `refill` takes more from the device.
    virtual void pump(bool refill) {}
};

// True when sound goes to the null sink: LUMET_AUDIO_SINK=null, or no
// output device on this machine.
bool useNullAudioSink();

// The sink for the default output (or the null sink) in `format`.
std::unique_ptr<AudioSink> makeAudioSink(const QAudioFormat& format);

}  // namespace multimedia
