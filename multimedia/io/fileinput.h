#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/io/iointerrupt.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace multimedia {

// Demuxer handle: opens a file or network address and hands out the packets
// of all its streams in file order. Used by one thread at a time. Opened
// under an IoInterrupt scope, its open, probe and reads give up once the
// scope's check says so, and nothing is opened when it already does.
class FileInput {
public:
    FileInput();
    // A local path that names no regular file (a FIFO, a device, a folder)
    // does not open: opening a FIFO would wait for a writer for ever.
    // `interrupted`, when given, takes the place of the scope's check: a
    // player that is not a job asks it while FFmpeg waits on the network,
    // so that a stop need not wait for the timeout.
    FileInput(const std::string& path, std::unordered_map<std::string, std::string> options,
              std::function<bool()> interrupted = {});
    ~FileInput();
    FileInput(FileInput&& other) noexcept;
    FileInput& operator=(FileInput&& other) noexcept;
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    void close();

    std::string getFile() const;
    AVFormatContext* getRawContext() const;
    uint32_t getStreamCount() const;
    AVStream* getStream(size_t index) const;
    int64_t getBestVideoStream() const;
    int64_t getBestAudioStream() const;
    bool isAtEnd() const;
    bool isOpened() const;
    // Where the file's clock starts, in ms: the container's start when it
    // lies after 0 (program streams often start late), else 0. What a job
    // keeps counts from there, for picture and sound alike.
    int64_t getStartMs() const;

    bool seek(size_t streamIndex, int64_t timestamp, int flags);
    PacketPtr read();

    // Where the data read so far ends, in ms from the container's start:
    // the furthest end of any packet read. Empty before a packet with a
    // time.
    std::optional<int64_t> getDataEndMs() const;
    // The length the container declares, in ms; empty when it declares
    // none (a length guessed from the bit rate is no declaration).
    std::optional<int64_t> getDeclaredLengthMs() const;

private:
    int64_t getBestStream(AVMediaType type) const;
    void noteDataEnd(const AVPacket& packet);

    // Before the context, which asks it until it is closed.
    std::shared_ptr<const IoInterrupt::Check> interrupt_;
    std::unique_ptr<AVFormatContext, std::function<void(AVFormatContext*)>> context_;
    bool atEnd_ = false;
    std::optional<int64_t> dataEndMs_;
};

}  // namespace multimedia
