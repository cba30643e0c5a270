/*
 * Checks how BaseAVFrameShifter delays or advances an audio source by an output offset in
 * milliseconds. A positive offset fills the start with silent frames and stamps the source later;
 * a negative one skips the start of the source. The fixture's first sample in a frame equals its
 * file time, so output stamp minus sample value gives the shift that was really applied.
 * readShifted() drains a shifter and sorts the frames by kind, and the tests compare those groups.
 */
#include "multimedia/readers/baseavframeshifter.h"

#include "multimedia/base/frame.h"

#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using multimedia::BaseAVFrameReader;
using multimedia::BaseAVFrameShifter;
using multimedia::FramePtr;

namespace {

struct Output {
    std::vector<int64_t> silentStamps;  // before the source
    std::vector<lumettest::Stamp> source;
    std::vector<int64_t> trailingSilence;
    bool ended = false;
};

// Sorting depends on order and size. Silence counts as leading only until the first source frame;
// after that, only silent frames of exactly 1024 samples count as trailing. A silent frame of
// another size lands in source, which is how the blank after the source's end gets there.
Output readShifted(BaseAVFrameShifter& shifter)
{
    Output out;
    // The limit on calls keeps a shifter that never ends from hanging the test; ended then stays
    // false and the caller's check fails.
    for (int calls = 0; !shifter.isAtEnd() && calls < 10000; ++calls) {
        FramePtr frame = shifter.getNext();
        if (!frame) {
            continue;
        }
        EXPECT_EQ(frame->pts, frame->pkt_dts);
        if (lumettest::isSilent(frame.get()) && out.source.empty()) {
            out.silentStamps.push_back(frame->pts);
        } else if (lumettest::isSilent(frame.get()) && frame->nb_samples == 1024) {
            out.trailingSilence.push_back(frame->pts);
        } else {
            out.source.push_back({frame->pts, lumettest::firstSampleOf(frame.get())});
        }
    }
    out.ended = shifter.isAtEnd();
    return out;
}

TEST(BaseAVFrameShifter, PositiveOffsetPutsSilenceFirstAndMovesTheSourceLater)
{
    BaseAVFrameShifter shifter(BaseAVFrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    ASSERT_EQ(shifter.timeRangeSetOutputOffset(2000), 0);
    Output out = readShifted(shifter);
    EXPECT_TRUE(out.ended);
    // The first silent frame carries the position, the next ones step by one
    // silent frame (1024 samples at 8 kHz) until the offset is passed.
    std::vector<int64_t> silent{0};
    // 1024 samples are 128 ms, so the stamps run 0, 128 and so on to 2048. That last one is
    // already past the offset, yet the source still starts at exactly 2000, so the two overlap in
    // time.
    for (int64_t pts = 128; pts < 2000 + 128; pts += 128) {
        silent.push_back(pts);
    }
    EXPECT_EQ(out.silentStamps, silent);
    ASSERT_FALSE(out.source.empty());
    EXPECT_EQ(out.source.front().pts, 2000);
    for (const lumettest::Stamp& s : out.source) {
        // Source sound ends at 12000, which is 10000 moved by 2000. The blank after it has sample
        // value 0 and would break the rule, so later stamps are left out.
        if (s.pts <= 12000) {
            EXPECT_EQ(s.value, s.pts - 2000);
        }
    }
    EXPECT_GE(out.source.back().pts, 12000);  // the source and its one blank, moved
}

TEST(BaseAVFrameShifter, NegativeOffsetSkipsTheSourceStart)
{
    BaseAVFrameShifter shifter(BaseAVFrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    shifter.timeRangeSetOutputOffset(-2000);
    // Seeking after setting the offset puts the reader where output time 0 now lies, at file time
    // 2000.
    shifter.seek(0);
    Output out = readShifted(shifter);
    EXPECT_TRUE(out.ended);
    EXPECT_TRUE(out.silentStamps.empty());
    ASSERT_FALSE(out.source.empty());
    EXPECT_EQ(out.source.front(), (lumettest::Stamp{0, 2000}));
    // The last entry is left out because it is the blank, whose sample is 0. Writing i + 1 <
    // size() also avoids the unsigned wrap that size() - 1 would give on an empty vector.
    for (size_t i = 0; i + 1 < out.source.size(); ++i) {
        EXPECT_EQ(out.source[i].value, out.source[i].pts + 2000);
    }
    // The filler's blank after the source, moved as well, ends the output.
    EXPECT_EQ(out.source.back(), (lumettest::Stamp{8001, 0}));
}

TEST(BaseAVFrameShifter, SeekWithOffsetMovesTheSourceByTheOffset)
{
    struct Case {
        int64_t offset;
        int64_t seek;
        lumettest::Stamp first;
        bool silentFirst;
    };
    // The source position is seek minus offset: 5000 - 2000 reads file time 3000, and 3000 + 2000
    // reads 5000. With 1000 - 2000 the result lies before the file's start, so silence comes out,
    // still stamped with the position asked for.
    const std::vector<Case> cases = {
        {0, 3000, {3000, 3000}, false},
        {2000, 5000, {5000, 3000}, false},
        {2000, 1000, {1000, 0}, true},  // inside the leading silence
        {-2000, 3000, {3000, 5000}, false},
    };
    for (const Case& c : cases) {
        BaseAVFrameShifter shifter(BaseAVFrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
        shifter.timeRangeSetOutputOffset(c.offset);
        shifter.seek(c.seek);
        FramePtr frame = lumettest::firstFrame(shifter);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->pts, c.first.pts) << c.offset << " " << c.seek;
        EXPECT_EQ(lumettest::isSilent(frame.get()), c.silentFirst) << c.offset << " " << c.seek;
        // For the silent case the value in the table is only a filler; the silence check above has
        // already covered the content.
        if (!c.silentFirst) {
            EXPECT_EQ(lumettest::firstSampleOf(frame.get()), c.first.value) << c.offset << " " << c.seek;
        }
    }
}

TEST(BaseAVFrameShifter, BlankFrameIsSilenceInTheReadersFormat)
{
    BaseAVFrameShifter shifter(BaseAVFrameReader::kAudio, lumettest::fixture("h264_aac_2s.mp4"));
    FramePtr blank = shifter.copyBlankFrame(77);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->pts, 77);
    EXPECT_EQ(blank->pkt_dts, 77);
    EXPECT_EQ(blank->format, AV_SAMPLE_FMT_FLTP);
    EXPECT_EQ(blank->nb_samples, 1024);
    EXPECT_EQ(blank->sample_rate, 44100);
    EXPECT_EQ(blank->ch_layout.nb_channels, 2);
    EXPECT_TRUE(lumettest::isSilent(blank.get()));
    // Copies of one template, each with its own stamp.
    FramePtr other = shifter.copyBlankFrame(100);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->pts, 100);
    // Each copy needs its own sample buffer, so that writing into one blank does not change
    // another.
    EXPECT_NE(other->data[0], blank->data[0]);
}

}  // namespace
