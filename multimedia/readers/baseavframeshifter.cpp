/*
 * Moves a filled source along the time axis by a fixed offset. With an offset of 0 calls go
 * straight to the filler; otherwise position_ holds the output time and decides between leading
 * silence, source frames and the end. getNext adds the offset to each source stamp, and seekTo
 * takes it off again to find the source position. The output ends at the filler's duration plus
 * the offset.
 */
#include "multimedia/readers/baseavframeshifter.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace multimedia {

BaseAVFrameShifter::BaseAVFrameShifter() = default;

BaseAVFrameShifter::BaseAVFrameShifter(BaseAVFrameReader::Type type, std::string fileName)
    : BaseAVFrameFiller(type, std::move(fileName))
{
}

BaseAVFrameShifter::~BaseAVFrameShifter() = default;
BaseAVFrameShifter::BaseAVFrameShifter(BaseAVFrameShifter&& other) noexcept = default;
BaseAVFrameShifter& BaseAVFrameShifter::operator=(BaseAVFrameShifter&& other) noexcept = default;

FramePtr BaseAVFrameShifter::getNext()
{
    if (offset_ == 0) {
        return BaseAVFrameFiller::getNext();
    }
    // A 10000 ms source ends at 12000 with offset 2000 and at 8000 with offset -2000.
    int64_t end = BaseAVFrameFiller::getDuration() + offset_;
    if (position_ >= end) {
        logFormat(LogLevel::Debug, "baseavframeshifter", "%s - %d over...\n", "getNext", 21);
        return nullptr;
    }
    if (offset_ > 0 && position_ < offset_) {
        // The step is 0 until the first blank frame exists, so that one keeps the starting
        // position. With a 23 ms template, silence from 0 is stamped 0, 23, 46 and so on.
        position_ += blank_.step();
        return blankOrEnd(position_);
    }
    FramePtr frame = BaseAVFrameFiller::getNext();
    if (!frame) {
        if (BaseAVFrameFiller::isAtEnd()) {
            if (offset_ > 0) {
                position_ = end;
                return nullptr;
            }
            // With a negative offset one last blank frame goes out just past the end; the position
            // then makes isAtEnd true.
            position_ = end + 1;
            return blankOrEnd(position_);
        }
        return nullptr;
    }
    position_ = offset_ + frame->pts;
    frame->pts = position_;
    frame->pkt_dts = position_;
    return frame;
}

bool BaseAVFrameShifter::isAtEnd()
{
    if (offset_ == 0) {
        return BaseAVFrameFiller::isAtEnd();
    }
    bool over = position_ >= BaseAVFrameFiller::getDuration() + offset_;
    if (over) {
        logFormat(LogLevel::Debug, "baseavframeshifter", "%s - %d over...\n", "isAtEnd", 99);
    }
    return over;
}

void BaseAVFrameShifter::seek(int64_t ms)
{
    seekTo(ms, false);
}

void BaseAVFrameShifter::seekFast(int64_t ms)
{
    seekTo(ms, true);
}

void BaseAVFrameShifter::seekTo(int64_t ms, bool fast)
{
    auto seekSource = [this, fast](int64_t sourceMs) {
        if (fast) {
            BaseAVFrameFiller::seekFast(sourceMs);
        } else {
            BaseAVFrameFiller::seek(sourceMs);
        }
    };
    if (offset_ == 0) {
        seekSource(ms);
        return;
    }
    position_ = ms;
    // For offset 2000, a seek to 500 puts the source at 0 and getNext fills with silence up to
    // 2000.
    if (offset_ > 0) {
        seekSource(std::max<int64_t>(ms - offset_, 0));
    } else if (ms - offset_ <= BaseAVFrameFiller::getDuration()) {
        seekSource(ms - offset_);
    }
}

int BaseAVFrameShifter::timeRangeSetOutputOffset(int64_t ms)
{
    offset_ = ms;
    return 0;
}

FramePtr BaseAVFrameShifter::copyBlankFrame(int64_t pts)
{
    return blank_.copy(pts, [this] { return makeBlankFrame(); });
}

FramePtr BaseAVFrameShifter::makeBlankFrame()
{
    return makeSilentFrame(getAudioInfo());
}

// Without a silent template the shifted output cannot go on: it ends.
FramePtr BaseAVFrameShifter::blankOrEnd(int64_t pts)
{
    FramePtr frame = copyBlankFrame(pts);
    if (!frame && blank_.failed()) {
        position_ = BaseAVFrameFiller::getDuration() + offset_;
    }
    return frame;
}

}  // namespace multimedia
