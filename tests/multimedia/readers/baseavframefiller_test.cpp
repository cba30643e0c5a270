#include "multimedia/readers/baseavframefiller.h"

#include "multimedia/base/frame.h"

#include "support/readerframes.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using multimedia::BaseAVFrameFiller;
using multimedia::BaseAVFrameReader;
using multimedia::FramePtr;
using lumettest::Stamp;

namespace {

// The source's frames, then blank frames from file duration + 1 every step
// up to the first one past the fill duration.
std::vector<Stamp> sourceThenBlanks(std::vector<Stamp> source, int64_t fileDuration, int64_t duration, int64_t step,
                                    int blankValue)
{
    for (int64_t pts = fileDuration + 1;; pts += step) {
        source.push_back({pts, blankValue});
        if (pts > duration) {
            break;
        }
    }
    return source;
}

std::vector<Stamp> lumaFrames(int from, int to)
{
    std::vector<Stamp> stamps;
    for (int i = from; i <= to; ++i) {
        stamps.push_back({40 * i, i});
    }
    return stamps;
}

TEST(BaseAVFrameFiller, SourceIsFollowedByOneBlankFrameWhenNothingIsToFill)
{
    BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    ASSERT_EQ(filler.getDuration(), 10000);
    bool ended = false;
    std::vector<Stamp> stamps = lumettest::readStamps(filler, true, 20000, &ended);
    EXPECT_TRUE(ended);
    // The blank repeats the last picture.
    EXPECT_EQ(stamps, sourceThenBlanks(lumaFrames(0, 249), 10000, 10000, 30, 249));
    testing::internal::CaptureStderr();
    EXPECT_EQ(filler.getNext(), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("getNext - 19 over..."), std::string::npos);
}

TEST(BaseAVFrameFiller, LongerDurationIsPaddedWithTheLastPictureOrSilence)
{
    {
        BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
        filler.setDuration(11000);
        EXPECT_EQ(filler.getDuration(), 11000);
        std::vector<Stamp> stamps = lumettest::readStamps(filler, true);
        EXPECT_EQ(stamps, sourceThenBlanks(lumaFrames(0, 249), 10000, 11000, 30, 249));
    }
    {
        BaseAVFrameFiller filler(BaseAVFrameReader::kAudio, lumettest::fixture(lumettest::kMsAudio));
        filler.setDuration(11000);
        std::vector<FramePtr> blanks;
        int64_t lastSource = -1;
        for (int calls = 0; !filler.isAtEnd() && calls < 10000; ++calls) {
            FramePtr frame = filler.getNext();
            if (frame && frame->pts <= 10000) {
                EXPECT_EQ(lumettest::firstSampleOf(frame.get()), frame->pts);
                lastSource = frame->pts;
            } else if (frame) {
                blanks.push_back(std::move(frame));
            }
        }
        EXPECT_EQ(lastSource, 9984);
        // Silence of the first frame's shape: 2048 samples, 256 ms apart.
        ASSERT_EQ(blanks.size(), 5u);
        for (size_t i = 0; i < blanks.size(); ++i) {
            EXPECT_EQ(blanks[i]->pts, 10001 + 256 * static_cast<int64_t>(i));
            EXPECT_EQ(blanks[i]->pkt_dts, blanks[i]->pts);
            EXPECT_EQ(blanks[i]->nb_samples, 2048);
            EXPECT_EQ(blanks[i]->format, AV_SAMPLE_FMT_S16);
            EXPECT_TRUE(lumettest::isSilent(blanks[i].get()));
        }
    }
}

// The trace of a second reader looking for the source's last picture.
constexpr const char* kSecondReaderTrace = "makeBlankFrame - 123";

TEST(BaseAVFrameFiller, SourceReadToItsEndIsPaddedWithoutReadingItAgain)
{
    BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    filler.setDuration(11000);
    testing::internal::CaptureStderr();
    std::vector<Stamp> stamps = lumettest::readStamps(filler, true);
    std::string trace = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stamps, sourceThenBlanks(lumaFrames(0, 249), 10000, 11000, 30, 249));
    EXPECT_EQ(trace.find(kSecondReaderTrace), std::string::npos);
}

TEST(BaseAVFrameFiller, PaddingNotReachedByReadingRepeatsTheSourcesLastPicture)
{
    struct Case {
        const char* name;
        std::string file;
        int64_t seekTo;  // -1: read from the start
        size_t sourceFrames;
        int64_t firstBlankPts;
    };
    // The tag cuts the source at 2 s, after frame 51, whose stamp the first
    // blank repeats; past the last picture (9960) a seek hands out no frame,
    // and the picture read before that seek is not the source's last one.
    const std::vector<Case> cases = {
        {"shorter duration tag", "duration_tag_2s_on_10s_luma_video.nut", -1, 52, 2040},
        {"seek past the last picture", lumettest::kLumaVideo, 9990, 0, 10001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, lumettest::fixture(c.file));
        filler.setDuration(11000);
        if (c.seekTo >= 0) {
            filler.seek(9600);
            FramePtr before = lumettest::firstFrame(filler);
            ASSERT_NE(before, nullptr);
            ASSERT_EQ(lumettest::lumaOf(before.get()), 240);
            filler.seek(c.seekTo);
        }
        testing::internal::CaptureStderr();
        std::vector<Stamp> stamps = lumettest::readStamps(filler, true);
        std::string trace = testing::internal::GetCapturedStderr();
        ASSERT_GT(stamps.size(), c.sourceFrames + 1);
        std::vector<Stamp> source(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(c.sourceFrames));
        EXPECT_EQ(source, lumaFrames(0, static_cast<int>(c.sourceFrames) - 1));
        EXPECT_EQ(stamps[c.sourceFrames].pts, c.firstBlankPts);
        for (size_t i = c.sourceFrames; i < stamps.size(); ++i) {
            EXPECT_EQ(stamps[i].value, 249) << stamps[i].pts;
        }
        EXPECT_NE(trace.find(kSecondReaderTrace), std::string::npos);
    }
}

TEST(BaseAVFrameFiller, SeekIntoThePaddingOrPastTheEnd)
{
    BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    filler.setDuration(11000);

    // Within the source: an exact seek.
    filler.seek(5000);
    FramePtr frame = lumettest::firstFrame(filler);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), (Stamp{5000, 125}));

    // Between the file duration and the fill duration: blank frames from there.
    filler.seek(10500);
    std::vector<Stamp> stamps = lumettest::readStamps(filler, true);
    ASSERT_GE(stamps.size(), 2u);
    EXPECT_EQ(stamps[0], (Stamp{10500, 249}));
    EXPECT_EQ(stamps[1], (Stamp{10530, 249}));
    EXPECT_TRUE(filler.isAtEnd());

    // At or past the fill duration nothing changes: still at the end.
    testing::internal::CaptureStderr();
    filler.seek(11000);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("seek - 44 over..."), std::string::npos);
    EXPECT_TRUE(filler.isAtEnd());

    // A seek back into the source reads it again.
    filler.seek(9960);
    stamps = lumettest::readStamps(filler, true);
    ASSERT_FALSE(stamps.empty());
    EXPECT_EQ(stamps.front(), (Stamp{9960, 249}));
    EXPECT_EQ(stamps[1], (Stamp{10001, 249}));
}

TEST(BaseAVFrameFiller, FastSeekFromTheEndReadsTheSourceAgain)
{
    BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    lumettest::readStamps(filler, true);
    ASSERT_TRUE(filler.isAtEnd());
    filler.seekFast(3000);
    EXPECT_FALSE(filler.isAtEnd());
    FramePtr frame = lumettest::firstFrame(filler);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ((Stamp{frame->pts, lumettest::lumaOf(frame.get())}), (Stamp{2000, 50}));
}

// Blank pictures up to the length a cut file still declares would pass for
// its content: the filler ends with the last picture the file holds and says
// where its data ended. A whole file reports no such end.
TEST(BaseAVFrameFiller, TruncatedSourceEndsWhereItsDataEnds)
{
    std::string data = lumettest::readFile(lumettest::fixture(lumettest::kLumaVideo));
    std::string path = lumettest::makeTempDir("truncated") + "/half.mp4";
    lumettest::writeFile(path, data.substr(0, data.size() / 2));
    BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, path);
    ASSERT_EQ(filler.getDuration(), 10000);  // the container still says 10 s
    bool ended = false;
    std::vector<Stamp> stamps = lumettest::readStamps(filler, true, 20000, &ended);
    EXPECT_TRUE(ended);
    ASSERT_FALSE(stamps.empty());
    EXPECT_LT(stamps.back().pts, 7000);
    // Every picture handed out is the source's own, in order.
    for (size_t i = 0; i < stamps.size(); ++i) {
        EXPECT_EQ(stamps[i], (Stamp{40 * static_cast<int64_t>(i), static_cast<int>(i)})) << i;
    }
    ASSERT_TRUE(filler.getShortDataEndMs().has_value());
    EXPECT_GE(*filler.getShortDataEndMs(), stamps.back().pts);
    EXPECT_LT(*filler.getShortDataEndMs(), 7000);

    BaseAVFrameFiller whole(BaseAVFrameReader::kVideo, lumettest::fixture(lumettest::kLumaVideo));
    lumettest::readStamps(whole, true, 20000, &ended);
    EXPECT_FALSE(whole.getShortDataEndMs().has_value());
}

TEST(BaseAVFrameFiller, SourceWithoutFramesEndsInsteadOfPaddingForever)
{
    // A reader that does not open has no frame to make a template from.
    testing::internal::CaptureStderr();
    BaseAVFrameFiller filler(BaseAVFrameReader::kVideo, "/nonexistent/clip.mp4");
    filler.setDuration(5000);
    bool ended = false;
    std::vector<Stamp> stamps = lumettest::readStamps(filler, true, 1000, &ended);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(stamps.empty());
    EXPECT_TRUE(ended);
}

}  // namespace
