#pragma once

#include <QByteArray>
#include <QIODevice>

#include <mutex>

namespace multimedia {

// The byte queue a pull-mode audio output reads. Writers append from any
// thread; the output reads from the audio thread.
//
// Locking: `lock_` guards `buffer_`; nothing else is taken under it.
class AudioBuffer : public QIODevice {
    Q_OBJECT
public:
    explicit AudioBuffer(QObject* parent = nullptr);
    ~AudioBuffer() override;

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 size() const override;
    void clearBuffer();
    qint64 bufferSize() const;
    // What writers call: the device is open for reading only.
    void append(const char* data, qint64 count) { writeData(data, count); }

protected:
    // A tail of 1024 bytes or fewer stays queued until more arrives, so the
    // output is never handed a sliver that ends mid-frame.
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    mutable std::mutex lock_;
    QByteArray buffer_;
};

}  // namespace multimedia
