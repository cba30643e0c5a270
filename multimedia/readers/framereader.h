#pragma once

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace multimedia {

namespace videoedit {

// One clip of a source, in ms of the source's own time.
struct TimeRange {
    int64_t begin = 0;
    int64_t end = 0;
};

}  // namespace videoedit

// Reads one stream of one file as an edit timeline: the clips play one after
// another, and every frame is stamped (pts and pkt_dts) with its timeline
// position in ms: the clip's start on the timeline + file time - clip begin.
// Clips may overlap, repeat or come in any order. Move-only; used by one
// thread at a time.
class FrameReader {
public:
    enum Type { kVideo = 0, kAudio = 1 };
    using TimeRange = videoedit::TimeRange;

    // An empty reader: only destruction and assignment are valid.
    FrameReader();
    // Opens the file with one clip over all of it.
    FrameReader(Type type, std::string fileName);
    virtual ~FrameReader();
    FrameReader(FrameReader&& other) noexcept;
    FrameReader& operator=(FrameReader&& other) noexcept;
    FrameReader(const FrameReader&) = delete;
    FrameReader& operator=(const FrameReader&) = delete;

    // Opens another source and puts one clip over all of it first; the clips
    // already present stay.
    void reload(std::string fileName);
    std::string getFilename();
    bool isOpened();
    void close();
    VideoInfo getVideoInfo();
    AudioInfo getAudioInfo();
    // The timeline duration: the sum of the clip lengths.
    int64_t getDuration();
    // One silent frame in the source's audio format, stamped 0.
    FramePtr getBlankFrame();

    // The next frame of the timeline, or null; null alone does not mean the
    // end. A clip hands out frames from its begin up to and including the
    // first one past its end.
    virtual FramePtr getNext();
    virtual bool isAtEnd();
    // Where the file's data ended when a clip read into a part the file
    // lost (see BaseAVFrameFiller); nothing was filled in for it.
    std::optional<int64_t> getShortDataEndMs() const;
    // Exact: the next frame is the first one at or after the position.
    virtual void seek(int64_t ms);
    void seekFast(int64_t ms);
    void seekByTimeRange(int index, int64_t offset);
    void seekFastByTimeRange(int index, int64_t offset);

    virtual int timeRangeSetOutputOffset(int64_t ms);
    int timeRangeSetGlobalOffset(int64_t ms);
    int64_t timeRangeGetGlobalOffset();

    // Clip edits: -1 when refused, else the timeline position named in each.
    int timeRangeAdd(int index, int64_t begin, int64_t end);
    int timeRangeSplit(int index, int64_t offset);
    int timeRangeSplitIsSupport(int index, int64_t offset);
    int timeRangeRemove(int index);
    int timeRangeMove(int from, int to);
    int timeRangeUpdate(int index, int64_t begin, int64_t end);
    int timeRangeUpdate(std::list<TimeRange> clips);
    std::pair<int, TimeRange> timeRangeGet(int index);
    std::list<TimeRange> timeRangeGetAll();

    // Timeline position to {clip index, file time}; {-1, -1} past the end.
    std::pair<int, int64_t> timeRangeGetLocalByGlobalPts(int64_t global);
    int64_t timeRangeGetGlobalByFilePts(int index, int64_t pts);
    int64_t timeRangeGetGlobalPtsByOffset(int index, int64_t offset);
    // Timeline position to clip index and offset inside the clip; -1, with
    // the outputs untouched, past the end or without clips.
    int timeRangeGetTimeRangeFromGlobalPts(int64_t global, int* index, int64_t* offset);

    void setSpeed(float speed);
    void resetPos();
    void setVideoOutput(bool enable, VideoInfo info);
    void setAudioOutput(bool enable, AudioInfo info);

private:
    struct Content;
    std::unique_ptr<Content> content_;
    int64_t outputOffset_ = 0;
};

}  // namespace multimedia
