#pragma once

#include "multimedia/base/frame.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace multimedia {

// Demuxer handle: opens a file or network address and hands out the packets
// of all its streams in file order. Used by one thread at a time.
class FileInput {
public:
    FileInput();
    FileInput(const std::string& path, std::unordered_map<std::string, std::string> options);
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

    bool seek(size_t streamIndex, int64_t timestamp, int flags);
    PacketPtr read();

private:
    int64_t getBestStream(AVMediaType type) const;

    std::unique_ptr<AVFormatContext, std::function<void(AVFormatContext*)>> context_;
    bool atEnd_ = false;
};

}  // namespace multimedia
