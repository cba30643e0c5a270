/*
 * Queues audio bytes between writers and a reader behind the QIODevice interface. Writes append at
 * the tail, reads copy from the head and remove what they copied, and each access to the queue
 * holds the same mutex.
 */
#include "multimedia/view/audiobuffer.h"

#include <cstring>

namespace multimedia {

namespace {
constexpr qint64 kMinimumRead = 1024;
}

AudioBuffer::AudioBuffer(QObject* parent) : QIODevice(parent) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

AudioBuffer::~AudioBuffer() { close(); }

qint64 AudioBuffer::bytesAvailable() const { return bufferSize() + QIODevice::bytesAvailable(); }

qint64 AudioBuffer::size() const { return bufferSize(); }

void AudioBuffer::clearBuffer()
{
    std::lock_guard<std::mutex> guard(lock_);
    buffer_.clear();
}

qint64 AudioBuffer::bufferSize() const
{
    std::lock_guard<std::mutex> guard(lock_);
    return buffer_.size();
}

qint64 AudioBuffer::readData(char* data, qint64 maxSize)
{
    std::lock_guard<std::mutex> guard(lock_);
    qint64 queued = buffer_.size();
    qint64 count = 0;
    // With 5000 bytes queued, a request for 4096 gets 4096 and one for 8192 gets 1024. With 1000
    // queued, a request for 4096 gets 0.
    if (maxSize < queued) {
        count = maxSize;
    } else if (queued > kMinimumRead) {
        count = kMinimumRead;
    }
    if (count > 0) {
        std::memcpy(data, buffer_.constData(), static_cast<size_t>(count));
        buffer_.remove(0, static_cast<int>(count));
    }
    return count;
}

qint64 AudioBuffer::writeData(const char* data, qint64 maxSize)
{
    std::lock_guard<std::mutex> guard(lock_);
    buffer_.append(data, static_cast<int>(maxSize));
    return maxSize;
}

}  // namespace multimedia
