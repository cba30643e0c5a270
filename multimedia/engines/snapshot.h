#pragma once

#include <memory>
#include <string>

namespace multimedia {

// Saves one frame of a video file as a JPEG-coded picture of a requested
// size. A capture runs to its end on the caller's thread; one object is used
// by one thread at a time.
class Snapshot {
public:
    // Results of `capture`.
    enum Result : int {
        kTaken = 0,
        kBadArguments = -1,     // also: the source cannot be opened
        kNoVideo = -2,
        kSeekFailed = -3,
        kEndBeforeFrame = -4,
        kPictureNotWritten = -5,  // no decoder, filter, encoder or output, or a write failed
    };

    Snapshot();
    ~Snapshot();
    Snapshot(Snapshot&& other) noexcept;
    Snapshot& operator=(Snapshot&& other) noexcept;
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;

    // `fast` takes the first frame after seeking to the key frame at or
    // before `timeMs`; otherwise decoding goes on to the frame at `timeMs`.
    int capture(std::string src, std::string dst, long long timeMs, int width, int height, bool fast);

    struct Content;

private:
    std::unique_ptr<Content> content_;
};

}  // namespace multimedia
