#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/readers/baseavframereader.h"
#include "multimedia/readers/blankframes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace multimedia {

// A source reader that goes on after its stream with blank frames up to a
// set duration: copies of the last picture for video, silence for audio.
// Its operations hide the reader's ones of the same name.
class BaseAVFrameFiller : public BaseAVFrameReader {
public:
    // An empty filler: only destruction and assignment are valid.
    BaseAVFrameFiller();
    BaseAVFrameFiller(BaseAVFrameReader::Type type, std::string fileName);

    FramePtr getNext();
    // Past the fill duration.
    bool isAtEnd();
    void seek(int64_t ms);
    // As seek, to the key frame at or before ms.
    void seekFast(int64_t ms);

    void setDuration(int64_t ms);
    int64_t getDuration();

    FramePtr copyBlankFrame(int64_t pts);
    FramePtr makeBlankFrame();

    // Where the source's data ended when it was cut short: the filler then
    // ended there, with nothing filled in, since blank frames up to the
    // length the file declares would pass for its content.
    std::optional<int64_t> getShortDataEndMs() const;

private:
    void seekTo(int64_t ms, bool fast);
    FramePtr padWith(int64_t pts, const BlankFrames::Maker& make);
    void keepLastPicture(const AVFrame* frame);

    int64_t fileDuration_ = 0;
    int64_t duration_ = 0;
    int64_t position_ = 0;
    BlankFrames blank_;
    int type_ = kVideo;
    std::optional<int64_t> shortDataEndMs_;
    // A reference to the last picture handed out since the last seek, while
    // it lies near enough the end to be the source's last one.
    FramePtr lastPicture_;
};

}  // namespace multimedia
