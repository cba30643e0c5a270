/*
 * Shifts the frames of the underlying timeline by offset_ and fills the gap with silence, while
 * the total length stays the same. position_ is in output time and decides whether getNext pads,
 * reads the timeline or ends; seek sets it together with the timeline's own position. With an
 * offset of 0 the calls go straight to FrameReader and position_ is not used.
 */
#include "multimedia/readers/audioframeshifter.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace multimedia {

AudioFrameShifter::AudioFrameShifter(FrameReader::Type type, std::string fileName)
    : FrameReader(type, std::move(fileName))
{
}

FramePtr AudioFrameShifter::getNext()
{
    if (offset_ == 0) {
        return FrameReader::getNext();
    }
    int64_t duration = FrameReader::getDuration();
    if (position_ >= duration) {
        logFormat(LogLevel::Debug, "audioframeshifter", "%s - %d over...\n", "getNext", 21);
        return nullptr;
    }
    if (offset_ > 0 && position_ < offset_) {
        position_ += blank_.step();
        return blankOrEnd(position_);
    }
    // The silent tail: with a duration of 10000 and an offset of -500 it starts at 9500.
    if (offset_ < 0 && position_ >= duration + offset_) {
        position_ += blank_.step();
        return blankOrEnd(position_);
    }
    FramePtr frame = FrameReader::getNext();
    if (!frame) {
        // A null inside the timeline (between clips) is not its end.
        if (!FrameReader::isAtEnd()) {
            return nullptr;
        }
        if (offset_ > 0) {
            position_ = duration;
            return nullptr;
        }
        // Puts the position just inside the silent tail, 9501 in that example, so later calls pad
        // instead of reading the ended timeline.
        position_ = duration + offset_ + 1;
        return blankOrEnd(position_);
    }
    position_ = offset_ + frame->pts;
    frame->pts = position_;
    frame->pkt_dts = position_;
    return frame;
}

bool AudioFrameShifter::isAtEnd()
{
    if (offset_ == 0) {
        return FrameReader::isAtEnd();
    }
    // Output time decides, not the timeline: with a positive offset the timeline may still hold
    // frames here.
    bool over = position_ >= FrameReader::getDuration();
    if (over) {
        logFormat(LogLevel::Debug, "audioframeshifter", "%s - %d over...\n", "isAtEnd", 97);
    }
    return over;
}

void AudioFrameShifter::seek(int64_t ms)
{
    if (offset_ == 0) {
        FrameReader::seek(ms);
        return;
    }
    position_ = ms;
    if (offset_ > 0) {
        // Output time inside the leading silence maps to the timeline's start: 200 with an offset
        // of 500 gives 0, not -300.
        FrameReader::seek(std::max<int64_t>(ms - offset_, 0));
    } else if (ms - offset_ <= FrameReader::getDuration()) {
        FrameReader::seek(ms - offset_);
    }
}

int AudioFrameShifter::timeRangeSetOutputOffset(int64_t ms)
{
    // Only stores the value; with -500 it takes a seek(0) to move the timeline to 500.
    offset_ = ms;
    return 0;
}

FramePtr AudioFrameShifter::copyBlankFrame(int64_t pts)
{
    return blank_.copy(pts, [this] { return makeBlankFrame(); });
}

FramePtr AudioFrameShifter::makeBlankFrame()
{
    // A separate reader fetches the sample frame, so this one keeps its place in the timeline.
    FrameReader second(kAudio, getFilename());
    FramePtr first;
    while (!first && !second.isAtEnd()) {
        first = second.getNext();
    }
    printFrame(first.get());
    return makeSilentTemplate(std::move(first), getAudioInfo());
}

// Without a silent template the shifted output cannot go on: it ends.
FramePtr AudioFrameShifter::blankOrEnd(int64_t pts)
{
    FramePtr frame = copyBlankFrame(pts);
    if (!frame && blank_.failed()) {
        position_ = FrameReader::getDuration();
    }
    return frame;
}

}  // namespace multimedia
