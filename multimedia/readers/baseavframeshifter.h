#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/readers/baseavframefiller.h"
#include "multimedia/readers/blankframes.h"

#include <cstdint>
#include <string>

namespace multimedia {

// A filled source whose whole output is moved by an offset in ms: a
// positive offset puts silence first, a negative one skips the source's
// start. Its operations hide the filler's ones of the same name.
class BaseAVFrameShifter : public BaseAVFrameFiller {
public:
    // An empty shifter: only destruction and assignment are valid.
    BaseAVFrameShifter();
    BaseAVFrameShifter(BaseAVFrameReader::Type type, std::string fileName);
    ~BaseAVFrameShifter();
    BaseAVFrameShifter(BaseAVFrameShifter&& other) noexcept;
    BaseAVFrameShifter& operator=(BaseAVFrameShifter&& other) noexcept;

    FramePtr getNext();
    bool isAtEnd();
    void seek(int64_t ms);
    // As seek, to the key frame at or before the source position.
    void seekFast(int64_t ms);

    // Stores the offset; nothing is repositioned.
    int timeRangeSetOutputOffset(int64_t ms);

    // Silence in the reader's audio format, stamped pts.
    FramePtr copyBlankFrame(int64_t pts);
    FramePtr makeBlankFrame();

private:
    void seekTo(int64_t ms, bool fast);
    FramePtr blankOrEnd(int64_t pts);

    int64_t offset_ = 0;
    int64_t position_ = 0;
    BlankFrames blank_;
};

}  // namespace multimedia
