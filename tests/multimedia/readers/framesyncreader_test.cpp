/*
 * Plays scripted pipelines into a FrameSyncReader and checks the order in which their frames come
 * out, both read on the calling thread and read ahead on another one. The reader merges its
 * sources by pts, and drain writes each frame as "stream:pts" so that a whole run compares as one
 * list. Frames are made only by frameAt, which keeps liveFrames in step, so a test can tell what
 * the reader still holds from what it let go. The tests share that count, so each has to leave it
 * at zero for the next.
 */
#include "multimedia/readers/framesyncreader.h"

#include "multimedia/base/frame.h"

#include "support/boundedwait.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/buffer.h>
}

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace multimedia;

namespace {

// Frames are also made on a read-ahead thread.
std::atomic<int> liveFrames{0};

// Counted until FFmpeg frees the frame, whoever owns it by then: the count
// rides on a buffer of the frame's own.
FramePtr frameAt(int64_t pts)
{
    FramePtr frame = makeFrame();
    // The buffer needs no data, only its free callback: FFmpeg runs that when the last reference
    // goes, and freeing the frame drops the frame's own reference.
    frame->opaque_ref = av_buffer_create(nullptr, 0, [](void*, uint8_t*) { --liveFrames; }, nullptr, 0);
    ++liveFrames;
    frame->pts = pts;
    return frame;
}

// A pipeline that plays a script: a time gives a frame, nullopt an empty
// answer before the end; it is at its end once the script is used up.
class ScriptedPipeline {
public:
    explicit ScriptedPipeline(std::vector<std::optional<int64_t>> script) : script_(script.begin(), script.end()) {}

    FramePtr getNext()
    {
        // Calling front() on an empty deque is undefined, so a poll past the end answers empty
        // here and isn't counted in calls.
        if (script_.empty()) {
            return FramePtr();
        }
        std::optional<int64_t> next = script_.front();
        // Taking the last entry already makes isAtEnd true: with {0, 40, 80} the end shows in the
        // same moment as 80 is handed over, so a reader must not drop a frame because its source
        // is at the end.
        script_.pop_front();
        ++calls;
        return next ? frameAt(*next) : FramePtr();
    }
    bool isAtEnd() const { return script_.empty(); }

    // Counts the script entries used, empty answers included. It is atomic because a read-ahead
    // thread raises it while the test reads it.
    std::atomic<int> calls{0};

private:
    std::deque<std::optional<int64_t>> script_;
};

// Every frame the reader hands out as "stream:pts", until it has none.
std::vector<std::string> drain(FrameSyncReader<ScriptedPipeline>& reader)
{
    std::vector<std::string> out;
    for (;;) {
        // Set anew each round, so the check at the end shows that a call without a frame leaves
        // the index alone.
        int32_t index = -1;
        FramePtr frame = reader.getNext(index);
        if (!frame) {
            EXPECT_EQ(index, -1);
            return out;
        }
        out.push_back(std::to_string(index) + ":" + std::to_string(frame->pts));
    }
}

TEST(FrameSyncReader, WithoutChannelsNothingComesAndTheIndexStays)
{
    FrameSyncReader<ScriptedPipeline> reader;
    // A null source must not become a channel, or the next call would have nothing to read from.
    reader.add(nullptr, 3);
    int32_t index = -1;
    EXPECT_FALSE(reader.getNext(index));
    EXPECT_EQ(index, -1);
}

TEST(FrameSyncReader, FramesComeByTimeAndTheFirstAddedWinsTies)
{
    ScriptedPipeline video({0, 40, 80});
    ScriptedPipeline audio({0, 23, 46, 69, 92});
    FrameSyncReader<ScriptedPipeline> reader;
    reader.add(&video, 1);
    reader.add(&audio, 0);
    // Both streams start at 0, and stream 1 goes first because it was added first, not because of
    // its number. After that time alone decides: 23 before 40, 40 before 46, 80 before 92.
    EXPECT_EQ(drain(reader), (std::vector<std::string>{"1:0", "0:0", "0:23", "1:40", "0:46", "0:69", "1:80", "0:92"}));
    EXPECT_EQ(liveFrames.load(), 0);
}

TEST(FrameSyncReader, EmptyAnswersArePolledWithinOneCall)
{
    // The call that gives 10 has to get past two empty answers and the one that gives 30 past
    // another. If an empty answer counted as the end, drain would stop with nothing.
    ScriptedPipeline video({std::nullopt, std::nullopt, 10, std::nullopt, 30});
    FrameSyncReader<ScriptedPipeline> reader;
    reader.add(&video, 0);
    EXPECT_EQ(drain(reader), (std::vector<std::string>{"0:10", "0:30"}));
    int32_t index = -1;
    EXPECT_FALSE(reader.getNext(index));
}

TEST(FrameSyncReader, OneEndedSourceLeavesTheOtherInOrderAndEachIsReadOneFrameAhead)
{
    ScriptedPipeline video({0, 100});
    ScriptedPipeline audio({10, 20, 30, 40, 50, 60});
    FrameSyncReader<ScriptedPipeline> reader;
    reader.add(&video, 0);
    reader.add(&audio, 1);
    std::vector<std::string> out;
    int handedVideo = 0;
    int handedAudio = 0;
    for (;;) {
        int32_t index = -1;
        FramePtr frame = reader.getNext(index);
        if (!frame) {
            break;
        }
        (index == 0 ? handedVideo : handedAudio)++;
        // The scripts have no empty answers, so calls minus frames handed out is what the reader
        // holds of that source. When 60 is handed out, video stands at two calls and one frame
        // handed: only 100 waits.
        EXPECT_LE(video.calls.load() - handedVideo, 1);
        EXPECT_LE(audio.calls.load() - handedAudio, 1);
        out.push_back(std::to_string(index) + ":" + std::to_string(frame->pts));
    }
    EXPECT_EQ(out, (std::vector<std::string>{"0:0", "1:10", "1:20", "1:30", "1:40", "1:50", "1:60", "0:100"}));
}

TEST(FrameSyncReader, ClearReleasesPendingFramesAndNewSourcesStartAfresh)
{
    ScriptedPipeline first({5, 6, 7});
    ScriptedPipeline second({50});
    {
        FrameSyncReader<ScriptedPipeline> reader;
        reader.add(&first, 0);
        reader.add(&second, 1);
        int32_t index = -1;
        // The frame with pts 5 is a temporary that is freed with this statement, so the count
        // below covers only what the reader itself holds.
        ASSERT_TRUE(reader.getNext(index));
        EXPECT_EQ(liveFrames.load(), 1);  // the second source's frame waits
        reader.clear();
        EXPECT_EQ(liveFrames.load(), 0);

        ScriptedPipeline next({1, 2});
        reader.add(&next, 4);
        EXPECT_EQ(drain(reader), (std::vector<std::string>{"4:1", "4:2"}));
        ScriptedPipeline late({100});
        // This source still has 6 and 7, as the reader had not fetched 6 before clear. The call
        // below hands out 6 and leaves 100 waiting, which makes the count 1.
        reader.add(&first, 0);
        reader.add(&late, 1);
        ASSERT_TRUE(reader.getNext(index));
        EXPECT_EQ(liveFrames.load(), 1);
    }
    EXPECT_EQ(liveFrames.load(), 0);  // the destructor releases what waits
}

TEST(FrameSyncReader, ASourceReadAheadGivesTheSameFramesInTheSameOrder)
{
    using Script = std::vector<std::optional<int64_t>>;
    struct Case {
        Script video;
        Script audio;
        std::vector<std::string> expected;
    };
    // Only video is read ahead; audio stays on the calling thread. The fourth case has nothing but
    // empty answers and must end without a frame instead of waiting for one.
    const std::vector<Case> cases = {
        {{0, 40, 80}, {0, 23, 46, 69, 92}, {"1:0", "0:0", "0:23", "1:40", "0:46", "0:69", "1:80", "0:92"}},
        {{std::nullopt, 10, std::nullopt, std::nullopt, 30}, {20}, {"1:10", "0:20", "1:30"}},
        {{}, {5, 6}, {"0:5", "0:6"}},
        {{std::nullopt, std::nullopt}, {}, {}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {}, {"1:0", "1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8", "1:9"}},
    };
    for (const Case& each : cases) {
        ScriptedPipeline video(each.video);
        ScriptedPipeline audio(each.audio);
        FrameSyncReader<ScriptedPipeline> reader;
        reader.add(&video, 1);
        reader.add(&audio, 0);
        // Comes after add, because the reader only accepts a source it already has.
        ASSERT_TRUE(reader.readAhead(&video));
        EXPECT_FALSE(reader.readAhead(&video));  // already read ahead
        EXPECT_EQ(drain(reader), each.expected);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(liveFrames.load(), 0);
    }
    ScriptedPipeline stranger({1});
    FrameSyncReader<ScriptedPipeline> reader;
    EXPECT_FALSE(reader.readAhead(&stranger));  // not one of its sources
}

TEST(FrameSyncReader, ClearingStopsAReadAheadThatWaitsForRoomAndReleasesItsFrames)
{
    std::vector<std::optional<int64_t>> script;
    // Far more frames than the reader has places for, so the read-ahead is sure to block before
    // the script ends.
    for (int64_t pts = 0; pts < 1000; ++pts) {
        script.emplace_back(pts);
    }
    ScriptedPipeline video(script);
    FrameSyncReader<ScriptedPipeline> reader;
    reader.add(&video, 0);
    ASSERT_TRUE(reader.readAhead(&video));
    int32_t index = -1;
    FramePtr first = reader.getNext(index);
    ASSERT_TRUE(first);
    EXPECT_FALSE(reader.atEnd());
    // The reader fills its few places and waits there, one more frame in
    // hand: besides the frame handed out, kPlaces + 1 are read and no more.
    const int filled = static_cast<int>(FrameReadAhead<ScriptedPipeline>::kPlaces) + 2;
    ASSERT_TRUE(lumettest::waitUntil([&] { return liveFrames.load() >= filled; }));
    // The wait above only proves that at least this many were read. The pause gives one read too
    // many the time to show.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(video.calls.load(), filled);
    EXPECT_EQ(liveFrames.load(), filled);
    // The counts are checked right after this, so clear has to wake the blocked thread and have
    // its frames freed by the time it returns.
    reader.clear();
    EXPECT_EQ(liveFrames.load(), 1);  // only the frame handed out
    first.reset();
    EXPECT_EQ(liveFrames.load(), 0);
}

// Two frames, then a failure of its read.
class FailingPipeline {
public:
    FramePtr getNext()
    {
        // given_ stays at 2, so every further read throws again.
        if (given_ == 2) {
            throw std::runtime_error("unreadable");
        }
        return frameAt(given_++);
    }
    bool isAtEnd() const { return false; }

private:
    int64_t given_ = 0;
};

TEST(FrameSyncReader, WhatASourceReadAheadThrowsReachesTheCallerAfterItsFrames)
{
    FailingPipeline video;
    FrameSyncReader<FailingPipeline> reader;
    reader.add(&video, 0);
    ASSERT_TRUE(reader.readAhead(&video));
    int32_t index = -1;
    // The failure may already have happened on the other thread while these two are taken; it must
    // not overtake them.
    for (int64_t pts = 0; pts < 2; ++pts) {
        FramePtr frame = reader.getNext(index);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->pts, pts);
    }
    EXPECT_FALSE(reader.atEnd());  // a failure is no end
    EXPECT_THROW(reader.getNext(index), std::runtime_error);
    reader.clear();
    EXPECT_EQ(liveFrames.load(), 0);
}

}  // namespace
