#include "multimedia/readers/threadframereader.h"

#include "multimedia/base/frame.h"
#include "multimedia/readers/framereader.h"

#include "support/boundedwait.h"
#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using multimedia::FramePtr;
using multimedia::FrameReader;
using multimedia::ThreadFrameReader;
using lumettest::Stamp;

namespace {

// A reader whose end, as the read-ahead task sees it, the test thread may
// watch: the reader's own mark belongs to that task alone.
class EndWatchedReader : public FrameReader {
public:
    using FrameReader::FrameReader;

    bool isAtEnd() override
    {
        const bool atEnd = FrameReader::isAtEnd();
        if (atEnd) {
            seenEnd = true;
        }
        return atEnd;
    }

    std::atomic<bool> seenEnd{false};
};

// A reader that counts the frames the read-ahead task took from it.
class CountedReader : public FrameReader {
public:
    using FrameReader::FrameReader;

    FramePtr getNext() override
    {
        FramePtr frame = FrameReader::getNext();
        if (frame) {
            ++reads;
        }
        return frame;
    }

    std::atomic<int> reads{0};
};

// Takes frames until the read-ahead reports its end, within the bound.
std::vector<Stamp> takeAll(ThreadFrameReader& ahead, bool* ended)
{
    std::vector<Stamp> stamps;
    *ended = lumettest::waitUntil([&] {
        while (FramePtr frame = ahead.getNext()) {
            stamps.push_back({frame->pts, lumettest::lumaOf(frame.get())});
        }
        return ahead.isAtEnd();
    });
    return stamps;
}

TEST(ThreadFrameReader, StartNeedsAReaderAndIgnoresASecondStart)
{
    ThreadFrameReader ahead;
    EXPECT_EQ(ahead.start(nullptr), -1);
    EXPECT_FALSE(ahead.isAtEnd());
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{0, 200}});
    FrameReader other(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    other.timeRangeUpdate({{4000, 4200}});
    EXPECT_EQ(ahead.start(&reader), 0);
    EXPECT_EQ(ahead.start(&other), 0);  // still reads the first one
    bool ended = false;
    std::vector<Stamp> stamps = takeAll(ahead, &ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(stamps, (std::vector<Stamp>{{0, 0}, {40, 1}, {80, 2}, {120, 3}, {160, 4}, {200, 5}, {240, 6}}));
}

TEST(ThreadFrameReader, EndComesOnlyAfterEveryFrameWasTaken)
{
    EndWatchedReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    reader.timeRangeUpdate({{1000, 1080}});  // three frames: 1000, 1040, 1080, then 1120 past the end
    ThreadFrameReader ahead;
    ASSERT_EQ(ahead.start(&reader), 0);
    // Nothing taken: however long the reader is done, the end waits.
    ASSERT_TRUE(lumettest::waitUntil([&] { return reader.seenEnd.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(ahead.isAtEnd());
    bool ended = false;
    std::vector<Stamp> stamps = takeAll(ahead, &ended);
    EXPECT_TRUE(ended);
    EXPECT_EQ(stamps, (std::vector<Stamp>{{0, 25}, {40, 26}, {80, 27}, {120, 28}}));
}

TEST(ThreadFrameReader, BufferHoldsAtMostTenFrames)
{
    CountedReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    ThreadFrameReader ahead;
    ASSERT_EQ(ahead.start(&reader), 0);
    ASSERT_TRUE(lumettest::waitUntil([&] { return reader.reads.load() >= 10; }));
    // Full: however long nothing is taken, no eleventh frame is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(reader.reads.load(), 10);
    for (int i = 0; i < 10; ++i) {
        FramePtr frame = ahead.getNext();
        ASSERT_TRUE(frame) << i;
        EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), (Stamp{40 * int64_t{i}, i}));
    }
    ahead.stop();
    EXPECT_TRUE(ahead.isAtEnd());
}

TEST(ThreadFrameReader, StopEndsAtOnceAndKeepsTheBufferedFrames)
{
    CountedReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    ThreadFrameReader ahead;
    ASSERT_EQ(ahead.start(&reader), 0);
    // How many frames the task reads before the stop is up to the scheduler;
    // after it, at most the one it was reading.
    ASSERT_EQ(ahead.stop(), 0);
    const int readAtStop = reader.reads.load();
    EXPECT_TRUE(ahead.isAtEnd());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_LE(reader.reads.load(), readAtStop + 1);
    size_t buffered = 0;
    while (ahead.getNext()) {
        ++buffered;
    }
    // Every frame read is kept (the last may still be on its way in).
    EXPECT_LE(buffered, size_t(reader.reads.load()));
    EXPECT_GE(buffered + 1, size_t(reader.reads.load()));

    // A new start reads on from where the reader stood.
    ASSERT_EQ(ahead.start(&reader), 0);
    EXPECT_FALSE(ahead.isAtEnd());
    bool ended = false;
    std::vector<Stamp> stamps = takeAll(ahead, &ended);
    EXPECT_TRUE(ended);
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(stamps.back(), (Stamp{10001, 249}));
    EXPECT_EQ(buffered + stamps.size(), 251u);
}

TEST(ThreadFrameReader, DestroyingWhileReadingWaitsForTheTask)
{
    FrameReader reader(FrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    EXPECT_TRUE(lumettest::finishesWithin([&] {
        for (int i = 0; i < 20; ++i) {
            ThreadFrameReader ahead;
            ahead.start(&reader);
            ahead.getNext();
        }
    }));
}

}  // namespace
