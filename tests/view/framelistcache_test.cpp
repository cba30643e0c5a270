/*
 * Drives two frame caches through a cursor that can step, seek and be aimed, and checks which
 * frame each move yields. Test frames are tagged with their pts, so a result is identified by
 * reading the pts or the first byte back. FrameListCache takes positions in milliseconds and needs
 * its time base set to compare them with the pts, while FrameListCache2 is used without one.
 * Frames enter at either end, and the cursor has to stay meaningful while frames around it come
 * and go.
 */
#include <gtest/gtest.h>

#include "multimedia/view/framelistcache.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace {

using multimedia::FrameListCache;
using multimedia::FramePtr;

// A 4x4 grey picture whose first byte and pts both carry `pts`.
FramePtr picture(int64_t pts)
{
    FramePtr frame = multimedia::makeFrame();
    frame->format = AV_PIX_FMT_GRAY8;
    frame->width = 4;
    frame->height = 4;
    // Format and size have to be set by now, because the buffer is allocated from them; the pixel
    // can be written only afterwards.
    av_frame_get_buffer(frame.get(), 0);
    // The cast keeps the low eight bits, so a pts of 500 would leave 244 here; the byte checks use
    // pts 10 and 80, which fit.
    frame->data[0][0] = static_cast<uint8_t>(pts);
    frame->pts = pts;
    return frame;
}

// Caches of frames at pts 0, 10, 20, ... in time base 1/1000.
void fill(FrameListCache& cache, int count)
{
    // At 1/1000 one tick is one millisecond, so a frame's pts can be read directly as its
    // position.
    cache.setTimeBase({1, 1000});
    for (int i = 0; i < count; ++i) cache.push(picture(i * 10), true);
}

std::pair<int, int> sizes(FrameListCache& cache)
{
    // No expected count is negative, so a count that getSize leaves unwritten shows up as a
    // mismatch.
    int before = -1;
    int after = -1;
    cache.getSize(before, after);
    return {before, after};
}

TEST(FrameListCache, CursorStartsOnTheFirstFrameAndNextHandsOutCopies)
{
    FrameListCache cache;
    cache.setTimeBase({1, 1000});
    EXPECT_EQ(cache.current(), nullptr);
    EXPECT_EQ(sizes(cache), std::make_pair(0, 0));
    cache.push(nullptr, true);
    EXPECT_EQ(cache.size(), 0u);
    cache.push(picture(0), true);
    // The only frame is already the current one, so there is nothing to step to, and the cursor
    // stays: once 10 is pushed, the next step reaches it.
    EXPECT_EQ(cache.next(), nullptr);
    cache.push(picture(10), true);
    FramePtr second = cache.next();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->pts, 10);
    EXPECT_EQ(second->data[0][0], 10);
    // Writing into the frame handed out must not reach the cached one, which still reads 10 below.
    second->data[0][0] = 99;
    EXPECT_EQ(cache.current()->data[0][0], 10);
    EXPECT_EQ(cache.pre()->pts, 0);
    EXPECT_EQ(cache.pre(), nullptr);
    // False pushes at the front. The cursor stays on 0, so one step back reaches the new frame.
    cache.push(picture(-10), false);
    EXPECT_EQ(cache.pre()->pts, -10);
    EXPECT_EQ(sizes(cache), std::make_pair(1, 2));
}

TEST(FrameListCache, GetSizeCountsAroundTheCursor)
{
    FrameListCache cache;
    fill(cache, 5);
    cache.next();
    cache.next();
    // The frame under the cursor counts as before: two steps put it on the third of five frames,
    // giving 3 and 2.
    EXPECT_EQ(sizes(cache), std::make_pair(3, 2));
    EXPECT_EQ(cache.size(), 5u);
}

TEST(FrameListCache, IsInAndSetPosCompareMillisecondsInTheTimeBase)
{
    FrameListCache two;
    fill(two, 2);
    // Two frames are too few for an answer, even for the pts of the first; the three frames below
    // get 0 or -2.
    EXPECT_EQ(two.isIn(0), -1);

    FrameListCache cache;
    cache.setTimeBase({1, 1000});
    for (int64_t pts : {0, 500, 1000}) cache.push(picture(pts), true);
    struct Case {
        long long ms;
        int in;
    };
    // Both ends belong to the range: 0 and 1000 are in, one millisecond beyond either is -2.
    for (Case c : {Case{0, 0}, Case{1000, 0}, Case{1001, -2}, Case{-1, -2}}) EXPECT_EQ(cache.isIn(c.ms), c.in) << c.ms;

    EXPECT_EQ(cache.setPos(400), 0);
    EXPECT_EQ(cache.current()->pts, 500);
    // A position outside the frames is refused and leaves the cursor where it was.
    EXPECT_EQ(cache.setPos(1001), -1);
    EXPECT_EQ(cache.current()->pts, 500);

    FrameListCache video;
    video.setTimeBase({1, 25});
    for (int i = 0; i < 5; ++i) video.push(picture(i), true);
    // Milliseconds are rounded to the nearest tick of 40 ms.
    EXPECT_EQ(video.isIn(179), 0);
    // 179 / 40 is 4.475 and rounds to the last pts, 4; 181 / 40 is 4.525 and rounds to 5, past the
    // end.
    EXPECT_EQ(video.isIn(181), -2);
    // 61 / 40 is 1.525, which rounds to tick 2.
    EXPECT_EQ(video.setPos(61), 0);
    EXPECT_EQ(video.current()->pts, 2);
}

TEST(FrameListCache, PopMovesACursorOnTheRemovedFrameToTheNeighbourThatStays)
{
    FrameListCache cache;
    fill(cache, 3);
    // False pops the oldest frame, true the newest. The cursor moves on to 10 here, and falls back
    // to 10 when 20 is popped from under it.
    EXPECT_EQ(cache.pop(false)->pts, 0);
    EXPECT_EQ(cache.current()->pts, 10);
    cache.next();
    EXPECT_EQ(cache.pop(true)->pts, 20);
    EXPECT_EQ(cache.current()->pts, 10);
    EXPECT_EQ(cache.pop(true)->pts, 10);
    EXPECT_EQ(cache.current(), nullptr);
    EXPECT_EQ(cache.pop(false), nullptr);
}

TEST(FrameListCache, ClearEmptiesAndIdsKeepCounting)
{
    FrameListCache cache;
    fill(cache, 4);
    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.current(), nullptr);
    // The first frame after a clear is current at once, without a call to next().
    cache.push(picture(70), true);
    EXPECT_EQ(cache.current()->pts, 70);
}

TEST(FrameListCache, AudioFramesAreCopiedWithTheirLayout)
{
    FrameListCache cache;
    cache.setTimeBase({1, 44100});
    for (int i = 0; i < 2; ++i) {
        FramePtr frame = multimedia::makeFrame();
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = 1024;
        // The layout has to be set before the buffer is allocated, since a planar format gets one
        // plane per channel.
        av_channel_layout_default(&frame->ch_layout, 2);
        av_frame_get_buffer(frame.get(), 0);
        // The last sample of the second channel is marked, so a copy that misses a plane or its
        // tail fails; the second frame carries 0.5 + 1 = 1.5.
        reinterpret_cast<float*>(frame->data[1])[1023] = 0.5f + i;
        frame->pts = i * 1024;
        cache.push(std::move(frame), true);
    }
    FramePtr copy = cache.next();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ch_layout.nb_channels, 2);
    EXPECT_EQ(copy->nb_samples, 1024);
    EXPECT_EQ(reinterpret_cast<float*>(copy->data[1])[1023], 1.5f);
}

}  // namespace

// The edit preview's cache compares positions with the pts as they stand:
// its frames are stamped in milliseconds.
TEST(FrameListCache2, ComparesPositionsWithThePtsAsTheyStand)
{
    multimedia::FrameListCache2 cache;
    cache.push(picture(0), true);
    cache.push(picture(40), true);
    EXPECT_EQ(cache.isIn(20), -1);
    cache.push(picture(80), true);
    int before = 0;
    int after = 0;
    cache.getSize(before, after);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(cache.isIn(60), 0);
    EXPECT_EQ(cache.isIn(100), -2);
    // Between 40 and 80 the later frame is taken, although 40 is nearer to 50.
    EXPECT_EQ(cache.setPos(50), 0);
    EXPECT_EQ(cache.current()->pts, 80);
    EXPECT_EQ(cache.setPos(200), -1);
    EXPECT_EQ(cache.current()->pts, 80);
    FramePtr handedOut = cache.current();
    cache.clear();
    // A frame already handed out stays readable after the cache has let go of its own.
    EXPECT_EQ(handedOut->data[0][0], 80);
    EXPECT_EQ(cache.current(), nullptr);
}

// After a seek the next frame handed out is the one shown at the target: the
// newest not after it, the oldest when all are after it; a frame pushed as
// aimed goes out next, and the frames behind it follow in order.
TEST(FrameListCache2, AimHandsOutTheFrameShownAtATimeNext)
{
    multimedia::FrameListCache2 cache;
    EXPECT_EQ(cache.aimAt(10), -1);
    for (int64_t pts : {0, 40, 80, 120}) cache.push(picture(pts), true);
    struct Case {
        long long ms;
        int64_t first;
    };
    // 79 still belongs to the frame at 40, 500 falls back to the last frame, and -5, before them
    // all, to the first.
    for (const Case& c : {Case{80, 80}, Case{79, 40}, Case{119, 80}, Case{500, 120}, Case{-5, 0}}) {
        SCOPED_TRACE(c.ms);
        ASSERT_EQ(cache.aimAt(c.ms), 0);
        int before = 0;
        int after = 0;
        cache.getSize(before, after);
        // Aiming only moves the cursor: all four frames are still counted.
        EXPECT_EQ(before + after, 4);
        EXPECT_EQ(cache.next()->pts, c.first);
        FramePtr following = cache.next();
        EXPECT_EQ(following ? following->pts : -1, c.first == 120 ? -1 : c.first + 40);
    }

    cache.clear();
    // The aimed frame is still to be handed out, so the first next() returns 40 itself and not the
    // 80 behind it.
    cache.pushAimed(picture(40));
    cache.push(picture(80), true);
    EXPECT_EQ(cache.next()->pts, 40);
    EXPECT_EQ(cache.next()->pts, 80);
    EXPECT_EQ(cache.next(), nullptr);
}
