/*
 * Checks that AudioFrameShifter moves a cut of an audio file by an offset and fills the gap with
 * silent frames. shifterOver sets the cut and the offset, the test seeks, and readOutput drains
 * the reader into silence and sound. The fixture's samples hold their own file time in ms, so each
 * Stamp ties an output time to a place in the file: value = pts - offset + start of the cut.
 */
#include "multimedia/readers/audioframeshifter.h"

#include "multimedia/base/frame.h"

#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using multimedia::AudioFrameShifter;
using multimedia::FramePtr;
using multimedia::FrameReader;
using lumettest::Stamp;

namespace {

// The order within each list is kept, but not how silence and sound followed each other.
struct Output {
    std::vector<int64_t> silence;
    std::vector<Stamp> sound;
    bool ended = false;
};

Output readOutput(FrameReader& reader)
{
    Output out;
    // The cap turns a reader that never ends into a failed check of ended instead of a hang.
    for (int calls = 0; !reader.isAtEnd() && calls < 2000; ++calls) {
        FramePtr frame = reader.getNext();
        // A null frame does not mean the end; only isAtEnd() decides that.
        if (!frame) {
            continue;
        }
        EXPECT_EQ(frame->pts, frame->pkt_dts);
        if (lumettest::isSilent(frame.get())) {
            out.silence.push_back(frame->pts);
        } else {
            out.sound.push_back({frame->pts, lumettest::firstSampleOf(frame.get())});
        }
    }
    out.ended = reader.isAtEnd();
    return out;
}

// begin and end are file times in ms, and the cut is set before the offset. A positive offset
// delays the sound, a negative one skips into it.
AudioFrameShifter shifterOver(int64_t begin, int64_t end, int64_t offset)
{
    AudioFrameShifter shifter(FrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
    shifter.timeRangeUpdate({{begin, end}});
    EXPECT_EQ(shifter.timeRangeSetOutputOffset(offset), 0);
    return shifter;
}

TEST(AudioFrameShifter, PositiveOffsetPutsSilenceFirstAndKeepsTheLength)
{
    AudioFrameShifter shifter = shifterOver(2000, 7000, 1000);
    ASSERT_EQ(shifter.getDuration(), 5000);
    shifter.seek(0);
    // Through the virtual interface, as the pipelines use it.
    FrameReader& reader = shifter;
    Output out = readOutput(reader);
    EXPECT_TRUE(out.ended);
    // Silence from 0 in steps of one silent frame (2048 samples: 256 ms).
    ASSERT_FALSE(out.silence.empty());
    EXPECT_EQ(out.silence.front(), 0);
    for (size_t i = 1; i < out.silence.size(); ++i) {
        EXPECT_EQ(out.silence[i], 256 * static_cast<int64_t>(i));
    }
    // Steps of 256 miss 1000, so the silence reaches at least 1024, although the sound starts at
    // exactly 1000.
    EXPECT_GE(out.silence.back(), 1000);
    // Then the timeline moved by 1000: timeline 0 is file 2000.
    ASSERT_FALSE(out.sound.empty());
    EXPECT_EQ(out.sound.front(), (Stamp{1000, 2000}));
    for (const Stamp& s : out.sound) {
        EXPECT_EQ(s.value, s.pts - 1000 + 2000);
    }
    // The output ends once its position reaches the timeline's 5000 ms.
    EXPECT_GE(out.sound.back().pts, 5000);
    EXPECT_LT(out.sound[out.sound.size() - 2].pts, 5000);
    testing::internal::CaptureStderr();
    EXPECT_EQ(reader.getNext(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "getNext - 21 over...\n");
}

TEST(AudioFrameShifter, NegativeOffsetStartsIntoTheTimelineAndEndsWithSilence)
{
    AudioFrameShifter shifter = shifterOver(2000, 7000, -1000);
    shifter.seek(0);
    Output out = readOutput(shifter);
    EXPECT_TRUE(out.ended);
    ASSERT_FALSE(out.sound.empty());
    // The first 1000 ms of the cut are skipped, so output 0 is file 2000 + 1000.
    EXPECT_EQ(out.sound.front(), (Stamp{0, 3000}));
    for (const Stamp& s : out.sound) {
        EXPECT_EQ(s.value, s.pts + 1000 + 2000);
    }
    ASSERT_FALSE(out.silence.empty());
    // The cut has 5000 - 1000 = 4000 ms of sound left; silence fills the rest.
    EXPECT_GE(out.silence.front(), 4000);
    EXPECT_GE(out.silence.back(), 5000);
}

TEST(AudioFrameShifter, WithoutOffsetItIsTheTimeline)
{
    AudioFrameShifter shifter = shifterOver(2000, 3000, 0);
    shifter.seek(0);
    Output out = readOutput(shifter);
    EXPECT_TRUE(out.ended);
    EXPECT_TRUE(out.silence.empty());
    ASSERT_FALSE(out.sound.empty());
    EXPECT_EQ(out.sound.front(), (Stamp{0, 2000}));
    // Frames are 256 ms apart, and 1024 is the first start at or past the 1000 ms length.
    EXPECT_EQ(out.sound.back(), (Stamp{1024, 3024}));
}

TEST(AudioFrameShifter, SeekAfterTheEndReadsAgain)
{
    struct Case {
        int64_t offset;
        int64_t seek;
        // File time is seek - offset + 2000: 2000 - 1000 + 2000 and 0 + 1000 + 2000 both give
        // 3000.
        Stamp first;
    };
    // With -1000 the timeline underneath has reached its own end as well.
    for (const Case& c : {Case{1000, 2000, {2000, 3000}}, Case{-1000, 0, {0, 3000}}}) {
        AudioFrameShifter shifter = shifterOver(2000, 7000, c.offset);
        shifter.seek(0);
        // Only drains the reader; the frames do not matter here.
        readOutput(shifter);
        ASSERT_TRUE(shifter.isAtEnd());
        shifter.seek(c.seek);
        EXPECT_FALSE(shifter.isAtEnd());
        Output out = readOutput(shifter);
        EXPECT_TRUE(out.ended);
        ASSERT_FALSE(out.sound.empty()) << c.offset;
        EXPECT_EQ(out.sound.front(), c.first) << c.offset;
    }
}

TEST(AudioFrameShifter, BlankFramesAreSilenceOfTheSourceFormat)
{
    AudioFrameShifter shifter(FrameReader::kAudio, lumettest::fixture("h264_aac_2s.mp4"));
    // Neither a range nor a seek is needed before asking for a blank frame.
    FramePtr blank = shifter.copyBlankFrame(300);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->pts, 300);
    EXPECT_EQ(blank->format, AV_SAMPLE_FMT_FLTP);
    EXPECT_EQ(blank->sample_rate, 44100);
    EXPECT_EQ(blank->nb_samples, 1024);
    EXPECT_EQ(blank->ch_layout.nb_channels, 2);
    EXPECT_TRUE(lumettest::isSilent(blank.get()));
}

}  // namespace
