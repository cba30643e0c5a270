#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"

#include <cstdint>
#include <optional>
#include <memory>
#include <string>

namespace multimedia {

// Reads the best video or the best audio stream of one file as decoded
// frames stamped in milliseconds of the file's own time (pts and pkt_dts
// alike). Timestamps are repaired so that they rise; frames before 0 and
// audio frames in another sample format than the first are dropped.
// Move-only; used by one thread at a time.
class BaseAVFrameReader {
public:
    enum Type { kVideo = 0, kAudio = 1 };

    BaseAVFrameReader();
    // Any type but kVideo or kAudio leaves the reader unopened.
    BaseAVFrameReader(int type, std::string fileName);
    ~BaseAVFrameReader();
    BaseAVFrameReader(BaseAVFrameReader&& other) noexcept;
    BaseAVFrameReader& operator=(BaseAVFrameReader&& other) noexcept;
    BaseAVFrameReader(const BaseAVFrameReader&) = delete;
    BaseAVFrameReader& operator=(const BaseAVFrameReader&) = delete;

    // (Re)opens the file. When it does not open, the previous demuxer and
    // decoder stay in place.
    void reload(std::string fileName);
    std::string getFilename();
    // File duration in ms: the probe's, or the stream's "DURATION" tag when
    // that is shorter by more than 5 s.
    int64_t getDuration();
    AudioInfo getAudioInfo();
    VideoInfo getVideoInfo();
    bool isOpened();
    void close();

    // The next frame, or null; null alone does not mean the end.
    FramePtr getNext();
    bool isAtEnd();
    // The next frame handed out is the first one at or after `ms`.
    void seek(int64_t ms);
    // The next frame handed out is the key frame at or before `ms`.
    void seekFast(int64_t ms);
    // At the end: where the file's data ends when it was cut short before
    // `neededMs` (see shortDataEndMs).
    std::optional<int64_t> shortDataEndMs(int64_t neededMs) const;

private:
    struct Content;
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
