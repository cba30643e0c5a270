#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/readers/blankframes.h"
#include "multimedia/readers/framereader.h"

#include <cstdint>
#include <string>

namespace multimedia {

// A timeline reader whose output is moved by an offset in ms, with silence
// where the move leaves a gap; the output keeps the timeline's length, so a
// positive offset drops the timeline's last offset ms and a negative one
// starts that far into it and ends with silence.
class AudioFrameShifter : public FrameReader {
public:
    AudioFrameShifter(FrameReader::Type type, std::string fileName);

    FramePtr getNext() override;
    bool isAtEnd() override;
    void seek(int64_t ms) override;
    // Stores the offset of this shifter; the timeline underneath keeps its own.
    int timeRangeSetOutputOffset(int64_t ms) override;

    FramePtr copyBlankFrame(int64_t pts);
    FramePtr makeBlankFrame();

private:
    FramePtr blankOrEnd(int64_t pts);

    int64_t offset_ = 0;
    int64_t position_ = 0;
    BlankFrames blank_;
};

}  // namespace multimedia
