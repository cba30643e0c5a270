/*
 * Checks FrameReader, which plays a list of clips cut from one file as a single timeline. A clip
 * has a begin and end in file time, and its place on the timeline is the summed length of the
 * clips before it. The tests compare the frames read with expectedTimeline(), a small model of the
 * stamping rule, and then cover clip edits, time conversions, both kinds of seek, the end state,
 * offsets and moves. The order of calls matters: edits reposition the reader, and once the end has
 * been reported only a seek makes it deliver again.
 */
#include "multimedia/readers/framereader.h"

#include "multimedia/base/frame.h"
#include "multimedia/base/paths.h"

#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>
#include <vector>

using multimedia::FramePtr;
using multimedia::FrameReader;
using multimedia::videoedit::TimeRange;
using lumettest::Stamp;

namespace {

// In milliseconds, for both fixtures. The padding frame after the source is stamped one past this,
// at 10001.
constexpr int64_t kFileDuration = 10000;

// Where the fixtures have frames: video every 40 ms up to 9960; the audio
// seeks to the exact sample, so its frames start at the clip's begin.
struct Grid {
    int64_t step;     // ms between the starts of two source frames
    bool video;
    int blankValue;   // what the padding frame after the source carries

    // Integer division rounds up to the grid: 1010 gives 1049 / 40 = 26 and so 1040, while 1040
    // stays as it is. This holds for times from 0 upwards.
    int64_t firstAtOrAfter(int64_t ms) const { return video ? (ms + step - 1) / step * step : ms; }
    bool hasFrameAt(int64_t ms) const { return ms < kFileDuration; }
    // Video fixtures carry the frame number, so 1000 ms gives 25; audio fixtures carry the time
    // itself.
    int valueAt(int64_t ms) const { return static_cast<int>(video ? ms / 40 : ms); }
};

// The video padding carries 249, the value of the last real frame, while the audio padding is
// silent.
const Grid kVideoGrid{40, true, 249};
const Grid kAudioGrid{256, false, 0};

// What the timeline must hand out: every clip from its first frame at or
// after its begin up to and including the first frame past its end, each
// stamped clip start + file time - clip begin; a clip that reaches past the
// source ends with the one blank frame at file duration + 1.
std::vector<Stamp> expectedTimeline(const std::list<TimeRange>& clips, const Grid& grid)
{
    std::vector<Stamp> stamps;
    int64_t start = 0;
    for (const TimeRange& clip : clips) {
        // The loop has no condition of its own and ends by one of the two breaks: at the source's
        // end or at the first frame past the clip. For {1010, 1990} the video frames run from 1040
        // to 2000 and are stamped 30 to 990.
        for (int64_t t = grid.firstAtOrAfter(clip.begin);; t += grid.step) {
            // Tested before the clip's end, since no source frame is left to compare. Clip {9000,
            // 10000} at timeline 0 ends this way, with its blank at 10001 - 9000 = 1001.
            if (!grid.hasFrameAt(t)) {
                stamps.push_back({start + kFileDuration + 1 - clip.begin, grid.blankValue});
                break;
            }
            stamps.push_back({start + t - clip.begin, grid.valueAt(t)});
            // Tested after the frame was added, so the first frame past the end belongs to the
            // clip. A frame exactly on the end does not stop it: {0, 400} gives 400 and also 440.
            if (t > clip.end) {
                break;
            }
        }
        // The next clip starts after the nominal length, not after the last stamp. Following {0,
        // 400}, whose last frame is stamped 440, the next clip begins at 400, so stamps may step
        // back where clips meet.
        start += clip.end - clip.begin;
    }
    return stamps;
}

std::vector<Stamp> readTimeline(FrameReader::Type type, const std::list<TimeRange>& clips, bool* ended)
{
    bool video = type == FrameReader::kVideo;
    FrameReader reader(type, lumettest::fixture(video ? lumettest::kLumaVideo : lumettest::kMsAudio));
    EXPECT_TRUE(reader.isOpened());
    EXPECT_EQ(reader.timeRangeUpdate(clips), 0);
    // Fixes the starting point, so the result does not depend on where the clip update left the
    // reader.
    reader.seek(0);
    return lumettest::readStamps(reader, video, 20000, ended);
}

TEST(FrameReader, FreshReaderHasOneClipOverTheWholeFile)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    ASSERT_TRUE(reader.isOpened());
    EXPECT_EQ(reader.getFilename(), lumettest::fixture(lumettest::kLumaVideo));
    EXPECT_EQ(reader.getDuration(), 10000);
    // The pair holds a status, 0 for success, and a copy-like view of the clip's bounds in file
    // time.
    auto [code, clip] = reader.timeRangeGet(0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(clip.begin, 0);
    EXPECT_EQ(clip.end, 10000);
    EXPECT_EQ(reader.timeRangeGetGlobalByFilePts(0, 2500), 2500);
    EXPECT_EQ(reader.getVideoInfo().width, 64);
    bool ended = false;
    std::vector<Stamp> stamps = lumettest::readStamps(reader, true, 20000, &ended);
    EXPECT_TRUE(ended);
    // There are 251 stamps: the 250 frames of the file and then the blank at 10001, because the
    // clip's end at 10000 is never passed by a real frame.
    EXPECT_EQ(stamps, expectedTimeline({{0, 10000}}, kVideoGrid));
}

TEST(FrameReader, FramesAreStampedByTheTimelineLaw)
{
    // Clips are taken in list order, not file order, so repeats, overlaps and jumps backwards in
    // the file are all valid. In the first list the second clip is stamped from 2000, the length
    // of the first.
    const std::vector<std::list<TimeRange>> clipLists = {
        {{1000, 3000}, {5000, 6000}},
        {{0, 400}, {8000, 8200}, {2000, 2100}},          // out of order
        {{5000, 5400}, {5000, 5400}},                    // a clip repeated
        {{3000, 4000}, {3500, 4500}},                    // overlapping
        {{9000, 10000}, {100, 300}},                     // one reaching the source's end
        {{1010, 1990}},                                  // bounds between frames
    };
    // Both types run through the same lists because they enter a clip differently: at 1010 video
    // waits for its frame at 1040, while audio starts at once with stamp 0.
    for (FrameReader::Type type : {FrameReader::kVideo, FrameReader::kAudio}) {
        const Grid& grid = type == FrameReader::kVideo ? kVideoGrid : kAudioGrid;
        for (const auto& clips : clipLists) {
            bool ended = false;
            std::vector<Stamp> stamps = readTimeline(type, clips, &ended);
            EXPECT_TRUE(ended);
            EXPECT_EQ(stamps, expectedTimeline(clips, grid))
                << (type == FrameReader::kVideo ? "video, " : "audio, ") << clips.size() << " clips from "
                << clips.front().begin;
        }
    }
}

TEST(FrameReader, ClipOperationsReturnTimelinePositions)
{
    struct Case {
        std::string what;
        std::list<TimeRange> before;
        std::function<int(FrameReader&)> op;
        // A timeline position in ms on success, or -1 when the operation is refused. A refused
        // call must leave the list as it was, so its before and after are equal.
        int result;
        std::list<TimeRange> after;
    };
    // A split offset counts from the clip's begin: 500 in {1000, 3000} ends the first part at 1500
    // and starts the second at 1501, and in a second clip after 100 ms it returns 100 + 500 = 600.
    // Adding at -1 goes to the front and at 7 to the back, returning where the new clip starts. A
    // move returns the clip's new start. Changing the end returns the clip's last millisecond,
    // 3000 - 1 = 2999; changing the begin returns the clip's start.
    const std::vector<Case> cases = {
        {"split", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeSplit(0, 500); }, 500,
         {{1000, 1500}, {1501, 3000}}},
        {"split second clip", {{0, 100}, {1000, 3000}}, [](FrameReader& r) { return r.timeRangeSplit(1, 500); },
         600, {{0, 100}, {1000, 1500}, {1501, 3000}}},
        {"split past the end", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeSplit(0, 2001); }, -1,
         {{1000, 3000}}},
        {"split at the end", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeSplit(0, 2000); }, -1,
         {{1000, 3000}}},
        {"split negative", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeSplit(0, -1); }, -1,
         {{1000, 3000}}},
        {"split bad index", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeSplit(1, 5); }, -1,
         {{1000, 3000}}},
        {"split none", {}, [](FrameReader& r) { return r.timeRangeSplit(0, 5); }, -1, {}},
        {"add first", {{1000, 3000}, {5000, 6000}}, [](FrameReader& r) { return r.timeRangeAdd(-1, 0, 500); }, 0,
         {{0, 500}, {1000, 3000}, {5000, 6000}}},
        {"add appends", {{1000, 3000}, {5000, 6000}}, [](FrameReader& r) { return r.timeRangeAdd(7, 0, 500); },
         3000, {{1000, 3000}, {5000, 6000}, {0, 500}}},
        {"add before", {{1000, 3000}, {5000, 6000}}, [](FrameReader& r) { return r.timeRangeAdd(1, 0, 500); },
         2000, {{1000, 3000}, {0, 500}, {5000, 6000}}},
        {"add reversed", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeAdd(0, 600, 500); }, -1,
         {{1000, 3000}}},
        {"add negative", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeAdd(0, -1, 500); }, -1,
         {{1000, 3000}}},
        {"remove", {{1000, 3000}, {5000, 6000}}, [](FrameReader& r) { return r.timeRangeRemove(0); }, 0,
         {{5000, 6000}}},
        {"remove bad", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeRemove(1); }, -1, {{1000, 3000}}},
        {"move forward", {{0, 100}, {1000, 3000}, {5000, 6000}},
         [](FrameReader& r) { return r.timeRangeMove(0, 2); }, 3000, {{1000, 3000}, {5000, 6000}, {0, 100}}},
        {"move back", {{0, 100}, {1000, 3000}, {5000, 6000}}, [](FrameReader& r) { return r.timeRangeMove(2, 0); },
         0, {{5000, 6000}, {0, 100}, {1000, 3000}}},
        {"move bad", {{0, 100}}, [](FrameReader& r) { return r.timeRangeMove(0, 1); }, -1, {{0, 100}}},
        {"update end", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeUpdate(0, 1000, 4000); }, 2999,
         {{1000, 4000}}},
        {"update begin", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeUpdate(0, 1200, 3000); }, 0,
         {{1200, 3000}}},
        {"update second", {{0, 500}, {1000, 3000}}, [](FrameReader& r) { return r.timeRangeUpdate(1, 1200, 3000); },
         500, {{0, 500}, {1200, 3000}}},
        {"update reversed", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeUpdate(0, 3000, 1000); }, -1,
         {{1000, 3000}}},
        {"update bad", {{1000, 3000}}, [](FrameReader& r) { return r.timeRangeUpdate(1, 0, 10); }, -1,
         {{1000, 3000}}},
    };
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    for (const Case& c : cases) {
        // Resets the shared reader, so that no case depends on the edits of the one before. An
        // empty list is a valid starting state.
        reader.timeRangeUpdate(c.before);
        // Captured and dropped, so messages from the refused operations do not clutter the test
        // output.
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.op(reader), c.result) << c.what;
        testing::internal::GetCapturedStderr();
        std::list<TimeRange> after = reader.timeRangeGetAll();
        // Must stop the test on a mismatch, because the loop below steps through the expected list
        // without checking for its end.
        ASSERT_EQ(after.size(), c.after.size()) << c.what;
        auto expected = c.after.begin();
        for (const TimeRange& clip : after) {
            EXPECT_EQ(clip.begin, expected->begin) << c.what;
            EXPECT_EQ(clip.end, expected->end) << c.what;
            ++expected;
        }
    }
}

TEST(FrameReader, SplitSupportNeedsEightyMillisecondsOnBothSides)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{1000, 3000}});
    // The clip is 2000 ms long, so 80 is the lowest offset allowed and 1920 the highest, which
    // leaves exactly 80 after it. At 1921 only 79 remain.
    const std::vector<std::pair<int64_t, int>> cases = {
        {79, -1}, {80, 0}, {1920, 0}, {1921, -1}, {1930, -1}, {2001, -1}, {-100, -1},
    };
    for (const auto& [offset, result] : cases) {
        EXPECT_EQ(reader.timeRangeSplitIsSupport(0, offset), result) << offset;
    }
    EXPECT_EQ(reader.timeRangeSplitIsSupport(1, 500), -1);
    EXPECT_EQ(reader.timeRangeSplit(0, 500), 500);
    // The parts are {1000, 1500} and {1501, 3000}, so 500 + 1499 = 1999: a split shortens the
    // timeline by one millisecond.
    EXPECT_EQ(reader.getDuration(), 1999);  // the split point belongs to the first part
}

TEST(FrameReader, ConversionsBetweenTimelineAndFileTime)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{1000, 3000}, {5000, 6000}});
    EXPECT_EQ(reader.getDuration(), 3000);

    // Each entry maps a timeline position to a clip index and a file time. A clip owns its start
    // but not its end, so 2000 already belongs to clip 1, and 3000, the full duration, belongs to
    // none. A negative position is not clamped: -100 becomes 1000 - 100 = 900 in clip 0.
    const std::vector<std::pair<int64_t, std::pair<int, int64_t>>> local = {
        {0, {0, 1000}}, {1999, {0, 2999}}, {2000, {1, 5000}}, {2500, {1, 5500}}, {2999, {1, 5999}},
        {3000, {-1, -1}}, {-100, {0, 900}},
    };
    for (const auto& [global, expected] : local) {
        EXPECT_EQ(reader.timeRangeGetLocalByGlobalPts(global), expected) << global;
    }

    // The same lookup, but giving the distance from the clip's begin instead of the file time:
    // 2500 is 500 into clip 1.
    const std::vector<std::pair<int64_t, std::pair<int, int64_t>>> offsets = {
        {0, {0, 0}}, {2000, {1, 0}}, {2500, {1, 500}}, {2999, {1, 999}},
    };
    for (const auto& [global, expected] : offsets) {
        // Starting from -7, which is no valid answer, shows that the call really wrote both
        // outputs.
        int index = -7;
        int64_t offset = -7;
        EXPECT_EQ(reader.timeRangeGetTimeRangeFromGlobalPts(global, &index, &offset), 0) << global;
        EXPECT_EQ(std::make_pair(index, offset), expected) << global;
    }
    int index = -7;
    int64_t offset = -7;
    // On failure the outputs keep their old values, so callers must check the return code before
    // using them.
    EXPECT_EQ(reader.timeRangeGetTimeRangeFromGlobalPts(3000, &index, &offset), -1);
    EXPECT_EQ(index, -7);
    EXPECT_EQ(offset, -7);

    // Clip 1 starts at 2000 on the timeline, and file time 5200 lies 200 past its begin, giving
    // 2200.
    EXPECT_EQ(reader.timeRangeGetGlobalByFilePts(1, 5200), 2200);
    EXPECT_EQ(reader.timeRangeGetGlobalByFilePts(0, 1500), 500);
    EXPECT_EQ(reader.timeRangeGetGlobalByFilePts(-3, 1500), 500);  // a negative index counts as 0
    EXPECT_EQ(reader.timeRangeGetGlobalPtsByOffset(1, 100), 2100);
    // An index one past the last clip is accepted here and gives the full duration. Index 3 is an
    // error, and the file time conversion already refuses index 2.
    EXPECT_EQ(reader.timeRangeGetGlobalPtsByOffset(2, 0), 3000);
    EXPECT_EQ(reader.timeRangeGetGlobalPtsByOffset(-1, 40), 40);

    struct ErrorCase {
        std::function<int64_t()> call;
        std::string line;
    };
    // The messages are compared as whole lines, including the path, the number and the line break,
    // so any change to the printed text has to be made here as well.
    const std::vector<ErrorCase> errors = {
        {[&] { return reader.timeRangeGetGlobalByFilePts(2, 5200); },
         "../../multimedia/videoedit/framereader timeRangeGetGlobalByFilePts - 491 error\n"},
        {[&] { return reader.timeRangeGetGlobalPtsByOffset(3, 0); },
         "../../multimedia/videoedit/framereader timeRangeGetGlobalPtsByOffset - 509 error\n"},
    };
    for (const ErrorCase& e : errors) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(e.call(), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), e.line);
    }

    // With no clips there is no position 0 either: both lookups fail, and the first also prints a
    // message.
    reader.timeRangeUpdate({});
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.timeRangeGetLocalByGlobalPts(0), std::make_pair(-1, int64_t{-1}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "../../multimedia/videoedit/framereader timeRangeGetLocalByGlobalPts - 462 errror\n");
    EXPECT_EQ(reader.timeRangeGetTimeRangeFromGlobalPts(0, &index, &offset), -1);
}

TEST(FrameReader, ExactAndFastSeeksOnTheTimeline)
{
    struct Case {
        bool fast;
        int64_t position;
        Stamp first;  // {0, -1}: the reader reports its end
    };
    // With clips {1000, 3000} and {5000, 6000}, exact position 2100 is file time 5100, whose next
    // frame 5120 is stamped 2120. A fast seek stamps the key frame by the same rule, so it can
    // come out before the position or even below zero: 0 - 1000 = -1000. At 2000 the two differ:
    // the exact seek stays in clip 0 while the fast one goes to clip 1.
    const std::vector<Case> cases = {
        {false, 0, {0, 25}},
        {false, 500, {520, 38}},    // file time 1500 -> frame 1520
        {false, 2000, {2000, 75}},  // a position equal to a clip's length: its last millisecond, 2999
        {false, 2100, {2120, 128}},
        {false, 9999, {0, -1}},
        {true, 500, {-1000, 0}},    // file time 1500: key frame 0, before the clip's begin
        {true, 2000, {1000, 100}},  // clip 1 at 5000: key frame 4000
        {true, 2999, {1000, 100}},
    };
    for (const Case& c : cases) {
        FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
        reader.timeRangeUpdate({{1000, 3000}, {5000, 6000}});
        if (c.fast) {
            reader.seekFast(c.position);
        } else {
            reader.seek(c.position);
        }
        // Starts after the seek, so the captured text comes from getNext() alone.
        testing::internal::CaptureStderr();
        // Called directly and only once: the very first call after a seek must give the frame or
        // report the end.
        FramePtr frame = reader.getNext();
        std::string err = testing::internal::GetCapturedStderr();
        if (c.first.value < 0) {
            EXPECT_EQ(frame, nullptr);
            EXPECT_TRUE(reader.isAtEnd());
            EXPECT_NE(err.find("getNext - 173 over\n"), std::string::npos) << err;
            continue;
        }
        ASSERT_NE(frame, nullptr) << c.position;
        EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), c.first)
            << (c.fast ? "fast " : "exact ") << c.position;
    }
}

TEST(FrameReader, FastSeekPastTheTimelineChangesNothing)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{1000, 3000}, {5000, 6000}});
    // Position 1000 is file time 2000, frame 50. The fast seek to 9999 lies past the 3000 ms
    // timeline and must leave that position alone, whereas an exact seek there leads to the end.
    reader.seek(1000);
    reader.seekFast(9999);
    FramePtr frame = reader.getNext();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), (Stamp{1000, 50}));
}

TEST(FrameReader, ClipOperationsRepositionTheSource)
{
    struct Case {
        std::function<void(FrameReader&)> op;
        Stamp next;
    };
    // Every case starts at position 2500, which no edit keeps. Moving the end of clip 0 to 4000
    // continues at its last millisecond, file time 3999, so the next frame is 4000 with stamp
    // 3000. The others continue at timeline 0, in whatever clip is now first: begin 1200 gives
    // frame 30, and the moved clip at 5000 gives frame 125.
    const std::vector<Case> cases = {
        {[](FrameReader& r) { r.timeRangeUpdate(0, 1000, 4000); }, {3000, 100}},  // to 3999, the end
        {[](FrameReader& r) { r.timeRangeUpdate(0, 1200, 3000); }, {0, 30}},
        {[](FrameReader& r) { r.timeRangeAdd(-1, 200, 300); }, {0, 5}},
        {[](FrameReader& r) { r.timeRangeMove(1, 0); }, {0, 125}},
        {[](FrameReader& r) { r.timeRangeRemove(1); }, {0, 25}},
    };
    for (const Case& c : cases) {
        // A fresh reader for each case, since the position left behind is exactly what is being
        // tested.
        FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
        reader.timeRangeUpdate({{1000, 3000}, {5000, 6000}});
        reader.seek(2500);
        c.op(reader);
        FramePtr frame = lumettest::firstFrame(reader);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), c.next);
    }
}

TEST(FrameReader, EndIsReportedWhenTheClipsRunOut)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));

    // Removing the only clip leaves an empty timeline.
    ASSERT_EQ(reader.timeRangeRemove(0), 0);
    EXPECT_EQ(reader.getDuration(), 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.getNext(), nullptr);
    // An empty timeline prints a different line from the one printed when the clips have been
    // played out.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "getNext - 152 over\n");
    EXPECT_TRUE(reader.isAtEnd());

    // A clip edit alone does not resume; a seek does.
    testing::internal::CaptureStderr();
    reader.timeRangeAdd(0, 1000, 1100);
    testing::internal::GetCapturedStderr();
    // The new clip is in the list, yet the reader still reports its end; a caller that edits after
    // the end has to seek before reading.
    EXPECT_EQ(reader.getNext(), nullptr);
    EXPECT_TRUE(reader.isAtEnd());
    reader.seek(0);
    EXPECT_FALSE(reader.isAtEnd());
    bool ended = false;
    // The clip gives 1000, 1040, 1080 and then 1120 as the first frame past its end, stamped 0 to
    // 120.
    EXPECT_EQ(lumettest::readStamps(reader, true, 1000, &ended), expectedTimeline({{1000, 1100}}, kVideoGrid));
    EXPECT_TRUE(ended);
}

TEST(FrameReader, SourceRunningDryInTheLastClipEndsOneCallLater)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{9900, 12000}});
    reader.seek(0);
    std::vector<Stamp> stamps;
    FramePtr frame;
    // Stops at the first null instead of asking isAtEnd(), because the gap between the two is what
    // this test looks at.
    while ((frame = reader.getNext())) {
        stamps.push_back({frame->pts, lumettest::lumaOf(frame.get())});
    }
    // The clip reaches beyond the file. Its frames 9920 and 9960 are stamped 20 and 60, and the
    // blank at 10001 gives 101 with the picture of frame 249.
    EXPECT_EQ(stamps, (std::vector<Stamp>{{20, 248}, {60, 249}, {101, 249}}));
    // The null that ended the loop only says that the source is dry. The end is reported by the
    // next call, so a loop that stops at the first null has not yet seen it.
    EXPECT_FALSE(reader.isAtEnd());
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.getNext(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "getNext - 173 over\n");
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(FrameReader, AudioOutputOffsetMovesTheFramesAndTheClipEnd)
{
    FrameReader reader(FrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    reader.timeRangeUpdate({{3000, 4000}});
    EXPECT_EQ(reader.timeRangeSetOutputOffset(2000), 0);
    // The offset changes which file time belongs to the clip's begin, so the seek comes after it.
    reader.seek(0);
    std::vector<FramePtr> frames;
    for (int calls = 0; !reader.isAtEnd() && calls < 1000; ++calls) {
        if (FramePtr frame = reader.getNext()) {
            frames.push_back(std::move(frame));
        }
    }
    ASSERT_TRUE(reader.isAtEnd());
    ASSERT_FALSE(frames.empty());
    // The source plays 2000 ms later, so the clip's begin 3000 is file time
    // 1000; its end is compared with the file time (pts less the offset), so
    // the clip is left after the first frame past file time 4000.
    EXPECT_EQ(frames.front()->pts, 0);
    EXPECT_EQ(lumettest::firstSampleOf(frames.front().get()), 1000);
    for (const FramePtr& frame : frames) {
        // The difference stays 1000 for every frame, so the offset is applied evenly and not only
        // to the first one.
        EXPECT_EQ(lumettest::firstSampleOf(frame.get()), frame->pts + 1000);
    }
    // Frames start 256 ms apart from file time 1000, and 1000 + 12 * 256 = 4072 is the first start
    // past 4000. That makes 13 frames, with the last one stamped 3072, well past the clip's
    // nominal 1000 ms.
    EXPECT_EQ(lumettest::firstSampleOf(frames.back().get()), 4072);
    EXPECT_EQ(frames.size(), 13u);
}

TEST(FrameReader, SourceRunningDryUnderAnOutputOffsetStillEnds)
{
    FrameReader reader(FrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    reader.timeRangeUpdate({{9000, 12000}});
    reader.timeRangeSetOutputOffset(2000);
    reader.seek(0);
    bool ended = false;
    std::vector<Stamp> stamps = lumettest::readStamps(reader, false, 1000, &ended);
    EXPECT_TRUE(ended);
    ASSERT_FALSE(stamps.empty());
    // The clip's begin less the offset, 9000 - 2000, is the file time read first.
    EXPECT_EQ(stamps.front(), (Stamp{0, 7000}));
    // 10001 + 2000 - 9000 = 3001. Less the offset the blank is at 10001, short of the clip's end
    // at 12000, so the timeline has to end because the source is dry and not by passing the clip's
    // end.
    EXPECT_EQ(stamps.back(), (Stamp{3001, 0}));  // the source's blank at 10001, moved by 2000
}

TEST(FrameReader, SeeksAfterTheEndReadTheTimelineAgain)
{
    for (bool fast : {false, true}) {
        FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
        // 2000 is a key frame, so both kinds of seek to 0 start on the same frame and can share
        // one expected result. The second clip begins at 9000, between key frames, and must still
        // start exactly there after a fast seek.
        reader.timeRangeUpdate({{2000, 2200}, {9000, 10000}});
        reader.seek(0);
        lumettest::readStamps(reader, true);
        ASSERT_TRUE(reader.isAtEnd());
        if (fast) {
            reader.seekFast(0);
        } else {
            reader.seek(0);
        }
        bool ended = false;
        std::vector<Stamp> stamps = lumettest::readStamps(reader, true, 2000, &ended);
        EXPECT_TRUE(ended);
        EXPECT_EQ(stamps, expectedTimeline({{2000, 2200}, {9000, 10000}}, kVideoGrid)) << fast;
    }
}

TEST(FrameReader, SilentFrameInTheAudioFormat)
{
    FrameReader reader(FrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    FramePtr blank = reader.getBlankFrame();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->pts, 0);
    EXPECT_EQ(blank->format, AV_SAMPLE_FMT_S16);
    EXPECT_EQ(blank->sample_rate, 8000);
    EXPECT_TRUE(lumettest::isSilent(blank.get()));
    // A reader made without a file has no audio format to build silence from, so it gives null.
    EXPECT_EQ(FrameReader().getBlankFrame(), nullptr);
}

TEST(FrameReader, ReaderThatCannotOpenHasNoClips)
{
    testing::internal::CaptureStderr();
    FrameReader reader(FrameReader::kVideo, "/nonexistent/clip.mp4");
    std::string err = testing::internal::GetCapturedStderr();
    // The source's line, then the timeline's own.
    size_t first = err.find("input.isOpened");
    // Has to stop the test when nothing is found: first would be npos, and first + 1 would wrap to
    // 0.
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_NE(err.find("input.isOpened", first + 1), std::string::npos) << err;
    EXPECT_FALSE(reader.isOpened());
    EXPECT_EQ(reader.getDuration(), 0);
    // No clip is made up for a file without a known duration, so the reader behaves like one with
    // an empty timeline and ends on the first read.
    EXPECT_TRUE(reader.timeRangeGetAll().empty());
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.getNext(), nullptr);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(reader.isAtEnd());
}

TEST(FrameReader, GlobalOffsetMovesEveryClipInsideTheFile)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{1000, 3000}, {9000, 9800}});
    EXPECT_EQ(reader.timeRangeSetGlobalOffset(500), 0);
    EXPECT_EQ(reader.timeRangeGetGlobalOffset(), 500);
    std::list<TimeRange> clips = reader.timeRangeGetAll();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.front().begin, 1500);
    EXPECT_EQ(clips.front().end, 3500);
    EXPECT_EQ(clips.back().begin, 9500);
    EXPECT_EQ(clips.back().end, 10000);  // kept inside the file
    // Offsets are applied to the clips as they stand, not to the ones first set: 1500 - 2000 is
    // cut to 0 and 3500 - 2000 gives 1500. Counted from the first list, the end would have been
    // 1000.
    reader.timeRangeSetGlobalOffset(-2000);
    clips = reader.timeRangeGetAll();
    EXPECT_EQ(clips.front().begin, 0);
    EXPECT_EQ(clips.front().end, 1500);
}

TEST(FrameReader, MovedReaderKeepsItsTimeline)
{
    FrameReader source(FrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    source.timeRangeUpdate({{1000, 2000}});
    source.timeRangeSetOutputOffset(0);
    FrameReader moved(std::move(source));
    EXPECT_EQ(moved.getDuration(), 1000);
    FrameReader assigned;
    // Move construction and move assignment are both exercised, the second into a reader that
    // never had a file.
    assigned = std::move(moved);
    // No seek is made after the moves, so the frame from file time 1000 with stamp 0 shows that
    // the clip list and the position in the source travelled together.
    FramePtr frame = lumettest::firstFrame(assigned);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->pts, 0);
    EXPECT_EQ(lumettest::firstSampleOf(frame.get()), 1000);
}

}  // namespace
