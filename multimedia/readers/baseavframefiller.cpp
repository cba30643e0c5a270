#include "multimedia/readers/baseavframefiller.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/io/sourcedataend.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace multimedia {

namespace {

// The video template looks this far before the end for the last picture.
constexpr int64_t kLastPictureLookBackMs = 500;
constexpr int kLastPictureMaxFrames = 1000;

FramePtr firstFrame(BaseAVFrameReader& reader)
{
    while (!reader.isAtEnd()) {
        if (FramePtr frame = reader.getNext()) {
            return frame;
        }
    }
    return nullptr;
}

}  // namespace

BaseAVFrameFiller::BaseAVFrameFiller() = default;

BaseAVFrameFiller::BaseAVFrameFiller(BaseAVFrameReader::Type type, std::string fileName)
    : BaseAVFrameReader(type, std::move(fileName)), type_(type)
{
    fileDuration_ = BaseAVFrameReader::getDuration();
    duration_ = fileDuration_;
}

FramePtr BaseAVFrameFiller::getNext()
{
    if (duration_ < position_) {
        logFormat(LogLevel::Debug, "baseavframefiller", "%s - %d over...\n", "getNext", 19);
        return nullptr;
    }
    if (fileDuration_ < position_) {
        lastPicture_.reset();
        position_ += blank_.step();
        return copyBlankFrame(position_);
    }
    while (!BaseAVFrameReader::isAtEnd()) {
        if (FramePtr frame = BaseAVFrameReader::getNext()) {
            position_ = frame->pts;
            keepLastPicture(frame.get());
            return frame;
        }
    }
    if (std::optional<int64_t> dataEnd = BaseAVFrameReader::shortDataEndMs(fileDuration_)) {
        printError("[baseavframefiller]" + shortDataEndText(getFilename(), *dataEnd));
        shortDataEndMs_ = dataEnd;
        position_ = std::max(duration_, fileDuration_) + 1;
        lastPicture_.reset();
        return nullptr;
    }
    position_ = fileDuration_ + 1;
    // Read to its end, the source's last picture is the one just handed out:
    // no second reader has to decode the last group of pictures again.
    FramePtr last = std::move(lastPicture_);
    if (last && BaseAVFrameReader::isOpened()) {
        return padWith(position_, [&last] { return copyFrame(last.get()); });
    }
    return copyBlankFrame(position_);
}

bool BaseAVFrameFiller::isAtEnd()
{
    bool over = duration_ < position_;
    if (over) {
        logFormat(LogLevel::Debug, "baseavframefiller", "%s - %d over...\n", "isAtEnd", 61);
    }
    return over;
}

void BaseAVFrameFiller::seek(int64_t ms)
{
    seekTo(ms, false);
}

void BaseAVFrameFiller::seekFast(int64_t ms)
{
    seekTo(ms, true);
}

// The position moves with the source, so that a reader that had reached its
// padding or its end reads the source again.
void BaseAVFrameFiller::seekTo(int64_t ms, bool fast)
{
    if (ms >= duration_) {
        logFormat(LogLevel::Debug, "baseavframefiller", "%s - %d over...\n", "seek", 44);
        return;
    }
    lastPicture_.reset();
    if (ms <= fileDuration_) {
        if (fast) {
            BaseAVFrameReader::seekFast(ms);
        } else {
            BaseAVFrameReader::seek(ms);
        }
    }
    position_ = ms;
}

void BaseAVFrameFiller::setDuration(int64_t ms)
{
    duration_ = ms;
}

int64_t BaseAVFrameFiller::getDuration()
{
    return duration_;
}

std::optional<int64_t> BaseAVFrameFiller::getShortDataEndMs() const
{
    return shortDataEndMs_;
}

FramePtr BaseAVFrameFiller::copyBlankFrame(int64_t pts)
{
    return padWith(pts, [this] { return makeBlankFrame(); });
}

FramePtr BaseAVFrameFiller::padWith(int64_t pts, const BlankFrames::Maker& make)
{
    FramePtr frame = blank_.copy(pts, make);
    if (blank_.failed()) {
        // Without a template there is nothing to pad with: the fill ends here
        // rather than handing out nulls at a position that never moves.
        position_ = duration_ + 1;
    }
    return frame;
}

// A second reader finds no picture before end - look-back, and then pads
// with the first one; only a picture past that point may stand in for it.
// Earlier frames are not referenced, so their buffers stay writable and
// return to the decoder at once.
void BaseAVFrameFiller::keepLastPicture(const AVFrame* frame)
{
    lastPicture_.reset();
    if (type_ != kVideo || frame->pts < fileDuration_ - kLastPictureLookBackMs) {
        return;
    }
    FramePtr reference = makeFrame();
    if (reference && av_frame_ref(reference.get(), frame) == 0) {
        lastPicture_ = std::move(reference);
    }
}

FramePtr BaseAVFrameFiller::makeBlankFrame()
{
    BaseAVFrameReader second(type_, getFilename());
    FramePtr first = firstFrame(second);
    if (!first) {
        return nullptr;
    }
    printFrame(first.get());
    if (type_ != kVideo) {
        return makeSilentTemplate(std::move(first), getAudioInfo());
    }
    // Padding repeats the source's last picture.
    second.seek(second.getDuration() - kLastPictureLookBackMs);
    FramePtr last;
    bool reachedEnd = false;
    for (int i = 0; i < kLastPictureMaxFrames; ++i) {
        if (second.isAtEnd()) {
            reachedEnd = true;
            break;
        }
        if (FramePtr frame = second.getNext()) {
            last = std::move(frame);
            logFormat(LogLevel::Debug, "baseavframefiller", "%s - %d\n", "makeBlankFrame", 123);
        }
    }
    reachedEnd = reachedEnd || second.isAtEnd();
    return copyFrame(last && reachedEnd ? last.get() : first.get());
}

}  // namespace multimedia
