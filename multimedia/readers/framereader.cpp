/*
 * Presents a list of clips, each a begin and end in file milliseconds, as one continuous timeline.
 * A seek turns a timeline position into a clip and a file position, and getNext turns each frame's
 * file time back into timeline time. The current index, clip, position and source are set together
 * by makeCurrent, and getNext moves to the next clip once the position has passed the current
 * one's end. A null frame between clips is therefore not the end; isAtEnd tells.
 */
#include "multimedia/readers/framereader.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/log.h"
#include "multimedia/base/paths.h"
#include "multimedia/io/mediainfo.h"
#include "multimedia/readers/baseavframeshifter.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <utility>

namespace multimedia {

namespace {

const char* const kSourcePath = "../../multimedia/videoedit/framereader";

int64_t clipLength(const videoedit::TimeRange& clip)
{
    return clip.end - clip.begin;
}

}  // namespace

// The state behind FrameReader; a default-constructed or moved-from reader has none, and its
// methods then return empty or neutral values.
struct FrameReader::Content {
    std::string fileName;
    BaseAVFrameShifter reader;
    int type = kVideo;
    // Set by getNext when the clips run out and cleared only by seek and seekFast.
    bool atEnd = false;
    int64_t globalOffset = 0;
    int64_t currentIndex = -1;
    // File time of the last frame, or of the last seek; for a shifted source it includes the
    // output offset. -1 when no clip is current.
    int64_t currentPosition = -1;
    // A copy, so erasing or inserting list entries cannot leave it dangling; a change in the list
    // reaches it only when the clip is made current again.
    TimeRange currentClip;
    std::list<TimeRange> clips;
    VideoInfo videoOutput;
    AudioInfo audioOutput;
    // The upper limit for clips moved by the global offset.
    int64_t fileDuration = 0;

    bool hasClip(int index) const { return index >= 0 && static_cast<size_t>(index) < clips.size(); }
    // The index must lie between 0 and the count; the count itself gives the end iterator, which
    // serves for inserting only.
    std::list<TimeRange>::iterator clipAt(int index) { return std::next(clips.begin(), index); }
    // Timeline start of clip `index`; the timeline duration for the count.
    int64_t clipStart(int index) const;
    // The clip that timeline position `ms` (below 0: 0) falls in and the file
    // position there. A position at or past a clip's end falls in no clip,
    // unless `holdInClip`: then the end of that clip or, past the last clip,
    // the last clip holds it, one millisecond before the position.
    struct Place {
        int index;
        int64_t position;
    };
    std::optional<Place> locate(int64_t ms, bool holdInClip) const;
    void makeCurrent(int index, int64_t position);
    // As makeCurrent, with the source's fast (key frame) seek.
    void makeCurrentFast(int index, int64_t position);
    void clearCurrent();
    TimeRange adjustByOffset(TimeRange clip) const;
};

// For clips 0-1000 and 5000-7000, index 1 starts at 1000 and index 2, the count, gives 3000. A
// negative index gives 0.
int64_t FrameReader::Content::clipStart(int index) const
{
    int64_t start = 0;
    for (auto it = clips.begin(); it != clips.end() && index > 0; ++it, --index) {
        start += clipLength(*it);
    }
    return start;
}

// For clips 0-1000 and 5000-7000, 1500 is clip 1 at 5500. Position 1000 is clip 1 at 5000 or, with
// holdInClip, clip 0 at 999. Position 3500 gives nothing or, with holdInClip, clip 1 at 7499.
std::optional<FrameReader::Content::Place> FrameReader::Content::locate(int64_t ms, bool holdInClip) const
{
    int64_t rest = std::max<int64_t>(ms, 0);
    int index = 0;
    for (auto it = clips.begin(); it != clips.end(); ++it, ++index) {
        int64_t length = clipLength(*it);
        if (rest < length) {
            return Place{index, it->begin + rest};
        }
        if (holdInClip && (rest == length || std::next(it) == clips.end())) {
            return Place{index, it->begin + rest - 1};
        }
        rest -= length;
    }
    return std::nullopt;
}

void FrameReader::Content::makeCurrentFast(int index, int64_t position)
{
    currentIndex = index;
    currentClip = *clipAt(index);
    currentPosition = position;
    reader.seekFast(position);
}

// The index must have passed hasClip, since the clip is dereferenced without a further test. The
// position is a file time, not a timeline one.
void FrameReader::Content::makeCurrent(int index, int64_t position)
{
    currentIndex = index;
    currentClip = *clipAt(index);
    currentPosition = position;
    reader.seek(position);
}

void FrameReader::Content::clearCurrent()
{
    currentIndex = -1;
    currentPosition = -1;
    currentClip = TimeRange{};
}

// The clip moved by the global offset and kept inside the file.
FrameReader::TimeRange FrameReader::Content::adjustByOffset(TimeRange clip) const
{
    // In a 10000 ms file, offset 500 turns 9000-10000 into 9500-10000, and offset -500 turns
    // 0-1000 into 0-500.
    clip.begin = std::max<int64_t>(clip.begin + globalOffset, 0);
    clip.end = std::min(clip.end + globalOffset, fileDuration);
    return clip;
}

FrameReader::FrameReader() = default;

FrameReader::FrameReader(Type type, std::string fileName) : content_(std::make_unique<Content>())
{
    content_->type = type;
    reload(std::move(fileName));
    outputOffset_ = 0;
}

FrameReader::~FrameReader()
{
    // A moved-from reader has no content and nothing to close.
    if (content_ && content_->reader.BaseAVFrameReader::isOpened()) {
        content_->reader.BaseAVFrameReader::close();
    }
}

FrameReader::FrameReader(FrameReader&& other) noexcept
    : content_(std::move(other.content_)), outputOffset_(other.outputOffset_)
{
}

FrameReader& FrameReader::operator=(FrameReader&& other) noexcept
{
    if (this != &other) {
        content_ = std::move(other.content_);
        outputOffset_ = other.outputOffset_;
    }
    return *this;
}

void FrameReader::reload(std::string fileName)
{
    if (!content_) {
        return;
    }
    Content& c = *content_;
    c.fileName = fileName;
    // A new shifter replaces the old one, so its offset, position and silent template start
    // afresh.
    c.reader = BaseAVFrameShifter(static_cast<BaseAVFrameReader::Type>(c.type), fileName);
    if (!c.reader.BaseAVFrameReader::isOpened()) {
        logFormat(LogLevel::Debug, "framereader", "input.isOpened");
        return;
    }
    c.fileDuration = fileLengthMs(fileName);
    // A stream that is shorter than the file is thus filled with blank frames up to the file's
    // length.
    c.reader.setDuration(c.fileDuration);
    // The timeline starts out as the whole file in one clip, which this call also makes current.
    timeRangeAdd(0, 0, c.fileDuration);
}

std::string FrameReader::getFilename()
{
    return content_ ? content_->fileName : "";
}

bool FrameReader::isOpened()
{
    return content_ && content_->reader.BaseAVFrameReader::isOpened();
}

void FrameReader::close()
{
    if (content_) {
        content_->reader.BaseAVFrameReader::close();
    }
}

VideoInfo FrameReader::getVideoInfo()
{
    return content_ ? content_->reader.getVideoInfo() : getCodecVideoInfo(nullptr);
}

AudioInfo FrameReader::getAudioInfo()
{
    return content_ ? content_->reader.getAudioInfo() : AudioInfo{};
}

int64_t FrameReader::getDuration()
{
    return content_ ? content_->clipStart(static_cast<int>(content_->clips.size())) : 0;
}

FramePtr FrameReader::getBlankFrame()
{
    // The shifter's version is called, so the result is a silent audio frame stamped 0.
    return content_ ? content_->reader.copyBlankFrame(0) : nullptr;
}

FramePtr FrameReader::getNext()
{
    if (!content_ || content_->atEnd) {
        return nullptr;
    }
    Content& c = *content_;
    if (c.clips.empty()) {
        logFormat(LogLevel::Debug, "framereader", "%s - %d over\n", "getNext", 152);
        c.atEnd = true;
        return nullptr;
    }
    // The source's stamps already contain the output offset, so it is taken off before the
    // comparison. With a clip end of 1000 and offset 200, a frame at 1200 still belongs to the
    // clip and the first one beyond it causes the move.
    if (c.currentClip.end < c.currentPosition - outputOffset_) {
        if (c.currentIndex + 1 >= static_cast<int64_t>(c.clips.size())) {
            logFormat(LogLevel::Debug, "framereader", "%s - %d over\n", "getNext", 173);
            c.atEnd = true;
            return nullptr;
        }
        int next = static_cast<int>(c.currentIndex + 1);
        c.makeCurrent(next, c.clipAt(next)->begin);
    }
    FramePtr frame;
    // The source may return null before its end, while its decoder waits for more packets, so only
    // isAtEnd stops the loop.
    while (!frame && !c.reader.isAtEnd()) {
        frame = c.reader.getNext();
    }
    if (!frame) {
        logFormat(LogLevel::Debug, "framereader", "%s - %d over, pos:%d\n", "getNext", 199, static_cast<int>(c.currentPosition));
        // Past the clip's end in the shifted time too, so that the next call
        // moves on whatever the output offset.
        c.currentPosition = c.currentClip.end + 1 + std::max<int64_t>(outputOffset_, 0);
        return nullptr;
    }
    // Kept in the source's time, before the stamp is rewritten, because the clip-end test above
    // works in that time.
    c.currentPosition = frame->pts;
    // After a first clip of 1000 ms, a frame at 5500 in clip 5000-7000 goes out stamped 1500.
    int64_t timeline = timeRangeGetGlobalByFilePts(static_cast<int>(c.currentIndex), frame->pts);
    frame->pts = timeline;
    frame->pkt_dts = timeline;
    return frame;
}

std::optional<int64_t> FrameReader::getShortDataEndMs() const
{
    return content_ ? content_->reader.getShortDataEndMs() : std::nullopt;
}

bool FrameReader::isAtEnd()
{
    return !content_ || content_->atEnd;
}

void FrameReader::seek(int64_t ms)
{
    if (!content_) {
        return;
    }
    Content& c = *content_;
    // The own mark, not the virtual isAtEnd: a derived reader's end is its
    // own, and this mark must still clear.
    c.atEnd = false;
    // Holding in a clip means that any position finds a place as long as there are clips; past the
    // timeline it is in the last one.
    if (std::optional<Content::Place> place = c.locate(ms, true)) {
        c.makeCurrent(place->index, place->position);
    }
}

void FrameReader::seekFast(int64_t ms)
{
    if (!content_) {
        return;
    }
    Content& c = *content_;
    c.atEnd = false;
    // Without holding, a position at or past the timeline's end finds no clip, and the source
    // stays where it was.
    if (std::optional<Content::Place> place = c.locate(ms, false)) {
        c.makeCurrentFast(place->index, place->position);
    }
}

// The offset counts from the clip's begin in milliseconds; an index without a clip is ignored.
void FrameReader::seekByTimeRange(int index, int64_t offset)
{
    if (content_ && content_->hasClip(index)) {
        content_->makeCurrent(index, content_->clipAt(index)->begin + offset);
    }
}

void FrameReader::seekFastByTimeRange(int index, int64_t offset)
{
    if (content_ && content_->hasClip(index)) {
        content_->makeCurrentFast(index, content_->clipAt(index)->begin + offset);
    }
}

int FrameReader::timeRangeSetOutputOffset(int64_t ms)
{
    if (!content_) {
        return 0;
    }
    // The source is shifted for either type, but the amount getNext takes off in its clip-end test
    // is recorded for audio only.
    if (content_->type == kAudio) {
        outputOffset_ = ms;
    }
    content_->reader.timeRangeSetOutputOffset(ms);
    return 0;
}

int FrameReader::timeRangeSetGlobalOffset(int64_t ms)
{
    if (!content_) {
        return 0;
    }
    // Changes the clips in the list without seeking the source; the clip being read keeps its old
    // bounds until it is made current again.
    content_->globalOffset = ms;
    for (TimeRange& clip : content_->clips) {
        clip = content_->adjustByOffset(clip);
    }
    return 0;
}

int64_t FrameReader::timeRangeGetGlobalOffset()
{
    return content_ ? content_->globalOffset : 0;
}

// A negative index inserts at the front and one above the count appends. The new clip becomes
// current and its timeline start is returned, or -1 for a bad range. An empty range, with end
// equal to begin, is accepted.
int FrameReader::timeRangeAdd(int index, int64_t begin, int64_t end)
{
    logFormat(LogLevel::Debug, "framereader", "%s - %d\n", "timeRangeAdd", 345);
    if (!content_ || begin < 0 || end < 0 || end < begin) {
        return -1;
    }
    Content& c = *content_;
    int at = index < 0 ? 0 : std::min(index, static_cast<int>(c.clips.size()));
    c.clips.insert(c.clipAt(at), TimeRange{begin, end});
    c.makeCurrent(at, begin);
    return static_cast<int>(c.clipStart(at));
}

int FrameReader::timeRangeSplit(int index, int64_t offset)
{
    if (!content_ || !content_->hasClip(index) || offset < 0) {
        return -1;
    }
    Content& c = *content_;
    auto clip = c.clipAt(index);
    int64_t split = clip->begin + offset;
    // Splitting at the end would leave a second part of negative length.
    if (split >= clip->end) {
        return -1;
    }
    // Splitting 0-1000 at 400 gives 0-400 and 401-1000. The second part starts one millisecond on,
    // so the total length drops from 1000 to 999.
    TimeRange second{split + 1, clip->end};
    clip->end = split;
    c.clips.insert(std::next(clip), second);
    c.currentIndex = index + 1;
    c.currentClip = second;
    c.currentPosition = second.begin;
    return static_cast<int>(c.clipStart(index) + offset);
}

int FrameReader::timeRangeSplitIsSupport(int index, int64_t offset)
{
    if (!content_ || !content_->hasClip(index)) {
        return -1;
    }
    const TimeRange& clip = *content_->clipAt(index);
    int64_t split = clip.begin + offset;
    // Both parts must keep at least 80 ms: a clip 0-1000 can be split from offset 80 to 920. The
    // result is a status, 0 for yes and -1 for no.
    return offset >= 80 && split <= clip.end && clip.end - split >= 80 ? 0 : -1;
}

int FrameReader::timeRangeRemove(int index)
{
    if (!content_ || !content_->hasClip(index)) {
        return -1;
    }
    Content& c = *content_;
    c.clips.erase(c.clipAt(index));
    // Removing shifts the later indices, so reading restarts at the first clip, or no clip is
    // current when the list is empty.
    if (c.clips.empty()) {
        c.clearCurrent();
    } else {
        c.makeCurrent(0, c.clips.front().begin);
    }
    return 0;
}

int FrameReader::timeRangeMove(int from, int to)
{
    if (!content_ || !content_->hasClip(from) || !content_->hasClip(to)) {
        return -1;
    }
    Content& c = *content_;
    TimeRange moved = *c.clipAt(from);
    c.clips.erase(c.clipAt(from));
    // The target index counts in the list after the removal: moving 0 to 2 in A, B, C leaves B, C
    // and then appends A. With the last index clipAt gives the end iterator, which is valid for
    // inserting.
    c.clips.insert(c.clipAt(to), moved);
    c.makeCurrent(to, moved.begin);
    return static_cast<int>(c.clipStart(to));
}

int FrameReader::timeRangeUpdate(int index, int64_t begin, int64_t end)
{
    if (!content_ || !content_->hasClip(index) || begin < 0 || end < 0 || end < begin) {
        return -1;
    }
    Content& c = *content_;
    auto clip = c.clipAt(index);
    // Only the end moved: the position goes to the clip's last millisecond.
    int64_t offset = clip->begin == begin ? end - begin - 1 : 0;
    *clip = TimeRange{begin, end};
    // Changing 0-1000 to 0-800 seeks to 799, near the edited end; with a new begin the seek goes
    // to that begin.
    c.makeCurrent(index, begin + offset);
    return static_cast<int>(c.clipStart(index) + offset);
}

// Replaces the whole list as given. The ranges are not checked here, so the caller must keep begin
// at or above 0 and not above end.
int FrameReader::timeRangeUpdate(std::list<TimeRange> clips)
{
    if (!content_) {
        return 0;
    }
    Content& c = *content_;
    c.clips = std::move(clips);
    if (c.clips.empty()) {
        c.clearCurrent();
    } else {
        c.makeCurrent(0, c.clips.front().begin);
    }
    return 0;
}

// The first member is a status, 0 or -1, not the index.
std::pair<int, FrameReader::TimeRange> FrameReader::timeRangeGet(int index)
{
    if (!content_ || !content_->hasClip(index)) {
        return {-1, TimeRange{}};
    }
    return {0, *content_->clipAt(index)};
}

std::list<FrameReader::TimeRange> FrameReader::timeRangeGetAll()
{
    return content_ ? content_->clips : std::list<TimeRange>{};
}

// Gives the clip index and the file time: with clips 0-1000 and 5000-7000, 1500 gives 1 and 5500.
// Unlike locate it does not clamp, so -5 gives clip 0 and -5, and a position at or past the end
// gives -1 twice.
std::pair<int, int64_t> FrameReader::timeRangeGetLocalByGlobalPts(int64_t global)
{
    if (!content_ || content_->clips.empty()) {
        logFormat(LogLevel::Error, "framereader", "%s %s - %d errror\n", kSourcePath, "timeRangeGetLocalByGlobalPts", 462);
        return {-1, -1};
    }
    int64_t rest = global;
    int index = 0;
    for (const TimeRange& clip : content_->clips) {
        if (rest < clipLength(clip)) {
            return {index, clip.begin + rest};
        }
        rest -= clipLength(clip);
        ++index;
    }
    return {-1, -1};
}

int64_t FrameReader::timeRangeGetGlobalByFilePts(int index, int64_t pts)
{
    if (!content_ || content_->clips.empty() || index >= static_cast<int>(content_->clips.size())) {
        logFormat(LogLevel::Error, "framereader", "%s %s - %d error\n", kSourcePath, "timeRangeGetGlobalByFilePts", 491);
        return -1;
    }
    // A negative index, as when no clip is current, counts as the first clip. The pts is not
    // checked against the clip, so one before its begin gives a time before the clip's start.
    int at = std::max(index, 0);
    return content_->clipStart(at) + pts - content_->clipAt(at)->begin;
}

int64_t FrameReader::timeRangeGetGlobalPtsByOffset(int index, int64_t offset)
{
    // The count itself is allowed as index and stands for the end of the timeline.
    if (!content_ || index > static_cast<int>(content_->clips.size())) {
        logFormat(LogLevel::Error, "framereader", "%s %s - %d error\n", kSourcePath, "timeRangeGetGlobalPtsByOffset", 509);
        return -1;
    }
    return content_->clipStart(index) + offset;
}

// Like timeRangeGetLocalByGlobalPts, but the offset is relative to the clip's begin: with clips
// 0-1000 and 5000-7000, 1500 gives index 1 and offset 500. Either pointer may be null, and on -1
// both targets stay unchanged.
int FrameReader::timeRangeGetTimeRangeFromGlobalPts(int64_t global, int* index, int64_t* offset)
{
    if (!content_) {
        return -1;
    }
    int64_t rest = global;
    int at = 0;
    for (const TimeRange& clip : content_->clips) {
        if (rest < clipLength(clip)) {
            if (index) {
                *index = at;
            }
            if (offset) {
                *offset = rest;
            }
            return 0;
        }
        rest -= clipLength(clip);
        ++at;
    }
    return -1;
}

void FrameReader::setSpeed(float) {}

void FrameReader::resetPos() {}

void FrameReader::setVideoOutput(bool enable, VideoInfo info)
{
    // Disabling does not erase the stored format; the call is then ignored.
    if (content_ && enable) {
        content_->videoOutput = info;
    }
}

void FrameReader::setAudioOutput(bool enable, AudioInfo info)
{
    if (content_ && enable) {
        content_->audioOutput = info;
    }
}

}  // namespace multimedia
